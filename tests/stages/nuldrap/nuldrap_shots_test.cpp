// nuldraproom1 drawn before and after a shot: every toggle block shows its new kind.
#include "assets/rooms.h"
#include "stages/plim/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class NuldrapShots : public stageshots::Shots {};

TEST_F(NuldrapShots, OneShotSwapsEveryToggleBlockOnScreen) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(nuldraproom1));
  fx::step(10);
  constexpr unsigned kFull = 0xb8c8d8, kEmpty = 0x3c3658;
  // The row of empty blocks at (160..319, 128) and the full ones at (512..639, 128).
  auto before = shoot("nuldrap_before");
  ASSERT_GT(before.w, 0);
  EXPECT_GT(count(before, kEmpty, 160, 128, 320, 160), 3000);
  EXPECT_GT(count(before, kFull, 512, 128, 640, 160), 2500);
  EXPECT_LT(count(before, kFull, 160, 128, 320, 160), 100);
  press(static_cast<int>(global.shootButton[0]));
  auto after = shoot("nuldrap_after");
  EXPECT_GT(count(after, kFull, 160, 128, 320, 160), 3000);
  EXPECT_GT(count(after, kEmpty, 512, 128, 640, 160), 2500);
  EXPECT_LT(count(after, kFull, 512, 128, 640, 160), 100);
}

}  // namespace
