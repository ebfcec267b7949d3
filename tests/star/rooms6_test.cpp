// The sixth star room as entered: its camera chain, switch board and killer
// strips, the walker streams filled at room start, and its lasting stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "assets/ids/elbrom.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/tallimor.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "star/camera.h"
#include "star/level6/enemies6.h"
#include "star/level6/perma_stars.h"
#include "star/level6/towers.h"
#include "tests/stages/room_table.h"
#include "tests/stages/stage_shots.h"
#include "stages/dream/gim/cards.h"
#include "stages/dream/gim/forest.h"
#include "stages/dream/space.h"
#include "stages/elbrom/cherries.h"
#include "stages/elbrom/saves.h"
#include "stages/elbrom/sheep.h"
#include "stages/elbrom/switches.h"
#include "stages/pulko/gravity.h"
#include "stages/pulko/small.h"
#include "stages/tallimor/blocks.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/markers.h"
#include "stages/tallimor/pipes.h"
#include "stages/tallimor/traps.h"

using namespace engine;

namespace {

class StarRoom6 : public gamefx::GameTest {
 protected:
  StarRoom6() : gamefx::GameTest("star_room6") {}
};

TEST_F(StarRoom6, HoldsItsAnchorsAndFillsTheThreeStreams) {
  roomtable::enterRoom(room_get_index("rStarLevel6"));  // the game's controller first: the room places a copy
  instance_activate_all();
  EXPECT_EQ(room_width, 9000);
  EXPECT_EQ(room_height, 8000);
  EXPECT_EQ(instance_number<objStarCameraArea>(), 10);
  EXPECT_EQ(instance_number<objStarCameraTrigger>(), 26);
  EXPECT_EQ(instance_number<objFreeTrigger>(), 6);
  int hidden = 0;
  with<objKillerBlock>([&](Instance& k) { hidden += k.visible ? 0 : 1; });
  EXPECT_EQ(hidden, 8);
  EXPECT_EQ(instance_number<objPermaSingleJumpStar>(), 3);
  EXPECT_EQ(instance_number<objPermaDoubleJumpStar>(), 4);
  EXPECT_EQ(instance_number<objPermaTripleJumpStar>(), 1);
  // Paths of 1040, 1612 and 1292 pixels at the streams' spacings of 200, 245 and 160.
  EXPECT_EQ(instance_number<objStarStage6Enemy>(), 5 + 6 + 8);
  int gated = 0;
  with<objStarStage6Tower>([&](objStarStage6Tower& t) { gated += t.trg == 1 ? 1 : 0; });
  EXPECT_EQ(gated, 5);
  // Twenty towers of the six kinds, all at twice their size, and the pieces around them.
  struct Kind {
    const char* name;
    int index, count;
  } kinds[] = {
      {"towers", objStarStage6Tower::kIndex, 20},     {"aimers", objStarStage6Aimer::kIndex, 4},
      {"octos", objStarStage6Octo::kIndex, 2},        {"spirals", objStarStage6Spiral::kIndex, 4},
      {"blasters", objStarStage6Blaster::kIndex, 5},  {"sprayers", objStarStage6Sprayer::kIndex, 3},
      {"bouncers", objStarStage6Bouncer::kIndex, 2},  {"pipes", objTallimorPipe::kIndex, 3},
      {"removers", objStarStage6ProjectileRemover::kIndex, 2},
      {"deflectors", objStarStage6BouncerDeflector::kIndex, 2},
      {"pastel saves", objPasteloftSave::kIndex, 6},
      {"cherry spinners", objPasteloftSpinner::kIndex, 10},
      {"cherry emitters", objCherryCtrl::kIndex, 2},
      {"card blocks", obj_dorvimma_block::kIndex, 2},
      {"king controls", obj_dorvimma_kingcontrol::kIndex, 1},
      {"cacti", objTallimorCactus::kIndex, 4},
      {"gravity lines", objPulkoGravLineH::kIndex, 6},
      {"up launchers", objPLBUp::kIndex, 5},
      {"left launchers", objPLBLeft::kIndex, 2},
      {"right launchers", objPLBRight::kIndex, 2},
      {"big launchers", objPLBDownBig::kIndex, 1},
      {"blue down", objPastelBlueDown::kIndex, 2},
      {"blue right", objPastelBlueRight::kIndex, 2},
      {"blue up", objPastelBlueUp::kIndex, 2},
      {"shiny blocks", objTallimorShinyBlock::kIndex, 95},
      {"goombas", objTallimorGoomba::kIndex, 1},
      {"paragoombas", objTallimorParagoomba::kIndex, 5},
      {"mystery blocks", objTallimorMysteryBlock::kIndex, 1},
      {"moles", objPulkoYo::kIndex, 2},
      {"gravity managers", objPulkoGravityPlatformManager::kIndex, 1},
      {"tower signs", objStarStageLandOnTowerIndicator::kIndex, 1},
      {"still pictures", objEbboMario::kIndex, 2},
      {"up leaves", objDulvaLeavesUp::kIndex, 4},
      {"down leaves", objDulvaLeavesDown::kIndex, 1},
      {"left leaves", objDulvaLeavesLeft::kIndex, 2},
      {"right leaves", objDulvaLeavesRight::kIndex, 2},
      {"leaves sounds", objFenkLeavesSound::kIndex, 1},
      {"wind lines", objKebboWindLine::kIndex, 8},
      {"thwomps", objTallimorThwomp::kIndex, 28},
      // The rings' cherries, made at room start: 4 + 5 + eight rings of 3.
      {"ring cherries", objCherryNotDestroyOutsideRoom::kIndex, 33},
  };
  for (const auto& k : kinds) EXPECT_EQ(instance_number(k.index), k.count) << k.name;
  with<objStarStage6Tower>([](objStarStage6Tower& t) { EXPECT_EQ(t.image_xscale, 2) << t.x << "," << t.y; });
  int highTrap = 0, fleeting = 0;
  with<objTallimorPipe>([&](objTallimorPipe& p) { highTrap += p.startrap == 10 && p.mask_index == sprNone; });
  with<objPasteloftSave>([&](objPasteloftSave& s) { fleeting += s.starStage6Destroy == 1 && s.x == 1808 && s.y == 5024; });
  EXPECT_EQ(highTrap, 1);
  // Each launch spike with settings is spent by one bullet; the plain ones are not.
  int spent = 0;
  for (int kind : {objPLBUp::kIndex, objPLBLeft::kIndex, objPLBRight::kIndex, objPLBDownBig::kIndex}) {
    with(kind, [&](Instance& i) { spent += static_cast<PastelLaunchSpike&>(i).destroy == 1; });
  }
  with<objPastelBlueDown>([&](objPastelBlueDown& i) { spent += i.destroy == 1; });
  with<objPastelBlueRight>([&](objPastelBlueRight& i) { spent += i.destroy == 1; });
  with<objPastelBlueUp>([&](objPastelBlueUp& i) { spent += i.destroy == 1 && i.waterXScale == 2; });
  EXPECT_EQ(spent, 4 + 1 + 1 + 1 + 1 + 1 + 1);
  int pastelCherries = 0, shiny = 0;
  double drop = 0;
  with<objCherry>([&](objCherry& c) {
    pastelCherries += c.object_index == objCherry::kIndex && c.sprite_index == sprDarodidedUruriv;
  });
  with<objBlock>([&](objBlock& b) { shiny += b.sprite_index == sprTallimorShinyBlock && b.visible; });
  with<obj_dorvimma_block>([&](obj_dorvimma_block& b) { drop += b.yo; });
  EXPECT_EQ(pastelCherries, 5);
  EXPECT_EQ(shiny, 4);
  EXPECT_EQ(drop, 128 + 460);
  EXPECT_EQ(fleeting, 1);
  auto* star = first<objMirvoCrystalStar>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->starNum, 5);
  // The Kid starts inside an index-1 trigger, so the first step bounds the view to area 1.
  fx::step(2);
  auto* cam = first<objStarCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->index, 1);
  EXPECT_GE(view_xview[0], 992);
  EXPECT_LE(view_xview[0] + 800, 3008);
  EXPECT_GE(view_yview[0], 6240);
  EXPECT_LE(view_yview[0] + 608, 6848);
}

