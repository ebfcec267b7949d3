#include "engine/core/rng.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/core/rng_internal.h"

namespace engine {

namespace {
std::mt19937_64 g_gen{0};
double g_seed = 0;
bool g_fixed = false;
unsigned g_fixed_seed = 0;
unsigned long long g_randomized = 0;  // randomize() calls since the fixed seed was set

unsigned long long g_draws = 0;        // draws since the seed was last set
bool g_entry_due = false;              // a stage door was taken, its room not yet entered
bool g_pending = false;                // a replay's state for the next stage entry
RandomState g_pending_state;
bool g_have_entry = false;
RandomState g_entry_state;
bool g_room_pending = false;  // a replay's state for the next room entered
RandomState g_room_pending_state;
bool g_have_room = false;
RandomState g_room_state;

double unit() {
  ++g_draws;
  return static_cast<double>(g_gen() >> 11) * (1.0 / 9007199254740992.0);
}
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
  g_draws = 0;
}

double random_get_seed() { return g_seed; }

void randomize() {
  if (g_fixed) {
    // The first call takes the run's seed itself; each later one a new seed drawn
    // from it and the call count, so a headless run is repeatable and two calls
    // still give two different sequences.
    unsigned long long n = g_randomized++;
    if (n == 0) {
      random_set_seed(g_fixed_seed);
      return;
    }
    unsigned long long z = (static_cast<unsigned long long>(g_fixed_seed) << 32) + n + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    random_set_seed(static_cast<double>(static_cast<uint32_t>(z)));
    return;
  }
  auto t = std::chrono::steady_clock::now().time_since_epoch().count();
  random_set_seed(static_cast<double>(static_cast<uint32_t>(t ^ (t >> 32))));
}

void rng_fix_seed(bool fixed, unsigned seed) {
  g_fixed = fixed;
  g_fixed_seed = seed;
  g_randomized = 0;
  g_entry_due = g_pending = g_have_entry = false;
  g_room_pending = g_have_room = false;
}

RandomState random_state() { return {g_seed, g_randomized, g_draws}; }

void random_restore(const RandomState& s) {
  random_set_seed(s.seed);
  g_randomized = s.calls;
  for (unsigned long long i = 0; i < s.draws; ++i) unit();
}

void random_note_stage_entry() { g_entry_due = true; }

void random_room_entered() {
  if (g_entry_due) {
    g_entry_due = false;
    if (g_pending) random_restore(g_pending_state);
    g_pending = false;
    g_entry_state = random_state();
    g_have_entry = true;
  }
  // A room note is the more particular of the two, so it wins where both meet.
  if (g_room_pending) random_restore(g_room_pending_state);
  g_room_pending = false;
  g_room_state = random_state();
  g_have_room = true;
}

void random_at_next_stage_entry(const RandomState& s) {
  g_pending_state = s;
  g_pending = true;
}

bool random_last_stage_entry(RandomState& out) {
  if (g_have_entry) out = g_entry_state;
  return g_have_entry;
}

void random_at_next_room_entry(const RandomState& s) {
  g_room_pending_state = s;
  g_room_pending = true;
}

bool random_last_room_entry(RandomState& out) {
  if (g_have_room) out = g_room_state;
  return g_have_room;
}

}  // namespace engine
