#pragma once
// Tests that draw need a window. A run that has a display (DISPLAY is set; ./test.sh
// gives one under Xvfb) must get its window: one that cannot open fails the test. Only
// a run with no display at all skips, and says why.
#include <gtest/gtest.h>

#include <cstdlib>

namespace gltest {

enum class Window { open, no_display, failed };

inline bool has_display() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

// Opens the window (open_window() says whether it did) when there is a display.
template <class Open>
Window open(Open&& open_window) {
  if (!has_display()) return Window::no_display;
  return open_window() ? Window::open : Window::failed;
}

}  // namespace gltest

// In SetUp or a test body: skips when there is no display, fails when the window did not open.
#define QLMR_NEED_WINDOW(state)                                                                \
  do {                                                                                         \
    if ((state) == ::gltest::Window::no_display)                                               \
      GTEST_SKIP() << "no display (DISPLAY is not set): window tests do not run";              \
    if ((state) == ::gltest::Window::failed)                                                   \
      FAIL() << "DISPLAY is \"" << std::getenv("DISPLAY") << "\" but the window did not open"; \
  } while (0)

// For suites that try their window once and remember that it failed (`skipped`): skips
// only when there is no display, fails when there was one.
#define QLMR_NEED_SUITE_WINDOW(skipped)                                                     \
  do {                                                                                      \
    if (skipped) {                                                                          \
      if (!::gltest::has_display())                                                         \
        GTEST_SKIP() << "no display (DISPLAY is not set): window tests do not run";         \
      FAIL() << "DISPLAY is \"" << std::getenv("DISPLAY") << "\" but the window did not open"; \
    }                                                                                       \
  } while (0)
