// The world switch: one touch trades the twins, the tiles, the backdrops, the
// music and the glitch; the shared objects follow a step later.
#include <gtest/gtest.h>

#include "assets/ids/osvik.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_spikes.h"
#include "stages/osvik/blocks.h"
#include "stages/osvik/effects.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/walkers.h"
#include "stages/osvik/world.h"
#include "tests/stages/osvik/osvik_fixture.h"

namespace {

using namespace engine;

class OsvikWorld : public osv::Test {
 protected:
  // Zones at (0..32, 400..432) to negative and (700.., 400..) back; a scaled
  // breakable block, a shell, a cloud, a spike; one tile of each layer and a sign.
  void build() {
    start([](RoomDef& r) {
      r.place<objOsvik_WorldsController>(0, 0);
      r.place<objOsvik_SpriteChanger>(0, 0);
      r.place<objOsvik_ChangingWorlds>(0, 416);
      r.place<objOsvik_ChangingWorlds_1>(700, 416);
      r.place<objOsvikX>(0, 416);
      r.place<objOsvik_BreakBlock>(300, 200).xscale = 2;
      r.place<objOsvik_Shell>(400, 480);
      r.place<objOsvik_Cloud>(500, 200);
      r.place<objSpikeUp>(600, 448);
      for (auto [sheet, depth] : {std::pair{tlOsvik_01, osvik::kFrontTiles}, {tlOsvik_01, osvik::kBackTiles},
                                  {tlOsvik_Signs2, osvik::kBackTiles}}) {
        TileDef t;
        t.background = sheet;
        t.depth = depth;
        r.tiles.push_back(t);
      }
      r.place<objPlayer>(300, 300);
    });
  }
  static objOsvik_WorldsController& ctrl() { return *first<objOsvik_WorldsController>(); }
  static void kidTo(double x, double y) {
    kid()->x = x;
    kid()->y = y;
    kid()->vspeed = 0;
  }
  static int sheetOf(double depth, int nth) { return tile_get_background(tile_get_ids_at_depth(depth)[nth]); }
};

TEST_F(OsvikWorld, OneTouchTradesEverythingAndTheSharedLooksFollowAStepLater) {
  build();
  fx::step();
  EXPECT_EQ(first<objSpikeUp>()->sprite_index, sprOsvik_SpikeUp);  // dressed for the normal world
  kidTo(16, 420);
  fx::step();
  EXPECT_DOUBLE_EQ(ctrl().Dark_1, 1);
  EXPECT_DOUBLE_EQ(ctrl().a, 1);
  EXPECT_EQ(instance_number<objOsvikX>(), 0);
  EXPECT_EQ(instance_number<objOsvik_BreakBlock>(), 0);
  ASSERT_EQ(instance_number<objOsvik_KillerBlock>(), 1);
  EXPECT_DOUBLE_EQ(first<objOsvik_KillerBlock>()->x, 300);
  EXPECT_EQ(instance_number<objOsvik_Wexa>(), 1);
  EXPECT_EQ(instance_number<objOsvik_Shell>(), 0);
  EXPECT_EQ(instance_number<objOsvik_Cloud_1>(), 1);
  EXPECT_EQ(instance_number<objOsvik_FakeBreakBlock>() + instance_number<objOsvik_FakeShell>() +
                instance_number<objOsvik_FakeCloud>(),
            0);
  EXPECT_EQ(sheetOf(osvik::kFrontTiles, 0), tlOsvik_02);
  EXPECT_EQ(sheetOf(osvik::kBackTiles, 0), tlOsvik_02_dark);
  EXPECT_EQ(sheetOf(osvik::kBackTiles, 1), tlOsvik_Signs2);
  const int negative[8] = {bkOsvik_4_1, bkOsvik_3_1, bkOsvik_2_1, bkOsvik_1_1, bOsvik_D4, bOsvik_D3, bOsvik_D2, bOsvik_D1};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(background_index[k], negative[k]) << k;
  EXPECT_EQ(global.currentMusicID, musOsvik_Stage_2);
  EXPECT_TRUE(instance_exists<objOsvik_GlitchShader>());
  // The spike is still in the normal look in the step of the switch.
  EXPECT_EQ(first<objSpikeUp>()->sprite_index, sprOsvik_SpikeUp);
  fx::step();
  EXPECT_EQ(first<objSpikeUp>()->sprite_index, sprOsvik_SpikeUp_1);

  // Standing on in the zone switches nothing again.
  fx::step(3);
  EXPECT_LT(ctrl().a, 0.75);

  kidTo(716, 420);
  fx::step();
  EXPECT_DOUBLE_EQ(ctrl().Dark_1, 0);
  ASSERT_EQ(instance_number<objOsvik_BreakBlock>(), 1);
  EXPECT_DOUBLE_EQ(first<objOsvik_BreakBlock>()->image_xscale, 1);  // it comes back unscaled
  EXPECT_EQ(instance_number<objOsvik_Shell>(), 1);
  EXPECT_EQ(instance_number<objOsvik_Cloud>(), 1);
  EXPECT_EQ(sheetOf(osvik::kFrontTiles, 0), tlOsvik_01);
  EXPECT_EQ(sheetOf(osvik::kBackTiles, 0), tlOsvik_01_dark);
  EXPECT_EQ(sheetOf(osvik::kBackTiles, 1), tlOsvik_Signs2);
  EXPECT_EQ(background_index[0], bkOsvik_4);
  EXPECT_EQ(background_index[7], bOsvik_T1);
  EXPECT_FALSE(instance_exists<objOsvik_GlitchShader>());
  EXPECT_EQ(global.currentMusicID, musOsvik_Stage);
}

TEST_F(OsvikWorld, FlashAndGlitchFadeStepByStep) {
  build();
  fx::step();
  kidTo(16, 420);
  fx::step();
  kidTo(300, 300);
  // Drawn alpha of the flash and glitch intensity, frame by frame from the switch.
  const double flash[] = {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
  const double glitch[] = {1, 0.92, 0.84, 0.76, 0.68, 0.6, 0.52, 0.44, 0.36, 0.28, 0.2, 0.12, 0.04, 0.025, 0.025};
  for (size_t k = 0; k < std::size(glitch); ++k) {
    if (k < std::size(flash)) {
      EXPECT_NEAR(ctrl().a, flash[k], 1e-9) << k;
    }
    EXPECT_NEAR(first<objOsvik_GlitchShader>()->this_, glitch[k], 1e-9) << k;
    kid()->y = 300;
    fx::step();
  }
  EXPECT_LE(ctrl().a, 1e-9);
}

TEST_F(OsvikWorld, EveryRoomOfTheStageStartsNormal) {
  startRoom("rOsvik_01");
  EXPECT_DOUBLE_EQ(osvik::dark(), 0);
  EXPECT_FALSE(instance_exists<objOsvik_GlitchShader>());
  EXPECT_EQ(background_index[0], bkOsvik_4);
  EXPECT_EQ(instance_number<objOsvik_KillerBlock>(), 0);
}

}  // namespace
