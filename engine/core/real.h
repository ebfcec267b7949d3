#pragma once
// Real-number conventions of the game: tolerant comparisons, truth, rounding,
// and the maths helpers game code calls by their usual names.
#include <cmath>
#include <cstdint>

namespace engine {

constexpr double kEpsilon = 1e-10;
constexpr double noone = -4;
constexpr double all = -3;
constexpr double pi = 3.14159265358979323846;

inline bool req(double a, double b) { return std::fabs(a - b) <= kEpsilon; }
inline bool rne(double a, double b) { return !req(a, b); }
inline bool rlt(double a, double b) { return a - b < -kEpsilon; }
inline bool rgt(double a, double b) { return a - b > kEpsilon; }
inline bool rle(double a, double b) { return !rgt(a, b); }
inline bool rge(double a, double b) { return !rlt(a, b); }
// Truth of a value: above 0.5, no tolerance.
inline bool truth(double v) { return v > 0.5; }
// A variable that is an operand of && or || is true only from a whole-number part of 1 up (0.7 is false).
inline bool truth_logic(double v) { return std::trunc(v) >= 1; }

// Halves round to even.
double round(double v);
inline double floor(double v) { return std::floor(v); }
inline double ceil(double v) { return std::ceil(v); }
inline double frac(double v) { return v - std::trunc(v); }
inline double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
inline double sqr(double v) { return v * v; }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double min(double a, double b) { return b < a ? b : a; }
inline double max(double a, double b) { return a < b ? b : a; }
// min(max(v, lo), hi): hi wins when lo is above it (cameras on areas smaller than the view).
inline double clamp(double v, double lo, double hi) { return min(max(v, lo), hi); }
inline double degtorad(double d) { return d * pi / 180.0; }
inline double radtodeg(double r) { return r * 180.0 / pi; }
double dsin(double deg);
double dcos(double deg);
double dtan(double deg);
double darcsin(double v);
double darccos(double v);
double darctan(double v);
double darctan2(double y, double x);
// Components whose fractional part is below 0.0001 are cut to their whole part.
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
// Signed smallest difference dest - src in degrees, in (-180, 180].
double angle_difference(double dest, double src);
// Arithmetic mean of its arguments.
template <class... T>
double mean(double first, T... rest) {
  return (first + (static_cast<double>(rest) + ... + 0.0)) / static_cast<double>(1 + sizeof...(rest));
}
// Power in double precision; an infinite or not-a-number operand counts as 0.
double power(double base, double exponent);
// Single precision in and out; an infinite or not-a-number argument counts as 0,
// a result below 1e-5 in magnitude is 0.
double arcsin(double v);

// Trigonometry in radians as the game's scripts expect it. Kept out of
// `engine` itself so unqualified `sin`/`cos`/`abs` under `using namespace
// engine` still mean the C++ ones.
namespace builtin {
// Single precision in and out; an infinite or not-a-number argument counts as 0,
// a result below 1e-5 in magnitude is 0.
double sin(double rad);
// Double precision; infinite or not-a-number arguments give not-a-number,
// a result below 1e-5 in magnitude is 0.
double cos(double rad);
inline double abs(double v) { return std::fabs(v); }
inline double power(double b, double e) { return engine::power(b, e); }
inline double arcsin(double v) { return engine::arcsin(v); }
}  // namespace builtin
// Engine modulo: result has the sign of the dividend.
inline double mod(double a, double b) { return std::fmod(a, b); }
inline double div(double a, double b) { return std::trunc(a / b); }

}  // namespace engine

namespace engine {
inline bool point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2) {
  return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}
// 0 apart, 1 the first rectangle wholly inside the second, 2 overlapping.
inline int rectangle_in_rectangle(double sx1, double sy1, double sx2, double sy2, double dx1, double dy1, double dx2,
                                  double dy2) {
  if (sx2 < dx1 || sx1 > dx2 || sy2 < dy1 || sy1 > dy2) return 0;
  if (sx1 >= dx1 && sx2 <= dx2 && sy1 >= dy1 && sy2 <= dy2) return 1;
  return 2;
}
}  // namespace engine
