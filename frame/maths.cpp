// Easing curves, maths, string and time-format scripts.
#include <cmath>
#include <cstdint>

#include "frame/globals.h"
#include "frame/scripts.h"

using engine::req;
using engine::rlt;

namespace {
// The decimal constants the curves use, as written.
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717959;

// Times read from save files can be any finite number; out of range they saturate.
int64_t to_i64(double v) {
  // Casting a double outside the int64_t range is undefined, so the limit sits just under 2^63,
  // about 9.22e18. The comparison is negated so that NaN, which fails every comparison, also lands
  // here and becomes 0.
  if (!(std::fabs(v) < 9e18)) return std::isnan(v) ? 0 : (v < 0 ? INT64_MIN : INT64_MAX);
  return static_cast<int64_t>(v);
}
// Both sides lose their fraction before the division, so 7325.9 by 3600 is 7325 / 3600 = 2. The
// divisor must not truncate to 0.
int64_t idiv(double a, double b) { return to_i64(a) / to_i64(b); }
std::string whole(double v) { return std::to_string(to_i64(v)); }
}  // namespace

// ---- Easing ------------------------------------------------------------------

double scrMirvoEaseLinear(double t, double b, double e, double d) { return ((e - b) * t) / d + b; }

// The curves share their arguments: t is the time elapsed, b the start value, e the end value
// itself rather than the change, and d the duration, which must not be 0. t is not clamped, so the
// caller stops at d. From 10 to 20 at half time this gives 10 * (1 - 0.7071) + 10, about 12.93.
double scrMirvoEaseInSine(double t, double b, double e, double d) {
  return (e - b) * (1 - std::cos(t / d * kHalfPi)) + b;
}

double scrMirvoEaseOutSine(double t, double b, double e, double d) {
  return (e - b) * std::sin(t / d * kHalfPi) + b;
}

double scrMirvoEaseInOutSine(double t, double b, double e, double d) {
  return (e - b) * 0.5 * (1 - std::cos((kPi * t) / d)) + b;
}

double scrMirvoEaseInOutQuad(double t, double b, double e, double d) {
  // v runs from 0 to 2, with the halves meeting at v = 1. There both formulas give half the
  // change, and at v = 2 the second gives -0.5 * (1 * -1 - 1) = 1, the whole change.
  double c = e - b, v = t / (d * 0.5);
  if (rlt(v, 1)) return c * 0.5 * v * v + b;
  return c * -0.5 * ((v - 1) * (v - 3) - 1) + b;
}

double scrMirvoEaseInQuart(double t, double b, double e, double d) { return (e - b) * std::pow(t / d, 4) + b; }

double scrMirvoEaseInOutQuart(double t, double b, double e, double d) {
  double c = e - b, v = t / (d * 0.5);
  if (rlt(v, 1)) return c * 0.5 * std::pow(v, 4) + b;
  // At v = 1 the bracket is 1 - 2 = -1, which joins the first half at 0.5; at v = 2 it is -2,
  // which gives 1.
  return c * -0.5 * (std::pow(v - 2, 4) - 2) + b;
}

double scrMirvoEaseOutCubic(double t, double b, double e, double d) {
  // t / d - 1 runs from -1 to 0, and the odd power keeps its sign, so adding 1 gives 0 to 1. Half
  // time yields 1 - 0.125 = 0.875 of the change.
  return (e - b) * (std::pow(t / d - 1, 3) + 1) + b;
}

double scrMirvoEaseOutQuint(double t, double b, double e, double d) {
  return (e - b) * (std::pow(t / d - 1, 5) + 1) + b;
}

double scrMirvoEaseInExpo(double t, double b, double e, double d) {
  // At t = 0 the factor is 2^-10, about 0.001, rather than 0; the end value is met exactly at t =
  // d.
  return (e - b) * std::pow(2, 10 * (t / d - 1)) + b;
}

double scrMirvoEaseOutExpo(double t, double b, double e, double d) {
  // The reverse case: exact at the start, while t = d gives about 0.999 of the change.
  return (e - b) * (1 - std::pow(2, (-10 * t) / d)) + b;
}

double scrMirvoEaseInOutExpo(double t, double b, double e, double d) {
  double c = e - b, v = t / (d * 0.5);
  if (rlt(v, 1)) return c * 0.5 * std::pow(2, 10 * (v - 1)) + b;
  return c * 0.5 * (2 - std::pow(2, -10 * (v - 1))) + b;
}

double scrMirvoEaseInBack(double t, double b, double e, double d) {
  double u = t / d;
  // The bracket is negative until u is about 0.63, so the value first backs away from the target.
  // At u = 0.5 it stands about 0.088 of the change behind the start.
  return (e - b) * u * u * ((1.70158 + 1) * u - 1.70158) + b;
}

