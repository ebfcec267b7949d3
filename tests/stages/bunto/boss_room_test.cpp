// The boss room as given, instance by instance, and drawn for real (needs a
// display) in the fight's first phase with the health bar across the top.
#include <gtest/gtest.h>

#include "assets/ids/bunto.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "game_fixture.h"
#include "gimmicks/objBlock.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/bunto/rainbow_boss.h"
#include "stages/bunto/rainbow_shot.h"
#include "stages/bunto/stage_flow.h"
#include "stages/stage_shots.h"

using namespace engine;

namespace {

TEST(BuntoBossRoom, HoldsExactlyWhatItIsGiven) {
  const RoomDef* def = room_def(rBuntoStageBoss);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->width, 800);
  EXPECT_EQ(def->height, 608);
  EXPECT_EQ(def->backgrounds[0].index, bBuntoStageBoss);
  EXPECT_FALSE(def->creation_code);
  struct Want {
    int object;
    double x, y, xs, ys;
  } want[] = {{objBunto_ColoredWarpBroken::kIndex, 384, 320, 1, 1}, {objPlayMusic::kIndex, 32, 32, 1, 1},
              {objPlayerStart::kIndex, 384, 320, 1, 1},            {objBunto_Yuyuko::kIndex, 400, 160, 1, 1},
              {objBunto_ShootingSpike::kIndex, 384, 480, 1, 1},    {objBlock::kIndex, 160, 512, 15, 1},
              {objBlock::kIndex, -32, 0, 1, 19},                   {objBlock::kIndex, 800, 0, 1, 19}};
  ASSERT_EQ(def->instances.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const Placement& p = def->instances[i];
    EXPECT_EQ(p.object, want[i].object) << i;
    EXPECT_EQ(p.x, want[i].x) << i;
    EXPECT_EQ(p.y, want[i].y) << i;
    EXPECT_EQ(p.xscale, want[i].xs) << i;
    EXPECT_EQ(p.yscale, want[i].ys) << i;
  }
  for (const TileDef& t : def->tiles) EXPECT_EQ(t.depth, 1000000);
}

class BuntoBossShots : public stageshots::ShotTest {};

TEST_F(BuntoBossShots, PhaseOneShowsTheBossItsRingsAndAFullHealthBar) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rBuntoStageBoss));
  auto* marker = first<objBunto_ColoredWarpBroken>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->image_index, 4);
  EXPECT_EQ(first<objPlayMusic>()->BGM, musBunto_X7Boss);
  // Two rings out (steps 50 and 70), the Kid left standing on the floor beside the spike.
  fx::step(75);
  auto* boss = first<objBunto_Yuyuko>();
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->phase(), 1);
  ASSERT_GT(instance_number(objBunto_RainbowShot::kIndex), 10);
  gfx::Image img = shoot("bunto_boss_phase1");
  ASSERT_GT(img.w, 0);
  auto bar = [](int r, int g, int b) { return r > 220 && g > 20 && g < 90 && b > 60 && b < 130; };
  // The bar spans x 96 to 704 on rows 42 to 57, and nothing of it beyond.
  EXPECT_GT(count(img, 96, 42, 704, 58, bar), 608 * 16 * 8 / 10);
  EXPECT_LT(count(img, 0, 42, 90, 58, bar), 20);
  EXPECT_LT(count(img, 710, 42, 800, 58, bar), 20);
  // The boss's figure hovers over the middle of the room in its pink shades (the ring's
  // orange glows over it are redder than any of them).
  auto pink = [](int r, int g, int b) { return r > 160 && g > 90 && b > 140 && r - g > 40 && r - b < 60; };
  EXPECT_GT(count(img, 310, 60, 490, 250, pink), 5000);
  // The orange glows of the rings' rainbow shots are spread about the room.
  auto shot = [](int r, int g, int b) { return r > 190 && g > 110 && g < 210 && b > 70 && b < 165 && r - b > 70; };
  EXPECT_GT(count(img, 0, 0, 800, 608, shot), 400);
}

}  // namespace
