#pragma once
// The engine's dynamic value: real, string or undefined, plus 1-D/2-D arrays of them.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct Undefined {
  bool operator==(const Undefined&) const = default;
};

class Value {
 public:
  Value() : v_(Undefined{}) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(long i) : v_(static_cast<double>(i)) {}
  Value(long long i) : v_(static_cast<double>(i)) {}
  Value(unsigned i) : v_(static_cast<double>(i)) {}
  Value(bool b) : v_(b ? 1.0 : 0.0) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}

  bool is_real() const { return std::holds_alternative<double>(v_); }
  bool is_string() const { return std::holds_alternative<std::string>(v_); }
  bool is_undefined() const { return std::holds_alternative<Undefined>(v_); }
  // Real value, or 0 for a string or undefined.
  double real() const { return is_real() ? std::get<double>(v_) : 0.0; }
  // String value, or the real written as the engine writes it (string(x)).
  std::string str() const;
  bool truthy() const { return is_real() && std::get<double>(v_) > 0.5; }
  operator double() const { return real(); }

  bool operator==(const Value& o) const;

 private:
  std::variant<Undefined, double, std::string> v_;
};

// string(x) of the engine: integers without decimals, others with two decimals.
std::string real_to_string(double d);

}  // namespace engine
