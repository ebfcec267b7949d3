// The fifth star room as entered: it always starts in the fire theme, its
// corridor lavas keep within 576 pixels of where they start, and the ice
// theme lays the white tint over the whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/walls.h"
#include "star/camera.h"
#include "stages/bedo/orbs.h"
#include "stages/tulmo/switch.h"
#include "stageflow/objItems.h"
#include "tests/stages/stage_shots.h"

using namespace engine;

namespace {

class StarRoom5 : public gamefx::GameTest {
 protected:
  StarRoom5() : gamefx::GameTest("star_room5") {}
  void enter() {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index("rStarLevel5")));
    instance_activate_all();
  }
};

TEST_F(StarRoom5, EntryResetsTheThemeAndTriggersAndLightsOnlyTheLava) {
  global.theme = 1;  // left over from the fire-and-ice stage
  global.trigger[0] = global.trigger[1] = 1;
  enter();
  EXPECT_EQ(global.theme, 0);
  EXPECT_EQ(global.trigger[0], 0);
  EXPECT_EQ(global.trigger[1], 0);
  ASSERT_GT(instance_number<objTulmoIceWall_H>(), 0);
  with<objTulmoIceWall_H>([](Instance& w) { EXPECT_FALSE(w.visible); });
  with<objTulmoLavaWall_H>([](Instance& w) { EXPECT_TRUE(w.visible); });
  // No burst of specks on entry.
  with<objTulmoThemeWall>([](objTulmoThemeWall& w) { EXPECT_EQ(part_particles_count(w.fire_eff), 0); });
}

// Every kind the level's description counts, as placed, and its anchors.
TEST_F(StarRoom5, PlacesEachCountedKindAndItsAnchors) {
  enter();
  EXPECT_EQ(room_width, 7000);
  EXPECT_EQ(room_height, 5000);
  const RoomDef& def = *room_def(room_get_index("rStarLevel5"));
  EXPECT_EQ(def.instances.size(), 1137u);
  EXPECT_EQ(std::count_if(def.instances.begin(), def.instances.end(), [](const Placement& p) { return bool(p.code); }), 127);
  const std::pair<const char*, int> counts[] = {
      {"objStarCameraArea", 9},        {"objStarCameraTrigger", 25},     {"objTulmoSwitchState", 17},
      {"objTulmoBarrel", 5},           {"objTulmoEnemy_1", 36},          {"objTulmoLavaWall_H", 12},
      {"objTulmoIceWall_H", 18},       {"objTulmoLavaWall_V", 6},        {"objTulmoIceWall_V", 0},
      {"objTulmoFinalSegment_Top", 3}, {"objTulmoFinalSegment_Depth", 3}, {"objBedozSpiningLaz", 13},
      {"objBedozBbLazWall", 5},        {"objBedozOrb", 3},               {"objTavloDartTrapD", 2},
      {"objTavloDartTrapR", 2},        {"objRedBulletCannon", 2},        {"objMelbovoBalloon", 2},
      {"objFenkYellowUp", 3},          {"objFenkYellowRight", 2},        {"objFenkYellowDown", 2},
      {"objFenkYellowLeft", 1},        {"objKillerBlock", 7},            {"objMirvoCrystalStar", 1},
      {"objTulmoStarStageBackground2", 1}, {"objTulmoStarStageBackground", 0}, {"objFenkInstructions", 1},
      {"objWexa_VineL", 2},            {"objWexa_ShootRefresherL", 5},   {"objWexa_TJumpR", 5},
      {"objFenkCatharsisWater", 1},    {"objMelbovoCardBlockTriggerC", 1}, {"objWexa_Bouncy", 74},
      {"objWexa_Save", 5},             {"objTavloBox", 3},               {"objTavloLeafBreakBlock", 11},
      {"objFreeTrigger", 2},           {"objTavloTriggerButton", 1},     {"objTavloSpikeDoor", 1},
      {"objPlayMusic", 1},             {"objWarpStageClear", 1},         {"objTulmoWall", 3},
      {"objBedozLazVer", 3},           {"objBedozLazVerOff", 3},         {"objBedozLazHor", 3},
      {"objBedozLazHorOff", 3},        {"objBedozLazerSwitch", 1},       {"objBedozLazBlok", 1},
      {"objBedozLazBlokOff", 1},       {"objMirvoShadowSpikeD", 108},
      {"objMelbovoCardBlockA", 1},     {"objMelbovoCardBlockB", 1},      {"objMelbovoCardBlockC", 4},
      {"objMelbovoCardBlockD", 1},     {"objMelbovoCardBlockAOff", 1},   {"objMelbovoCardBlockBOff", 1},
      {"objMelbovoCardBlockCOff", 1},  {"objMelbovoCardBlockDOff", 1},   {"objMelbovoCardBlockTriggerA", 1},
      {"objMelbovoCardBlockTriggerB", 1}, {"objMelbovoCardBlockTriggerD", 1}, {"objMelbovoRailing", 4},
      {"objMelbovoRailing2", 1},       {"objMelbovoRailing3", 1}};
  for (auto [name, n] : counts) EXPECT_EQ(instance_number(object_get_index(name)), n) << name;
  int once = 0;
  with<objTulmoSwitchState>([&](objTulmoSwitchState& s) { once += s.changeOnce > 0.5 ? 1 : 0; });
  EXPECT_EQ(once, 3);
  // The walls drawn behind (depth 10): area 7's six lava and twelve ice walls, every upright lava.
  auto behind = [](int kind) {
    int n = 0;
    for (Instance* w : instances_of(kind)) n += w->depth == 10 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(behind(objTulmoLavaWall_H::kIndex), 6);
  EXPECT_EQ(behind(objTulmoIceWall_H::kIndex), 12);
  EXPECT_EQ(behind(objTulmoLavaWall_V::kIndex), 6);
  auto* star = first<objMirvoCrystalStar>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->x, 1376);
  EXPECT_EQ(star->y, 528);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR(kid->x, 4017, 17);  // from the player start at (4000, 4320)
  // The three orbs a third of their 672-pixel loop apart.
  std::vector<double> at;
  with<objBedozOrb>([&](objBedozOrb& o) { at.push_back(o.path_position); });
  std::sort(at.begin(), at.end());
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 1.0 / 3, 1e-9);
  EXPECT_NEAR(at[2] - at[1], 1.0 / 3, 1e-9);
}