double scrMirvoEaseOutBounce(double t, double b, double e, double d) {
  double c = e - b, u = t / d;
  // Four parabolas of one steepness, split at 4/11, 8/11 and 10/11 of the time. 7.5625 is (11/4)
  // squared, so the first reaches the full change right at its split. Each later arc dips to its
  // added constant at its middle and climbs back to 1, so the pieces join.
  if (rlt(u, 0.363636363636364)) return c * 7.5625 * u * u + b;
  if (rlt(u, 0.727272727272727)) {
    double w = u - 0.545454545454545;
    return c * (7.5625 * w * w + 0.75) + b;
  }
  if (rlt(u, 0.909090909090909)) {
    double w = u - 0.818181818181818;
    return c * (7.5625 * w * w + 0.9375) + b;
  }
  double w = u - 0.954545454545455;
  return c * (7.5625 * w * w + 0.984375) + b;
}

double scrMirvoEaseOutElastic(double t, double b, double e, double d) {
  double c = e - b, a = c;
  // Without a change, c / a further down would be 0 / 0, so this exit has to come first.
  if (req(t, 0) || req(c, 0)) return b;
  double u = t / d;
  if (req(u, 1)) return b + c;
  double p = d * 0.3, s;
  // a still equals c here, so this holds just for a negative change. Both branches give a quarter
  // period: in the other one c / a is 1 and asin(1) is a quarter turn.
  if (rlt(a, std::fabs(c))) {
    a = c;
    s = p * 0.25;
  } else {
    s = (p / kTwoPi) * std::asin(c / a);
  }
  return a * std::pow(2, -10 * u) * std::sin(((u * d) - s) * kTwoPi / p) + c + b;
}

// ---- Bursts of instances --------------------------------------------------------

double scrMakeShapes(double x, double y, double angle, double corners, double per_side, double spd, double obj) {
  int n = static_cast<int>(corners), m = static_cast<int>(per_side);
  // Counts under 1 after truncation create nothing, which also keeps n and m from being zero
  // divisors.
  if (n < 1 || m < 1) return 0;
  double r = engine::degtorad(angle);
  std::vector<double> cx(n + 1), cy(n + 1);
  for (int k = 0; k < n; ++k) {
    cx[k] = std::cos(r + kTwoPi * k / n);
    cy[k] = std::sin(r + kTwoPi * k / n);
  }
  // Repeating the first corner at the end lets the last side run from corner n - 1 back to the
  // start without a special case.
  cx[n] = cx[0];
  cy[n] = cy[0];
  for (int k = 0; k < n; ++k) {
    double dx = cx[k + 1] - cx[k], dy = cy[k + 1] - cy[k];
    // j stops short of m, as the far corner belongs to the next side. Four corners with three per
    // side make 12 instances and no doubles.
    for (int j = 0; j < m; ++j) {
      double px = cx[k] + dx * j / m, py = cy[k] + dy * j / m;
      engine::Instance* i = engine::instance_create(x + px, y + py, static_cast<int>(obj));
      if (!i) continue;
      i->direction = engine::point_direction(0, 0, px, py);
      // Speed grows with distance from the centre, so the outline keeps its shape as it spreads.
      // Corners lie at distance 1 and move at spd; the middle of a square's side moves at about
      // 0.707 of it.
      i->speed = spd * engine::point_distance(0, 0, px, py);
    }
  }
  return 0;
}

double scrMakeCircle(double x, double y, double dir, double n, double spd, double obj) {
  for (int i = 0; rlt(i, n); ++i) {
    engine::Instance* inst = engine::instance_create(x, y, static_cast<int>(std::trunc(obj)));
    if (!inst) continue;
    inst->speed = spd;
    // 360 / n is worked out inside the loop, so an n of 0 creates nothing and divides nothing.
    // With n = 8 the directions are 45 degrees apart.
    inst->direction = dir + i * (360 / n);
  }
  return 0;
}

double scrOscillate(double amplitude, double period, double offset) {
  // One full sine wave per `period` counts, with `offset` shifting the phase. With a period of
  // 100, a sum of 25 is a quarter turn and gives the full amplitude. The period must not be 0.
  return std::sin(std::fmod(global.count + offset, period) / period * kPi * 2) * amplitude;
}

// ---- Strings ---------------------------------------------------------------------

namespace {
// Pieces of text between separators, searching from the left; empty pieces kept.
void split_into(const std::string& text_in, const std::string& sep, double list) {
  std::string text = text_in;
  engine::ds_list_clear(list);
  // An empty separator would be found at 0 and erase nothing, so the loop would not end; the whole
  // text becomes one piece instead.
  if (!sep.empty()) {
    size_t p = text.find(sep);
    while (p != std::string::npos) {
      engine::ds_list_add(list, text.substr(0, p));
      text.erase(0, p + sep.size());
      p = text.find(sep);
    }
  }
  // What follows the last separator is added even when empty, so "a,,b" gives "a", "" and "b", and
  // an empty text gives one empty piece.
  engine::ds_list_add(list, text);
}
}  // namespace

