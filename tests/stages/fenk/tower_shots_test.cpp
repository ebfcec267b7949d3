// The tower drawn for real (needs a display): a screen halfway down, with the
// dark fills beyond the walls, the dark columns along them and the faint
// cloud layer over everything.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/rooms.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/fenk/tower_frame.h"
#include "stages/stage_shots.h"

namespace {

using namespace engine;

class FenkShots : public stageshots::ShotTest {};

bool near(int r, int g, int b, int wr, int wg, int wb, int tol) {
  return std::abs(r - wr) <= tol && std::abs(g - wg) <= tol && std::abs(b - wb) <= tol;
}

TEST_F(FenkShots, AMidTowerScreenShowsItsFillsColumnsAndClouds) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rFenkStage));
  fx::step();
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  // Screen 6 (y 3648 to 4255), standing on its first shelf.
  kid->x = 470;
  kid->y = 3799;
  kid->frozen = 1;
  fx::step(2);
  ASSERT_EQ(view_yview[0], 3648);
  gfx::Image img = shoot("fenk_mid_tower");
  ASSERT_GT(img.w, 0);
  // The fills: the night colour brightened by the additive cloud layer (alone it would be 14, 7, 43).
  auto fill = [](int r, int g, int b) { return near(r, g, b, 38, 31, 72, 10); };
  EXPECT_GT(count(img, 0, 0, 190, 608, fill), 190 * 608 * 9 / 10);
  EXPECT_GT(count(img, 610, 0, 800, 608, fill), 190 * 608 * 9 / 10);
  EXPECT_EQ(count(img, 0, 0, 190, 608, [](int r, int g, int b) { return near(r, g, b, 14, 7, 43, 3); }), 0)
      << "the cloud layer covers the fills too";
  // The dark columns beside the walls: lighter than the fill, darker than the walls.
  auto column = [](int r, int g, int b) { return near(r, g, b, 52, 42, 93, 12); };
  EXPECT_GT(count(img, 194, 0, 222, 608, column), 28 * 608 / 2);
  EXPECT_GT(count(img, 578, 0, 606, 608, column), 28 * 608 / 2);
  // The shaft between the walls is lit: bricks, blocks, spikes and cherries, not the night.
  EXPECT_LT(count(img, 256, 0, 544, 608, fill), 288 * 608 / 20);
}

}  // namespace
