// The fourth star room as entered: its anchors and counts, the spawners'
// asteroids, and its white cherry wheels painted by the rainbow overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_sheep.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/bevudrom/objects.h"
#include "stages/bevudrom/timeblocks.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/waters.h"
#include "stages/kuvo/beams.h"
#include "stages/kuvo/hazards.h"
#include "stages/kuvo/station.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/save.h"
#include "stages/osvik/wind.h"
#include "stages/osvik/world.h"
#include "stages/vopp/pickups.h"
#include "stages/vopp/saves.h"
#include "stageflow/objSave.h"
#include "star/camera.h"
#include "star/level4/level4.h"
#include "star/shadow_spikes.h"
#include "tests/stages/stage_shots.h"

using namespace engine;

namespace {

class StarRoom4 : public gamefx::GameTest {
 protected:
  StarRoom4() : gamefx::GameTest("star_room4") {}
};

TEST_F(StarRoom4, HoldsItsAnchorsAndLaysFortyFiveAsteroids) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel4")));
  instance_activate_all();
  EXPECT_EQ(room_width, 5000);
  EXPECT_EQ(room_height, 6500);
  // The room as laid: 652 placed instances, and how many carry their own code.
  const RoomDef& def = *room_def(room_get_index("rStarLevel4"));
  EXPECT_EQ(def.instances.size(), 652u);
  const auto coded = std::count_if(def.instances.begin(), def.instances.end(), [](const Placement& p) { return bool(p.code); });
  EXPECT_EQ(coded, 152);
  EXPECT_EQ(instance_number<objStarStage4Asteroid>(), 0);
  EXPECT_EQ(instance_number<objAstroid_Kuvo>(), 45);
  int inField = 0;  // the loops of area 2 start right of the main column
  with<objAstroid_Kuvo>([&](objAstroid_Kuvo& a) { inField += a.x > 2720 ? 1 : 0; });
  EXPECT_GE(inField, 25);
  EXPECT_EQ(instance_number<objStarCameraArea>(), 3);
  EXPECT_EQ(instance_number<objStarCameraTrigger>(), 13);
  EXPECT_EQ(instance_number<objStarStage4VoppTrigger>(), 3);
  EXPECT_EQ(instance_number<objStarStage4HelmetDestroyer>(), 2);
  EXPECT_EQ(instance_number<objStarStage4KuvoBounce>(), 10);
  EXPECT_EQ(instance_number<objStarStage4BounceBlock>(), 4);
  EXPECT_EQ(instance_number<objBevuDromATimeBlock>(), 12);
  EXPECT_EQ(instance_number<objBevuDromBTimeBlock>(), 10);
  EXPECT_EQ(instance_number<objBevuDromCTimeBlock>(), 13);
  EXPECT_EQ(instance_number<objBevuDromDTimeBlock>(), 11);
  EXPECT_EQ(instance_number<objBevuDromTimeBlockSounds>(), 1);
  EXPECT_EQ(instance_number<objStarBevuSoundMarker>(), 4);
  EXPECT_EQ(instance_number<objStarStage4VoppRaimbow>(), 1);
  EXPECT_EQ(instance_number<objCherryCircle>(), 11);
  // Seventeen spinners; only the two placed to turn do.
  EXPECT_EQ(instance_number<objBevuDromElectricSpinner>(), 17);
  int turning = 0;
  with<objBevuDromElectricSpinner>([&](objBevuDromElectricSpinner& s) { turning += s.image_angle_speed != 0; });
  EXPECT_EQ(turning, 2);
  // The borrowed kinds, by the counts the room is laid out with.
  struct Kind {
    const char* name;
    int index, count;
  } kinds[] = {
      {"flipper L", objJeskShootFlipperL::kIndex, 6},   {"flippers L and R", objJeskShootFlipperR::kIndex, 8},
      {"fire vine", objFireVineL::kIndex, 4},           {"purple vine", objPurpleVineR::kIndex, 1},
      {"walljump", objWalljumpR::kIndex, 4},            {"blue beam", objLazerOnOffVert_Kuvo::kIndex, 14},
      {"battery", objBattery_Kuvo::kIndex, 6},          {"green beam", objLaserVgreen::kIndex, 3},
      {"platform", objMovingPlatform::kIndex, 6},       {"helmet", objHelmet_Kuvo::kIndex, 2},
      {"still water", objJeskCatharsisWater::kIndex, 5}, {"angry water", objJeskAngryWater::kIndex, 5},
      {"reverse water", objJeskReverseCatharsis::kIndex, 2}, {"draw trigger", objVopp_DrawTrigger::kIndex, 5},
      {"drawing save", objVopp_Save::kIndex, 3},        {"eraser", objVopp_254::kIndex, 3},
      {"ink", objVopp_254_2::kIndex, 3},                {"world save", objOsvik_Save::kIndex, 5},
      {"worlds", objOsvik_WorldsController::kIndex, 1}, {"fall platform", objOsvik_FallPlatform::kIndex, 10},
      {"wheel", obj_ferrisplatform::kIndex, 2},         {"jump refresher", objJumpRefresher::kIndex, 3},
      {"save blocker", objSaveBlocker::kIndex, 14},     {"yellow sheep", objSheepBlockY::kIndex, 5},
      {"blue sheep", objSheepBlockB::kIndex, 1},        {"blue sheep spike", objSheepSpikeB::kIndex, 1},
      {"green sheep", objSheepBlockG::kIndex, 4},       {"green sheep spike", objSheepSpikeG::kIndex, 22},
      {"red sheep", objSheepBlockR::kIndex, 9},         {"red sheep spike", objSheepSpikeR::kIndex, 5},
      {"star block", objMirvoBlockWithShadow::kIndex, 141}, {"awake block", objMirvoAlwaysActiveBlock::kIndex, 3},
      {"spike up", objMirvoShadowSpikeU::kIndex, 77},   {"spike down", objMirvoShadowSpikeD::kIndex, 54},
      {"spike left", objMirvoShadowSpikeL::kIndex, 27}, {"spike right", objMirvoShadowSpikeR::kIndex, 25},
  };
  for (const auto& k : kinds) EXPECT_EQ(instance_number(k.index), k.count) << k.name;
  // Six of the ten hanging platforms hang still; the world-switch stage's own save is not used.
  int still = 0;
  with<objOsvik_FallPlatform>([&](objOsvik_FallPlatform& p) { still += p.oscillate == 0 ? 1 : 0; });
  EXPECT_EQ(still, 6);
  EXPECT_EQ(instance_number<objSave>(), 0);
  // The green beams lie on their side: each is wider than it is tall.
  with<objLaserVgreen>([](objLaserVgreen& g) {
    EXPECT_EQ(g.image_angle, 90);
    EXPECT_GT(g.bbox_right() - g.bbox_left(), 4 * (g.bbox_bottom() - g.bbox_top()));
  });
  // Ten wheels hold a white cherry at their hub.
  int hubs = 0;
  with<objCherry>([&](objCherry& c) { hubs += c.sprite_index == sprStarStage4WhiteCherry && c.depth == -2; });
  EXPECT_EQ(hubs, 10);
  auto* star = first<objMirvoCrystalStar>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->starNum, 3);
  EXPECT_EQ(star->x, 2176);
  EXPECT_EQ(star->y, 5952);
  // The camera areas as laid: the main column, the field and the corridor.
  struct Box {
    double index, l, t, r, b;
  } boxes[] = {{1, 1920, 544, 2720, 6128}, {2, 2720, 1904, 4000, 2512}, {3, 480, 3152, 1920, 3760}};
  for (const auto& want : boxes) {
    bool found = false;
    with<objStarCameraArea>([&](objStarCameraArea& a) {
      if (a.index != want.index) return;
      found = true;
      EXPECT_EQ(a.bbox_left(), want.l);
      EXPECT_EQ(a.bbox_top(), want.t);
      EXPECT_EQ(a.bbox_right() + 1, want.r);
      EXPECT_EQ(a.bbox_bottom() + 1, want.b);
    });
    EXPECT_TRUE(found) << want.index;
  }
}