// The column's lift carries a Kid who jumps into it from the floor up past the
// landing's edge (nothing solid left in its way), and the calm thwomps stay put.
TEST_F(StarRoom6, ColumnLiftRaisesTheKidToTheLandingAndThwompsStayCalm) {
  roomtable::enterRoom(room_get_index("rStarLevel6"));  // the game's controller first: the room places a copy
  global.debugNoDeath = 1;
  stageshots::holdKid(1136, 6580, 1);
  double top = 1e9;
  for (int i = 0; i < 260; ++i) {
    fx::step();
    if (auto* k = first<objPlayer>()) top = std::min(top, k->y);
  }
  EXPECT_LT(top + 8, 6016);  // his feet clear the field's top, beside the landing at 5984
  instance_activate_all();
  int moved = 0;
  with<objTallimorThwomp>([&](objTallimorThwomp& t) { moved += t.x != t.xstart || t.y != t.ystart || t.image_index != 0; });
  EXPECT_EQ(moved, 0);
}

// The band's save point lasts until the Kid first changes size over the band;
// the king over the band drops its card block, which then climbs back slowly.
TEST_F(StarRoom6, SizeChangerTakesTheBandSaveAndTheKingDropsTheCards) {
  roomtable::enterRoom(room_get_index("rStarLevel6"));  // the game's controller first: the room places a copy
  global.debugNoDeath = 1;
  auto fleeting = [] {
    int n = 0;
    with<objPasteloftSave>([&](objPasteloftSave& s) { n += s.starStage6Destroy == 1; });
    return n;
  };
  instance_activate_all();
  EXPECT_EQ(fleeting(), 1);
  stageshots::holdKid(1840, 5020, 40);  // in the band's trigger, so the view and its culling follow
  stageshots::holdKid(1872, 4928, 3);
  instance_activate_all();
  EXPECT_EQ(fleeting(), 0);
  EXPECT_EQ(instance_number<objPasteloftDotkidChanger>(), 1);
  // On the king for 60 steps: t reaches 1 and the band's block hangs 460 lower;
  // off it, the block is a tenth of the way back after 100 steps.
  auto bandDrop = [] {
    instance_activate_all();
    double d = -1;
    with<obj_dorvimma_block>([&](obj_dorvimma_block& b) {
      if (b.ystart == 4736) d = b.y - b.ystart;
    });
    return d;
  };
  stageshots::holdKid(2080, 4925, 60);
  EXPECT_NEAR(bandDrop(), 460, 1e-6);
  stageshots::holdKid(1840, 5020, 100);
  EXPECT_NEAR(bandDrop(), 460 * 0.9, 3);
}

