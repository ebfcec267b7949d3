/*
 * Turns dynamic values into text, compares them and splits comma-separated name lists. Value::str
 * passes reals to real_to_string, which deals with not-a-number, infinities and whole numbers
 * before falling back to two decimals.
 */
#include "engine/core/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/core/real.h"

namespace engine {

std::string real_to_string(double d) {
  char buf[64];
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  if (d == std::floor(d) && std::fabs(d) < 1e18) {
    // A whole number below 1e18 fits a long long exactly, and prints as "%.0f" would, only faster.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d)).ptr);
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", d);
    // Small negatives such as -0.001 round to a signed zero, which is written without its sign.
    if (std::string(buf) == "-0.00") return "0.00";
  }
  return buf;
}

std::string Value::str() const {
  if (is_string()) return std::get<std::string>(v_);
  if (is_real()) return real_to_string(std::get<double>(v_));
  return "undefined";
}

bool Value::operator==(const Value& o) const {
  // Two reals compare within kEpsilon. Otherwise type and content must both match, so the real 1
  // differs from the string "1".
  if (is_real() && o.is_real()) return req(std::get<double>(v_), std::get<double>(o.v_));
  return v_ == o.v_;
}

namespace detail {
// Trims blanks and skips empty entries: "a, ,b" gives a and b. The views point into the caller's
// text, which must outlive them.
std::vector<std::string_view> split_names(std::string_view names) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i <= names.size()) {
    size_t j = names.find(',', i);
    if (j == std::string_view::npos) j = names.size();
    std::string_view n = names.substr(i, j - i);
    while (!n.empty() && (n.front() == ' ' || n.front() == '\t' || n.front() == '\n')) n.remove_prefix(1);
    while (!n.empty() && (n.back() == ' ' || n.back() == '\t' || n.back() == '\n')) n.remove_suffix(1);
    if (!n.empty()) out.push_back(n);
    i = j + 1;
  }
  return out;
}
}  // namespace detail

}  // namespace engine
