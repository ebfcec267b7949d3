// The star stage rooms as entered: a start or a restart at any save selects
// that save's camera area at once, the world controller's save swap, and the
// first room's start drawn in the star look.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/objWorld.h"
#include "game_fixture.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "gimmicks/hazard_sheep.h"
#include "stages/doxenulvy/killers.h"
#include "gimmicks/objBetterBlock.h"
#include "star/level3/boats.h"
#include "stages/osvik/save.h"
#include "stages/vopp/saves.h"
#include "stages/wexa/flow.h"
#include "star/camera.h"
#include "star/shadow_spikes.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_stars.h"
#include "star/globals_star.h"
#include "star/free_roam_eye.h"
#include "stages/bunto/rainbow_shot.h"
#include "tests/stages/room_table.h"
#include "tests/stages/stage_shots.h"

using namespace engine;

namespace {

class StarRooms : public gamefx::GameTest {
 protected:
  StarRooms() : gamefx::GameTest("star_rooms") {}
  void enter(const std::string& name) {
    int r = room_get_index(name);
    ASSERT_GE(r, 0) << name;
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(r));
  }
};

bool inside(const Instance& box, double px, double py) {
  return px >= box.bbox_left() && px < box.bbox_right() + 1 && py >= box.bbox_top() && py < box.bbox_bottom() + 1;
}

// The index of the camera area holding the point, or -1.
double areaAt(double px, double py) {
  double found = -1;
  with<objStarCameraArea>([&](objStarCameraArea& a) {
    if (inside(a, px, py)) found = a.index;
  });
  return found;
}

// The Kid as he appears at the start or at a save (17 right of and 23 below
// its corner) touches a trigger of the area he is in, so a restart picks it.
TEST_F(StarRooms, EverySaveAndTheStartLieInATriggerOfTheirOwnArea) {
  for (const char* name : {"rStarLevel1", "rStarLevel2", "rStarLevel3", "rStarLevel4", "rStarLevel5"}) {
    enter(name);
    instance_activate_all();  // the camera's culling keeps far ones asleep
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << name;
    std::vector<std::pair<double, double>> points;
    with<objPlayerStart>([&](Instance& s) { points.push_back({s.x + 17, s.y + 23}); });
    with<objSave>([&](Instance& s) { points.push_back({s.x + 17, s.y + 23}); });
    // The fourth and fifth rooms save only at borrowed save points: the Kid stands at their middle.
    for (int kind : {objOsvik_Save::kIndex, objVopp_Save::kIndex, objWexa_Save::kIndex})
      with(kind, [&](Instance& s) { points.push_back({(s.bbox_left() + s.bbox_right()) / 2, (s.bbox_top() + s.bbox_bottom()) / 2}); });
    ASSERT_GE(points.size(), 2u) << name;
    for (auto [px, py] : points) {
      double area = areaAt(px, py);
      EXPECT_GE(area, 1) << name << ": (" << px << ", " << py << ") lies in no camera area";
      bool covered = false;
      for (Instance* t : instance_place_list(*kid, px, py, objStarCameraTrigger::kIndex))
        covered = covered || static_cast<objStarCameraTrigger*>(t)->index == area;
      EXPECT_TRUE(covered) << name << ": a Kid at (" << px << ", " << py << ") touches no trigger of area " << area;
    }
  }
}

// Neon Relay's gallery: with his jumps spent at the mouth, the Kid needs a
// footing clear of the munchers between the switch columns and past the far
// one, or the gallery cannot be crossed.
TEST_F(StarRooms, TheGalleryHasFootingBetweenItsLaserColumns) {
  for (double px : {880.0, 970.0}) {
    enter("rStarLevel3");
    instance_activate_all();
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    kid->x = px;
    kid->y = 560;
    fx::step(60);
    kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << "the Kid dropped at x " << px << " died";
    EXPECT_LT(kid->y, 600) << "the Kid dropped at x " << px << " fell to the munchers";
  }
}

