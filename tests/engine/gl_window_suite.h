#pragma once
// A suite of tests that draw into one hidden 800x608 window, opened once for the
// suite, with the drawing state and the room size fresh for every test.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/gfx/hooks.h"
#include "gl_window.h"

namespace gltest {

class WindowSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window_ = gltest::open([] { return engine::gfx::window_open(800, 608, true); });
  }
  static void TearDownTestSuite() { engine::gfx::window_close(); }
  void SetUp() override {
    QLMR_NEED_WINDOW(window_);
    engine::gfx::reset();
    engine::room_width = 800;
    engine::room_height = 608;
  }
  void TearDown() override {
    if (window_ == gltest::Window::open) engine::gfx::reset();
  }
  static inline Window window_ = Window::no_display;
};

}  // namespace gltest
