#include "engine/core/rng.h"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/rng_internal.h"

namespace engine {

namespace {
std::mt19937_64 g_gen{0};
double g_seed = 0;
bool g_fixed = false;
unsigned g_fixed_seed = 0;

double unit() { return static_cast<double>(g_gen() >> 11) * (1.0 / 9007199254740992.0); }
}  // namespace

double random(double n) { return unit() * n; }
double random_range(double a, double b) { return a + unit() * (b - a); }

double irandom(double n) {
  double m = std::floor(n);
  if (m < 0) return -std::floor(unit() * (-m + 1));
  return std::floor(unit() * (m + 1));
}

double irandom_range(double a, double b) {
  double lo = std::floor(std::fmin(a, b)), hi = std::floor(std::fmax(a, b));
  return lo + std::floor(unit() * (hi - lo + 1));
}

void random_set_seed(double seed) {
  g_seed = std::floor(seed);
  g_gen.seed(static_cast<uint64_t>(static_cast<int64_t>(g_seed)));
}

double random_get_seed() { return g_seed; }

void randomize() {
  if (g_fixed) {
    random_set_seed(g_fixed_seed);
    return;
  }
  auto t = std::chrono::steady_clock::now().time_since_epoch().count();
  random_set_seed(static_cast<double>(static_cast<uint32_t>(t ^ (t >> 32))));
}

void rng_fix_seed(bool fixed, unsigned seed) {
  g_fixed = fixed;
  g_fixed_seed = seed;
}

}  // namespace engine
