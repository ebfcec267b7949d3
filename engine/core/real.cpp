/*
 * Implements the rounding, trigonometry and vector helpers that the header only declares. The
 * degree functions convert and call the C++ library, while lengthdir_x and lengthdir_y share a
 * per-thread sine and cosine through turn and trim their result with cut. Directions run
 * anticlockwise with y growing downward, hence the negated y terms.
 */
#include "engine/core/real.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

// The default rounding mode is to-nearest-even, which is what the game expects.
double round(double v) { return std::nearbyint(v); }

double dsin(double deg) { return std::sin(degtorad(deg)); }
double dcos(double deg) { return std::cos(degtorad(deg)); }
double dtan(double deg) { return std::tan(degtorad(deg)); }
double darcsin(double v) { return radtodeg(std::asin(v)); }
double darccos(double v) { return radtodeg(std::acos(v)); }
double darctan(double v) { return radtodeg(std::atan(v)); }
double darctan2(double y, double x) { return radtodeg(std::atan2(y, x)); }

namespace {
// Tiny fractional residue (cos 90 = 6e-17) would make whole positions drift.
double cut(double v) {
  double w = std::trunc(v);
  // Only residue above the whole part goes: 3.00005 becomes 3, but 2.99995 truncates to 2 and is
  // left alone.
  return std::fabs(v - w) < 0.0001 ? w : v;
}
}  // namespace

namespace {
// The last direction's cosine and sine: gravity asks for the same one all the time.
struct Turn {
  bool set = false;
  uint64_t bits = 0;
  double c = 0, s = 0;
};
thread_local Turn t_turn;
const Turn& turn(double dir) {
  Turn& t = t_turn;
  const uint64_t b = std::bit_cast<uint64_t>(dir);
  // The set flag matters because the zeroed start entry has the same bits as direction 0 but a
  // cosine of 0.
  if (!t.set || b != t.bits) {
    const double r = degtorad(dir);
    t.c = std::cos(r);
    t.s = std::sin(r);
    t.bits = b;
    t.set = true;
  }
  return t;
}
}  // namespace

double lengthdir_x(double len, double dir) { return cut(len * turn(dir).c); }
double lengthdir_y(double len, double dir) { return cut(-len * turn(dir).s); }

double point_direction(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return 0;
  double d = radtodeg(std::atan2(-dy, dx));
  if (d < 0) d += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which has to wrap to 0.
  if (d >= 360) d -= 360;
  return d;
}

double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double angle_difference(double dest, double src) {
  // fmod keeps the sign of dest - src, so both ends need folding: 10 - 350 = -340 becomes 20.
  double d = std::fmod(dest - src, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

namespace {
double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }
double drop_tiny(double v) { return std::fabs(v) < 0.00001 ? 0.0 : v; }
}  // namespace

double power(double base, double exponent) { return std::pow(finite_or_zero(base), finite_or_zero(exponent)); }

double arcsin(double v) {
  float r = std::asin(static_cast<float>(finite_or_zero(v)));
  return drop_tiny(static_cast<double>(r));
}

namespace builtin {
double sin(double rad) {
  float r = std::sin(static_cast<float>(finite_or_zero(rad)));
  return drop_tiny(static_cast<double>(r));
}
double cos(double rad) { return drop_tiny(std::cos(rad)); }
}  // namespace builtin

}  // namespace engine