// The first room keeps its old save points; every blocker becomes the newer one.
TEST_F(StarRooms, TheWorldSwapsBlockersButKeepsTheFirstRoomsSaves) {
  enter("rStarLevel1");
  int saves = instance_number<objSave>(), blockers = instance_number<objSaveBlocker>();
  ASSERT_GT(saves, 0);
  ASSERT_GT(blockers, 0);
  instance_create<objWorld>(0, 0);
  room_restart();
  fx::step(2);
  instance_activate_all();  // the camera's culling keeps far ones asleep
  EXPECT_EQ(instance_number<objSave>(), saves);
  EXPECT_EQ(instance_number<objSaveBlocker>(), 0);
  EXPECT_EQ(instance_number<objSaveBlocker_new>(), blockers);
}

// Shattered Skyline's wiring as the Kid meets it in area 2: each trigger letter
// shoots up only its own floor spike; the flagged small-Kid swap takes away
// only the save below it, the unflagged one nothing. The camera's culling is
// off, so what the Kid is put beside is awake.
TEST_F(StarRooms, TheFirstRoomsLettersAndSwapsActOnlyOnTheirOwn) {
  auto wake = [] {
    instance_activate_all();
    if (auto* cam = first<objStarCamera>()) cam->disable_objects = 0;
  };
  struct Letter {
    double x, y, spikeX;
  };
  for (const Letter& t : {Letter{4272, 864, 3712}, Letter{3592, 1088, 3744}, Letter{3656, 1056, 3776}}) {
    enter("rStarLevel1");
    wake();
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    kid->x = t.x + 16;
    kid->y = t.y + 8;
    fx::step(6);
    instance_activate_all();
    with<objMirvoShadowSpikeU>([&](objMirvoShadowSpikeU& s) {
      if (s.xstart < 3700 || s.xstart > 3800 || s.ystart != 848) return;
      if (s.xstart == t.spikeX)
        EXPECT_LT(s.y, 848) << "the letter at " << t.x << " left its spike down";
      else
        EXPECT_EQ(s.y, 848) << "the letter at " << t.x << " released the spike at " << s.xstart;
    });
  }
  struct Swap {
    double x, y;
    int savesLeft;
  };
  for (const Swap& w : {Swap{3824, 840, 10}, Swap{3920, 1552, 11}}) {
    enter("rStarLevel1");
    wake();
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr);
    ASSERT_EQ(instance_number<objSave>(), 11);
    kid->x = w.x;
    kid->y = w.y;
    fx::step(1);
    instance_activate_all();
    EXPECT_EQ(instance_number<objSave>(), w.savesLeft) << "the swap at " << w.x;
    bool flaggedLeft = false;
    with<objSave>([&](objSave& s) { flaggedLeft = flaggedLeft || (s.x == 3984 && s.y == 976); });
    EXPECT_EQ(flaggedLeft, w.savesLeft == 11) << "the swap at " << w.x;
  }
}

// The second room holds its instances by kind as laid out: a kind that loses
// or gains placements changes the stage.
using roomtable::expectCounts;

// Every placement of the room, of whatever kind.
int placements(const char* room) {
  const RoomDef* def = room_def(room_get_index(room));
  return def ? static_cast<int>(def->instances.size()) : -1;
}

