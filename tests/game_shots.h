#pragma once
// A fresh game drawn for real (needs a display): the game fixture with a window,
// and the next frame saved as a PNG and loaded back.
#include <cstdlib>
#include <string>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame_shot.h"
#include "game_fixture.h"

namespace gamefx {

class GameShots : public GameTest {
 protected:
  explicit GameShots(const char* area) : GameTest(area) {}
  void SetUp() override {
    GameTest::SetUp();
    engine::gfx::reset();
    if (!std::getenv("DISPLAY") || !engine::gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) engine::gfx::window_close();
    engine::gfx::reset();
    GameTest::TearDown();
  }
  // Saves the next frame as <name>.png (kept in $QLMR_KEEP_SHOTS when set) and loads it.
  engine::gfx::Image shoot(const std::string& name) { return gltest::shoot_next_frame(dir_, name); }
  bool skip_ = false;
};

}  // namespace gamefx
