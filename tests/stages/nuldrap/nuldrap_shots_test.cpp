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
  // The top floor's two gaps: full blocks at (256..383, 128), empty ones at (416..511, 128).
  auto before = shoot("nuldrap_before");
  ASSERT_GT(before.w, 0);
  EXPECT_GT(count(before, kEmpty, 416, 128, 512, 160), 1800);
  EXPECT_GT(count(before, kFull, 256, 128, 384, 160), 2500);
  EXPECT_LT(count(before, kFull, 416, 128, 512, 160), 100);
  press(static_cast<int>(global.shootButton[0]));
  auto after = shoot("nuldrap_after");
  EXPECT_GT(count(after, kFull, 416, 128, 512, 160), 1800);
  EXPECT_GT(count(after, kEmpty, 256, 128, 384, 160), 2500);
  EXPECT_LT(count(after, kFull, 256, 128, 384, 160), 100);
}

}  // namespace