TEST_F(StarRooms, TheFirstThreeRoomsHoldTheirCountsByKind) {
  expectCounts("rStarLevel1", {
      {"objMirvoBlockWithShadow", 199}, {"objMirvoShadowSpikeU", 151}, {"objMirvoShadowSpikeD", 73},
      {"objMirvoShadowSpikeL", 25},     {"objMirvoShadowSpikeR", 25},  {"objLaserOnH", 99},
      {"objLaserOffH", 60},             {"objLaserOnV", 14},           {"objLaserOffV", 2},
      {"objLaserSwitch", 5},            {"nuldrapobjToggleBlockEmpty", 27}, {"nuldrapobjToggleBlockFull", 20},
      {"objKillerBlock", 23},           {"objBetterBlockHammerBrosBlock", 18}, {"objStarCameraTrigger", 13},
      {"objStarCameraArea", 4},         {"objStarCamera", 1},          {"objTobbBlueJ", 11},
      {"objTobbBlueT", 3},              {"objSave", 11},               {"objSaveBlocker", 8},
      {"objSaw", 6},                    {"objVCoinA", 5},              {"objVCoinB", 2},
      {"objFlipBlockDown", 3},          {"objFlipBlockUp", 2},         {"objDotkidSwap", 3},
      {"objGlentReverseControlsField", 3}, {"objGlentFlipGravityField", 1}, {"objBlock", 2},
      {"objSingleJumpStar", 1},         {"objDoubleJumpStar", 1},      {"objTripleJumpStar", 1},
      {"objSheepBlockG", 1},            {"objSheepSpikeG", 1},         {"objBetterBlockExpandCtrl", 1},
      {"objWalljumpL", 1},              {"objJumpRefresher", 1},       {"objCherry", 1},
      {"objPastelBlueUp", 1},           {"objPlim_DotkidTrigger", 1},  {"objCoolBlockPleaseIgnore", 1},
      {"objMirvoStarStageBG", 1},       {"objMirvoObstacleRenderer", 1}, {"objPlayMusic", 1},
      {"objPlayerStart", 1},            {"objMirvoCrystalStar", 1},    {"objWarpStageClear", 1},
  });
  EXPECT_EQ(placements("rStarLevel1"), 837);
  expectCounts("rStarLevel2", {
      {"objMirvoBlockWithShadow", 76}, {"objMirvoShadowSpikeU", 59}, {"objMirvoShadowSpikeD", 65},
      {"objMirvoShadowSpikeL", 35},    {"objMirvoShadowSpikeR", 29}, {"objGesk_SpikeNo", 63},
      {"objGubbCherry1", 29},          {"objStarTakeAwayGrapple", 16}, {"objStarCameraTrigger", 12},
      {"objKillerBlock", 10},          {"objSheepBlockY", 9},        {"objSheepBlockR", 9},
      {"objSheepBlockG", 6},           {"objSheepBlockB", 3},        {"objSheepSpikeY", 4},
      {"objSaveBlocker", 8},           {"objJumpRefresher", 8},      {"Obj_WimboSwitch", 7},
      {"Obj_WimboSwitch2", 1},         {"objStarCameraArea", 6},     {"objSave", 6},
      {"objBoosterBlock", 6},          {"objYoshiGrapplingHook", 5}, {"objStarInfinity", 5},
      {"objStarDestroyer", 5},         {"objSpikeSwitch", 5},        {"objPlatformFallGubb", 5},
      {"objPlatformRiseGubb", 3},      {"objDoubleJumpStar", 5},     {"objSingleJumpStar", 2},
      {"objJumpSpike_UpOut", 4},       {"objJumpSpike_RightIn", 3},  {"objJumpSpike_DownIn", 2},
      {"objJumpSpike_UpIn", 1},        {"objJumpSpike_RightOut", 1}, {"objJumpSpike_LeftIn", 1},
      {"objJumpSpikeDownOut", 1},      {"objGUKSawBlade", 3},        {"objGUKMovingBlockH", 1},
      {"objGUKConveryor", 1},          {"objDravelSign", 3},         {"objStarGiveGrapple", 3},
      {"objPastelBlueRight", 3},       {"objPastelBlueUp", 1},       {"Obj_WimboSpikeUp", 2},
      {"Obj_WimboSpikeUp2", 3},        {"Obj_WimboSpikeDown", 1},    {"Obj_WimboSpikeDown2", 2},
      {"Obj_WimboSpikeLeft", 1},       {"Obj_WimboSpikeLeft2", 2},   {"Obj_WimboSpikeRight", 1},
      {"Obj_WimboSpikeRight2", 2},     {"Obj_WimboBlockUp", 1},      {"Obj_WimboBlockLeft", 1},
      {"objMirvoAlwaysActiveBlock", 2}, {"objMirvoFreeRoamEye", 2},  {"objDotkidSwap", 2},
      {"objSaw", 2},                   {"objVCoinA", 1},             {"objVCoinB", 1},
      {"objYoshiCircle", 1},           {"objStarCherryRain", 1},     {"objMirvoCrystalStar", 1},
      {"objWarpStageClear", 1},        {"objPlayerStart", 1},        {"objStarCamera", 1},
      {"objMirvoStarStageBG", 1},      {"objMirvoObstacleRenderer", 1}, {"objMirvoPlayMusicWithIntro", 1},
      {"objGribInstaYoshiMurder", 7},
  });
  expectCounts("rStarLevel3", {
      {"objLowGravityField", 151},   {"objMirvoShadowSpikeU", 66},  {"objMirvoShadowSpikeD", 65},
      {"objMirvoShadowSpikeL", 5},    {"objMirvoShadowSpikeR", 3},   {"objMirvoBlockWithShadow", 62},
      {"objDoxen_KillSlope", 42},     {"objDoxen_Cherry", 22},       {"objHighSpeedField", 20},
      {"objRuvoBlocked", 16},         {"objStarStageMuncher", 15},   {"objMabbockCage", 14},
      {"objMabbockKey", 4},           {"objSaveBlocker", 13},        {"objStarCameraTrigger", 11},
      {"objLaserOffV", 10},           {"objLaserOnV", 5},            {"objLaserOnH", 2},
      {"objLaserSwitch", 2},          {"objLowSpeedField", 10},      {"objJumpRefresher", 8},
      {"objKillerBlock", 8},          {"objStarCameraArea", 7},      {"objMovingPlatform", 6},
      {"objSave", 5},                 {"objDoxen_Save", 2},          {"objColoredWarp", 4},
      {"objSheepSpikeR", 4},          {"objSheepSpikeG", 4},         {"objSheepBlockR", 1},
      {"objSheepBlockG", 1},          {"objDoxen_ShaderWater", 3},   {"objStarGiveShadow", 3},
      {"objSingleJumpStar", 3},       {"objTripleJumpStar", 2},      {"objCherryBounce", 2},
      {"objDoxen_WaterTrigger", 2},   {"objStarSetWaterLevel", 2},   {"objStarBoatDiamod", 2},
      {"objStarStage3Boat", 2},       {"objStarYuyuko", 2},          {"objBrumoltSpikeUp", 2},
      {"objBrumoltSpikeDown", 2},     {"objBrumoltTrigger2", 2},     {"objBrumoltDiamond", 1},
      {"objStarYuyukoState0", 1},     {"objMirvoCrystalStar", 1},    {"objWalljumpR", 1},
      {"objPlayMusic", 1},            {"objMirvoStarStageBG", 1},    {"objMirvoObstacleRenderer", 1},
      {"objTobbShootIndicator", 1},   {"objSidewaysPlatform", 1},    {"objWarpStageClear", 1},
      {"objPlayerStart", 1},          {"objStarCamera", 1},          {"objDoxen_WaterLevel", 1},
      {"objDoxen_BreathHandler", 1},  {"objDoxen_WaterShaderHandler", 1}, {"objDoxen_WaterMarker", 1},
      {"objTrelkShadowTrail", 1},
  });
  EXPECT_EQ(placements("rStarLevel2"), 572);
  EXPECT_EQ(placements("rStarLevel3"), 634);
}