class StarRoom6Shots : public stageshots::ShotTest {};

// Each camera area drawn with the Kid held in one of its triggers: the view
// settles inside the area and the screen shows the level, not an empty sky.
TEST_F(StarRoom6Shots, EveryAreaDrawsItsScreen) {
  if (skip_) GTEST_SKIP() << "no display";
  roomtable::enterRoom(room_get_index("rStarLevel6"));  // the game's controller first: the room places a copy
  global.debugNoDeath = 1;  // held in place, the Kid would die to the towers' shots
  struct Spot {
    const char* name;
    double x, y, index;
  };
  const Spot spots[] = {{"a1", 2864, 6528, 1},    {"a2", 1392, 5950, 2},    {"a2lift", 1136, 6200, 2},    {"a3", 1840, 5020, 3},
                        {"a20", 2896, 4960, 20},  {"a4", 4208, 4048, 4},    {"a5", 4208, 3440, 5},
                        {"a6", 3664, 3870, 6},    {"a7", 4752, 3870, 7},    {"a8", 4176, 2224, 8},
                        {"a9", 4576, 1984, 9}};
  for (const Spot& s : spots) {
    stageshots::holdKid(s.x, s.y, 60);
    auto* cam = first<objStarCamera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->index, s.index) << s.name;
    auto img = shoot(std::string("star_level6_") + s.name);
    ASSERT_GT(img.w, 0) << s.name;
    uint32_t sky = img.px[0];
    int differ = 0;
    for (uint32_t p : img.px) {
      int d = std::abs(int(p & 255) - int(sky & 255)) + std::abs(int((p >> 8) & 255) - int((sky >> 8) & 255)) +
              std::abs(int((p >> 16) & 255) - int((sky >> 16) & 255));
      differ += d > 60;
    }
    EXPECT_GT(differ, 800 * 608 / 20) << s.name;
  }
}

}  // namespace
