#pragma once
// One seeded generator behind every random function.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

double random(double n);                    // [0, n)
double random_range(double a, double b);   // [a, b)
double irandom(double n);                   // whole number 0..n inclusive
double irandom_range(double a, double b);  // whole number a..b inclusive
void randomize();                           // clock seed (the headless seed when set)
void random_set_seed(double seed);
double random_get_seed();
template <class T>
T choose(std::initializer_list<T> items) {
  std::vector<T> v(items);
  return v[static_cast<size_t>(irandom(static_cast<double>(v.size()) - 1))];
}

}  // namespace engine