// The third room's path cherries: the four of the pool circle their rectangle
// evenly spaced from the first step, none at its placed spot; the three by the
// exit are gone at once.
TEST_F(StarRooms, TheThirdRoomsPathCherriesCircleOrVanish) {
  enter("rStarLevel3");
  fx::step(1);
  instance_activate_all();
  int onPath = 0, total = 0;
  std::vector<double> positions;
  with<objDoxen_Cherry>([&](objDoxen_Cherry& c) {
    ++total;
    if (c.path_index >= 0) {
      ++onPath;
      positions.push_back(c.path_position);
      bool onEdge = (c.x == 1600 || c.x == 1696 || c.y == 800 || c.y == 960);
      EXPECT_TRUE(onEdge) << c.x << ", " << c.y;
      EXPECT_FALSE(c.y == 864) << c.x;
    }
  });
  EXPECT_EQ(total, 19);
  ASSERT_EQ(onPath, 4);
  std::sort(positions.begin(), positions.end());
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_NEAR(positions[i] - positions[i - 1], 0.25, 0.01);
}

// The third room's low-gravity fields all show the frame of the stages' clock,
// whatever step their own animation has reached.
TEST_F(StarRooms, TheThirdRoomsLowGravityFieldsFollowTheStarClock) {
  enter("rStarLevel3");
  fx::step(3);
  int fields = 0;  // those awake in the camera's area
  with<objLowGravityField>([&](objLowGravityField& f) {
    ++fields;
    // Set in the step from the clock (which the camera raises later in the
    // step), then moved on by the image speed.
    EXPECT_NEAR(f.image_index, (globalStar.gravAnimT - 1) * 0.3 + 0.3, 1e-9);
  });
  EXPECT_GT(fields, 0);
  EXPECT_GT(globalStar.gravAnimT, 0);
}

