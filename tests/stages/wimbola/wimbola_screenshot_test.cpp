// The switch-block stage drawn for real: the first room with the Kid on the
// green switch, its blocks part-way along their slides, and the stars of the
// backdrop tinted their two colours behind the walls.
#include "../stage_shots.h"
#include "player/objPlayer.h"
#include "stages/wimbola/wimbo_blocks.h"
#include "stages/wimbola/wimbo_stars.h"

namespace {

using namespace engine;

class WimbolaShots : public stageshots::ShotTest {};

TEST_F(WimbolaShots, FirstRoomWithItsBlocksHalfwayAndTheStarsBehind) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rWimbola_0")));
  fx::step(2);
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  // Onto the green switch (128, 544) and held there for 40 steps.
  kid->x = 144;
  kid->y = 567;
  fx::step(40);
  Obj_WimboBlockUp* up = first<Obj_WimboBlockUp>();
  ASSERT_NE(up, nullptr);
  EXPECT_NEAR(up->y, 544 - 40, 2) << "the tunnel block has risen 40 of its pixels";
  ASSERT_GT(instance_number<Obj_WimboEffectStar>(), 8);
  auto img = shoot("wimbola_0");
  ASSERT_EQ(img.w, 800);
  auto block = [](int r, int g, int b) { return r > 190 && g < 90 && b < 100; };
  // The tunnel block half up its shaft, none of it left at its start.
  EXPECT_GT(count(img, 226, 506, 254, 534, block), 20 * 20);
  EXPECT_LT(count(img, 226, 548, 254, 574, block), 30);
  // The block of the left shaft 40 pixels down it, the one of the right
  // corridor 40 pixels on to the left; the one beside the stop block has
  // not moved at all.
  EXPECT_GT(count(img, 68, 140, 92, 164, block), 18 * 18);
  EXPECT_GT(count(img, 100, 196, 124, 220, block), 18 * 18);
  EXPECT_GT(count(img, 604, 196, 628, 220, block), 18 * 18);
  EXPECT_LT(count(img, 644, 196, 668, 220, block), 30);
  // Stars of both tints, fading into the violet clear colour; above the
  // floor nothing else is green or that dark.
  auto aqua = [](int r, int g, int b) { return r < 110 && g > 150 && b < 200; };
  auto purple = [](int r, int g, int b) { return r < 110 && g < 20 && b < 200; };
  auto violet = [](int r, int g, int b) { return std::abs(r - 128) < 6 && g < 6 && b > 249; };
  EXPECT_GT(count(img, 0, 0, 800, 500, aqua), 100);
  EXPECT_GT(count(img, 0, 0, 800, 500, purple), 100);
  EXPECT_GT(count(img, 0, 0, 800, 608, violet), 100000);
}

}  // namespace