// Started, the floor lava rises and the ceiling's withdraws in the fire theme,
// each stopping 576 pixels from its start; the ceiling's body begins at -352.
TEST_F(StarRoom5, CorridorLavasStopWithin576PixelsOfTheirStart) {
  enter();
  objTulmoFinalSegment_Depth* body = nullptr;
  with<objTulmoFinalSegment_Depth>([&](objTulmoFinalSegment_Depth& d) {
    if (d.starStageB > 0.5) body = &d;
  });
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->y, -352);
  EXPECT_EQ(body->ystart, -352);
  EXPECT_EQ(body->image_yscale, 19);
  with<objStarCamera>([](Instance& c) { c.instance_destroy(); });  // no culling: all keep moving
  global.trigger[2] = 1;
  for (int i = 0; i < 700; ++i) {
    if (auto* k = first<objPlayer>()) {
      k->x = 4020;
      k->y = 4343;
    }
    fx::step();
  }
  ASSERT_TRUE(instance_exists<objPlayer>());
  with<objTulmoFinalSegment_Top>([](objTulmoFinalSegment_Top& t) {
    if (t.starStageA > 0.5) return;  // the shaft's lava answers trigger 1
    EXPECT_EQ(t.y, t.starStageC > 0.5 ? 768 - 576 : 288 - 576);
  });
  EXPECT_EQ(body->y, -352 - 576);
}

class StarRoom5Shots : public stageshots::ShotTest {};

// The ice tint: every pixel moves a fifth of the way to white.
TEST_F(StarRoom5Shots, IceThemeWashesTheScreenWhite) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel5")));
  fx::step(3);
  auto fire = shoot("star_level5_fire");
  global.theme = 1;
  auto ice = shoot("star_level5_ice");
  ASSERT_GT(fire.w, 0);
  ASSERT_GT(ice.w, 0);
  auto mean = [](const gfx::Image& img, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++n) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        sum += (double(p & 255) + double((p >> 8) & 255) + double((p >> 16) & 255)) / 3;
      }
    return sum / n;
  };
  // The sky in the middle and the floor blocks at the bottom, far from the walls.
  for (auto [x0, y0, x1, y1] : {std::array<int, 4>{120, 100, 320, 250}, std::array<int, 4>{0, 420, 800, 600}}) {
    double before = mean(fire, x0, y0, x1, y1), after = mean(ice, x0, y0, x1, y1);
    EXPECT_NEAR(after, before * 0.8 + 255 * 0.2, 6) << x0 << "," << y0;
  }
}

// Each camera area drawn with the Kid held in one of its triggers: the view
// settles inside the area and the screen shows the level, not an empty sky.
TEST_F(StarRoom5Shots, EveryAreaDrawsItsScreen) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  global.debugNoDeath = 1;  // held in place, the Kid would die to the passing flames
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel5")));
  struct Spot {
    const char* name;
    double x, y;
  };
  const Spot spots[] = {{"a1", 4100, 4340}, {"a2", 4620, 4340}, {"a3", 5776, 4340}, {"a4", 6000, 2540},
                        {"a5", 5520, 3950}, {"a6", 3700, 3150}, {"a7", 4384, 2300}, {"a8", 4900, 1390},
                        {"a9", 4430, 500},  {"a9w", 1500, 500}};
  for (const Spot& s : spots) {
    stageshots::holdKid(s.x, s.y, 60);
    auto img = shoot(std::string("star_level5_") + s.name);
    ASSERT_GT(img.w, 0) << s.name;
    // Blocks and gimmicks in sight: many pixels far from the sky's colour.
    uint32_t sky = img.px[0];
    int differ = count(img, 0, 0, 800, 608, [sky](int r, int g, int b) {
      return std::abs(r - int(sky & 255)) + std::abs(g - int((sky >> 8) & 255)) + std::abs(b - int((sky >> 16) & 255)) > 60;
    });
    EXPECT_GT(differ, 800 * 608 / 20) << s.name;
  }
}

}  // namespace