// Entering the second room: the Kid the start makes stands in area 1, whose
// bounds clamp the view at once (top 1024, left 4784); the red sheep are one
// group however far apart they stand.
TEST_F(StarRooms, TheSecondRoomStartsInAreaOneAndItsRedSheepFallTogether) {
  enter("rStarLevel2");
  fx::step(2);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->x, 5441);
  EXPECT_NEAR(kid->y, 1319, 1);
  EXPECT_EQ(view_yview[0], 1024);
  EXPECT_EQ(view_xview[0], 4784);
  instance_activate_all();  // the camera's culling keeps far ones asleep
  int red = 0;
  double group = -1;
  bool oneGroup = true;
  with<objSheepBlockR>([&](objSheepBlockR& s) {
    ++red;
    if (group < 0) group = s.xp;
    oneGroup = oneGroup && s.xp == group && s.yp == group;
  });
  EXPECT_EQ(red, 9);
  EXPECT_TRUE(oneGroup);
}

// The final stage's camera serves two hub floors too: one each, the
// minigame floor's with culling off.
TEST_F(StarRooms, TheHubFloorsEachHoldOneTwinCamera) {
  const std::pair<const char*, double> floors[] = {{"rStarFloor", 1}, {"rMinigameFloor", 0}};
  for (auto [name, culling] : floors) {
    enter(name);
    fx::step(1);
    instance_activate_all();
    EXPECT_EQ(instance_number<objMirvoStarStageCam>(), 1) << name;
    if (auto* cam = first<objMirvoStarStageCam>()) {
      EXPECT_EQ(cam->disable_objects, culling) << name;
    }
  }
}

class StarRoomShots : public stageshots::ShotTest {};

// The start of the first room: the shaded sky, the outlined textured ledge
// the Kid stands on, and its shadow on the sky just below it.
TEST_F(StarRoomShots, FirstRoomStartsInTheStarLook) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel1")));
  fx::step(3);
  auto img = shoot("star_level1_start");
  ASSERT_GT(img.w, 0);
  // The view rests on area 1's top edge: the start ledge's top is at 256.
  ASSERT_EQ(view_yview[0], 144);
  ASSERT_EQ(view_xview[0], 0);
  const int top = 256 - 144, bottom = 320 - 144;
  auto outline = [](int r, int g, int b) { return std::abs(r - 20) < 6 && std::abs(g - 24) < 6 && std::abs(b - 46) < 6; };
  EXPECT_GT(count(img, 40, top, 360, top + 2, outline), 400);
  // The ledge's body is textured: several shades, none of them the sky's.
  int body = count(img, 40, top + 6, 360, bottom - 6, [](int r, int g, int b) { return b > 150 && r > 60 && g > 80; });
  EXPECT_GT(body, 10000);
  // Below the ledge its shadow darkens the sky compared with the sky farther down.
  auto lum = [&](int x, int y) {
    uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
    return int(p & 255) + int((p >> 8) & 255) + int((p >> 16) & 255);
  };
  int shadowed = 0;
  for (int x = 60; x < 500; ++x) shadowed += lum(x, bottom + 1) < lum(x, bottom + 8) * 0.9;
  EXPECT_GT(shadowed, 200);
  // The sky is no flat fill.
  EXPECT_GT(count(img, 0, 200, 800, 600, [](int r, int g, int b) { return b > r + 40; }), 50000);
}

}  // namespace