std::vector<std::string> string_split(const std::string& text, const std::string& sep) {
  // One shared list serves all calls and is made anew if it has been destroyed. The pieces are
  // copied out, so a later call does not alter an earlier result.
  if (!engine::ds_list_exists(global.string_split_list)) global.string_split_list = engine::ds_list_create();
  split_into(text, sep, global.string_split_list);
  int n = static_cast<int>(engine::ds_list_size(global.string_split_list));
  std::vector<std::string> out(n);
  for (int i = n - 1; i >= 0; --i) out[i] = engine::ds_list_find_value(global.string_split_list, i).str();
  return out;
}

// Each call creates a list that the caller then owns and must destroy.
double string_split_into_list(const std::string& text, const std::string& sep) {
  double list = engine::ds_list_create();
  split_into(text, sep, list);
  return list;
}

// The given list is emptied first, so its former contents are lost.
double string_split_into_list(const std::string& text, const std::string& sep, double list) {
  split_into(text, sep, list);
  return list;
}

// ---- Numbers -----------------------------------------------------------------------

double inverse_lerp(double a, double b, double v) {
  // The ends must differ. The result is not clamped: 25 between 10 and 20 gives 1.5.
  double span = b - a, off = v - a;
  return off / span;
}

double scrInverseLerp(double a, double b, double v) { return inverse_lerp(a, b, v); }

std::string formatTime(double seconds) {
  // Callers count up from 0; a negative time keeps its digits behind a sign.
  if (seconds < 0) {
    std::string text = "-";  // appended: "-" + a string trips a wrong -Wrestrict of GCC 12 at -O3
    return text += formatTime(-seconds);
  }
  double t = seconds;
  // One digit is taken at a time, which pads minutes and seconds without a format string. 3725
  // gives 1 hour and leaves 125, then 0 and 2 with 5 left, then 0 and 5: "1:02:05". Hours are
  // neither padded nor wrapped.
  std::string text = whole(static_cast<double>(idiv(t, 3600))) + ":";
  t = std::fmod(t, 3600);
  text += whole(static_cast<double>(idiv(t, 600)));
  t = std::fmod(t, 600);
  text += whole(static_cast<double>(idiv(t, 60))) + ":";
  t = std::fmod(t, 60);
  text += whole(static_cast<double>(idiv(t, 10)));
  t = std::fmod(t, 10);
  text += whole(std::floor(t));
  return text;
}

double approach(double value, double target, double step) {
  if (rlt(value, target)) {
    value += step;
    return engine::rgt(value, target) ? target : value;
  }
  // An equal value also comes this way: it drops by step and is clamped straight back to the
  // target. The step must not be negative.
  value -= step;
  return rlt(value, target) ? target : value;
}

// Gives the value with a minus sign whichever sign it came with: 3 and -3 both yield -3.
double neg(double x) { return engine::sign(x) == -1 ? x : -x; }

double smart_ceil(double x) {
  double f = x - std::trunc(x);
  // Fractions on either side of zero go up, so 2.3 becomes 3 and -2.3 becomes -2.
  if (engine::sign(x) < 0) return req(f, -1) ? std::floor(x) : std::ceil(x);
  return req(f, 0) ? std::floor(x) : std::ceil(x);
}

int spectrum(double position) {
  // The wheel has 100 steps and runs from magenta at 0 through blue at 17, cyan at 33, green at
  // 50, yellow at 67 and red at 83 back to magenta. Neighbouring branches agree at their borders,
  // so a changed border needs its slopes changed on both sides.
  double v = std::fmod(position, 100);
  // Negative positions wrap onto the wheel like positive ones.
  if (v < 0) v += 100;
  double r = 0, g = 0, b = 0;
  if (rlt(v, 17)) {
    r = (v - 17) / -17;
    b = 1;
  } else if (rlt(v, 33)) {
    g = (v - 17) / 16;
    b = 1;
  } else if (rlt(v, 50)) {
    g = 1;
    b = (v - 50) / -17;
  } else if (rlt(v, 67)) {
    r = (v - 50) / 17;
    g = 1;
  } else if (rlt(v, 83)) {
    r = 1;
    g = (v - 83) * -0.0625;
  } else {
    r = 1;
    b = (v - 83) / 17;
  }
  auto comp = [](double c) { return static_cast<int>(c * 255) & 255; };
  // Red goes in the low byte and blue in the high one, so pure red is 255 and pure blue 16711680.
  return comp(r) + 256 * comp(g) + 65536 * comp(b);
}

double spectrum2() { return 0; }