// The placed spinners from their start angles: still, turning up, turning down.
// The Kid stands by the red sheep so the column's spinners there are in view.
TEST_F(StarRoom4, PlacedSpinnersTurnFromTheirAngles) {
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel4")));
  struct Case {
    double x, y, start, perStep;
  } cases[] = {{2384, 1360, 30, 0}, {2432, 1456, 30, 4}, {2576, 2224, 0, -4}, {2400, 880, 0, 0}};
  auto find = [](double x, double y) {
    objBevuDromElectricSpinner* found = nullptr;
    with<objBevuDromElectricSpinner>([&](objBevuDromElectricSpinner& s) {
      if (s.x == x && s.y == y) found = &s;
    });
    return found;
  };
  instance_activate_all();
  for (const auto& c : cases) {
    auto* s = find(c.x, c.y);
    ASSERT_NE(s, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(s->image_angle, c.start) << c.x << "," << c.y;
    EXPECT_EQ(s->image_angle_speed, c.perStep) << c.x << "," << c.y;
  }
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 2240;
  kid->y = 1500;
  fx::step(10);
  instance_activate_all();
  EXPECT_EQ(find(2384, 1360)->image_angle, 30);
  EXPECT_NEAR(std::fmod(find(2432, 1456)->image_angle - 30, 360), 40, 1e-9);
}

class StarRoom4Shots : public stageshots::ShotTest {};

// Over the wheels the white cherries show the rainbow's colours, not white.
TEST_F(StarRoom4Shots, CherryWheelsUnderTheRainbow) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel4")));
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 2320;
  kid->y = 3660;
  fx::step(40);
  // White pixels at the cherries, with the overlay and then without it.
  auto whiteAtCherries = [](const gfx::Image& img) {
    int white = 0;
    with<objCherryNotDestroyOutsideRoom>([&](Instance& c) {
      int cx = static_cast<int>(c.x - view_xview[0]), cy = static_cast<int>(c.y - view_yview[0]);
      white += count(img, cx - 8, cy - 8, cx + 8, cy + 8,
                     [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; });
    });
    return white;
  };
  auto painted = shoot("star_level4_wheels");
  ASSERT_GT(painted.w, 0);
  const int under = whiteAtCherries(painted);
  // The sky here is red: green- and blue-led pixels at the cherries come from the rainbow.
  int led[3] = {};
  with<objCherryNotDestroyOutsideRoom>([&](Instance& c) {
    int cx = static_cast<int>(c.x - view_xview[0]), cy = static_cast<int>(c.y - view_yview[0]);
    count(painted, cx - 8, cy - 8, cx + 8, cy + 8, [&](int r, int g, int b) {
      if (std::max({r, g, b}) - std::min({r, g, b}) > 90) ++led[r >= g && r >= b ? 0 : g >= b ? 1 : 2];
      return false;
    });
  });
  EXPECT_GT(led[1], 20);
  EXPECT_GT(led[2], 20);
  with<objStarStage4VoppRaimbow>([](Instance& o) { o.instance_destroy(); });
  fx::step();
  auto bare = shoot("star_level4_wheels_bare");
  const int plain = whiteAtCherries(bare);
  EXPECT_GT(plain, 300);
  EXPECT_LT(under, plain / 10);
}

}  // namespace