namespace {

// The third room's first boat section once its diamond is shot: the view rests
// on area 2 over the boat, and the attacker's rings of shots fan out over the
// sky in the star look.
TEST_F(StarRoomShots, ThirdRoomsFirstBoatSailsUnderItsAttackersRing) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel3")));
  // The game start's moving-block controller, which lets the boat carry him.
  if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  fx::step(2);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  // On the boat's save, inside its camera trigger.
  kid->x = 2736;
  kid->y = 1480;
  fx::step(40);
  instance_activate_all();
  auto* diamond = first<objStarBoatDiamod>();
  ASSERT_NE(diamond, nullptr);
  instance_create<objBullet>(diamond->x + 16, diamond->y + 16)->hspeed = 0;
  fx::step(50);
  EXPECT_NEAR(kid->x, 2800, 1) << "the boat carries the Kid";
  ASSERT_NEAR(view_yview[0], 992, 1);
  ASSERT_NEAR(view_xview[0], 2656, 1);
  int shots = 0;
  with<objBunto_RainbowShot>([&](objBunto_RainbowShot& s) {
    shots += s.x > view_xview[0] && s.x < view_xview[0] + 800 && s.y > view_yview[0] && s.y < view_yview[0] + 608;
  });
  ASSERT_GE(shots, 10);  // a ring at least
  auto img = shoot("star_level3_boat_ring");
  ASSERT_GT(img.w, 0);
  // The orange glows of the shots against the violet sky and blocks, some 60 pixels a shot.
  auto orange = [](int r, int g, int b) { return r > 190 && g > 110 && g < 210 && b > 70 && b < 165 && r - b > 70; };
  EXPECT_GT(count(img, 0, 0, 800, 608, orange), shots * 40);
  // The boat's brown deck under him, carried 64 px right of its mooring.
  auto brown = [](int r, int g, int b) { return r > 110 && r < 200 && g > 60 && g < 140 && b < 90 && r > g + 25; };
  EXPECT_GT(count(img, 80, 520, 210, 560, brown), 800);
  EXPECT_LT(count(img, 0, 520, 80, 560, brown), 50);
}

// The second room's free roam: up at the eye freezes the Kid and raises the
// dark bars over all four edges of the picture, with the sky still between.
TEST_F(StarRoomShots, SecondRoomsFreeRoamRaisesItsBars) {
  if (skip_) GTEST_SKIP() << "no display";
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(room_get_index("rStarLevel2")));
  fx::step(2);
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  kid->x = 3184;  // under the eye by the length sign, on its ledge
  kid->y = 1410;
  instance_activate_all();  // the ledge was culled far from the start
  fx::step(20);
  keyboard_key_press(global.upButton[0]);
  fx::step();
  keyboard_key_release(global.upButton[0]);
  auto* cam = first<objStarCamera>();
  ASSERT_NE(cam, nullptr);
  ASSERT_EQ(cam->free_roam, 1);
  ASSERT_EQ(kid->frozen, 1);
  fx::step(45);  // the bars' rise is 40 steps
  auto img = shoot("star_level2_free_roam");
  ASSERT_GT(img.w, 0);
  auto bar = [](int r, int g, int b) { return std::abs(r - 20) < 8 && std::abs(g - 24) < 8 && std::abs(b - 46) < 8; };
  const int band = 44 * 800;
  EXPECT_GT(count(img, 0, 0, 800, 44, bar), band * 9 / 10) << "top bar";
  EXPECT_GT(count(img, 0, 564, 800, 608, bar), band * 9 / 10) << "bottom bar";
  EXPECT_GT(count(img, 0, 0, 44, 608, bar), 44 * 608 * 9 / 10) << "left bar";
  EXPECT_GT(count(img, 756, 0, 800, 608, bar), 44 * 608 * 9 / 10) << "right bar";
  EXPECT_LT(count(img, 100, 100, 700, 500, bar), 600 * 400 / 4) << "the room shows between them";
}

}  // namespace
