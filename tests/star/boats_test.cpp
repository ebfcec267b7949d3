// The third star stage's boat sections in a small room: the diamond's glide and
// its first-hit effects, the attacker's rings and corner volleys and the
// marker that silences only its own section, and the water-level zone.
#include <gtest/gtest.h>

#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/bunto/rainbow_shot.h"
#include "stages/decorations.h"
#include "stages/doxenulvy/water.h"
#include "star/level3/boats.h"

namespace {

using namespace engine;

// Checks in a small room how an index value ties a diamond, its boat and its attacker into one
// section, and which events reach across sections. The tests place their objects, cause an event
// (a bullet on the diamond, a state set by hand, or a Kid overlapping a zone at (50, 50)) and
// count steps to what follows. The Kid is made only when a zone is to be touched.
class StarBoats : public hz::Test {};

// A bullet held still on the diamond.
void hit(objStarBoatDiamod& d) { instance_create<objBullet>(d.x + 16, d.y + 16)->hspeed = 0; }

TEST_F(StarBoats, DiamondHitGlidesTheBoatAndWakesOnlyItsAttacker) {
  hz::start([](RoomDef& r) {
    r.place<objStarBoatDiamod>(100, 200, [](objStarBoatDiamod& d) { d.index = 1; });
    r.place<objStarStage3Boat>(116, 300, [](objStarStage3Boat& b) { b.index = 1; });
    r.place<objStarStage3Boat>(500, 300, [](objStarStage3Boat& b) { b.index = 2; });
    r.place<objSave>(100, 250);
    r.place<objSave>(164, 250);
    r.place<objTobbShootIndicator>(100, 200);
    r.place<objTobbShootIndicator>(600, 100);
    r.place<objStarYuyuko>(400, 400, [](objStarYuyuko& y) { y.index = 1; });
    r.place<objStarYuyuko>(600, 400, [](objStarYuyuko& y) { y.index = 2; });
  });
  auto* d = first<objStarBoatDiamod>();
  auto boats = instances_of(objStarStage3Boat::kIndex);
  auto yuyukos = instances_of(objStarYuyuko::kIndex);
  hit(*d);
  fx::step();
  EXPECT_EQ(d->xTarget, 164);
  EXPECT_EQ(instance_number<objSave>(), 1);
  EXPECT_EQ(first<objSave>()->x, 164);
  EXPECT_EQ(instance_number<objTobbShootIndicator>(), 0);
  EXPECT_EQ(static_cast<objStarYuyuko*>(yuyukos[0])->state, 1);
  EXPECT_EQ(static_cast<objStarYuyuko*>(yuyukos[1])->state, 0);
  // The glide: seven eighths of the distance left after every step.
  double x = d->x;
  fx::step();
  // An eighth of the rest is covered per step: from 108 it would add 56 / 8 = 7. The boat of the
  // same index keeps its 16 pixels beside the diamond.
  EXPECT_NEAR(d->x, x + (164 - x) * 0.125, 1e-9);
  EXPECT_NEAR(boats[0]->x, d->x + 16, 1e-9);
  EXPECT_EQ(boats[1]->x, 500);
  // A hit while gliding adds 64 more and finds no save at the moving diamond.
  hit(*d);
  fx::step();
  // The 64 go onto the old target and not onto the current x, so no part of the first hop is lost:
  // 164 + 64 = 228.
  EXPECT_EQ(d->xTarget, 228);
  EXPECT_EQ(instance_number<objSave>(), 1);
  // After 80 steps 0.875^80, about 0.00002, of the distance is left, well inside the tolerance of
  // 0.01.
  fx::step(80);
  EXPECT_NEAR(d->x, 228, 0.01);
  EXPECT_EQ(d->image_speed, 0);
}

TEST_F(StarBoats, AttackerFiresByStateAndTheMarkerSilencesItsOwnSection) {
  hz::start([](RoomDef& r) {
    r.place<objStarYuyuko>(300, 400, [](objStarYuyuko& y) { y.index = 1; });
    r.place<objStarYuyuko>(500, 400, [](objStarYuyuko& y) { y.index = 2; });
    r.place<objStarYuyukoState0>(50, 50, [](objStarYuyukoState0& m) { m.index = 1; });
  });
  auto ys = instances_of(objStarYuyuko::kIndex);
  auto* rings = static_cast<objStarYuyuko*>(ys[0]);
  auto* corners = static_cast<objStarYuyuko*>(ys[1]);
  EXPECT_EQ(rings->y, 400 - 306);
  rings->state = 1;
  fx::step();
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 10);
  // The first ring of 10 comes at once; 19 steps later nothing is new and the 20th brings the
  // next, so rings are 20 steps apart.
  fx::step(19);
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 10);
  fx::step();
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 20);
  // Cleared so that the corner volleys count from 0: 2 shots at once, then 2 more 14 steps later.
  with<objBunto_RainbowShot>([](Instance& s) { s.instance_destroy(); });
  rings->state = 0;
  corners->state = 2;
  fx::step();
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 2);
  fx::step(13);
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 2);
  fx::step();
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 4);
  // Corner shots start just outside the view's corners.
  with<objBunto_RainbowShot>([](Instance& s) {
    EXPECT_TRUE(s.xstart == -16 || s.xstart == 816 || s.x < 0 || s.x > 800);
  });
  rings->state = 1;
  auto* kid = hz::make<objPlayer>(60, 60);
  kid->frozen = 1;
  // The Kid now touches the marker, whose index 1 matches rings alone; corners stays in state 2.
  fx::step();
  EXPECT_EQ(rings->state, 0);
  EXPECT_EQ(corners->state, 2);
  EXPECT_EQ(instance_number<objStarYuyukoState0>(), 0);
  EXPECT_EQ(rings->image_xscale, -1);
  // With equal x there is no side to turn to, so the last facing stays.
  kid->x = rings->x;
  fx::step();
  EXPECT_EQ(rings->image_xscale, -1);
}

TEST_F(StarBoats, BoatTriggersSendEveryAttackerToVolleysOrAway) {
  hz::start([](RoomDef& r) {
    r.place<objStarYuyuko>(300, 400, [](objStarYuyuko& y) { y.index = 1; });
    r.place<objStarBoatTrigger2>(50, 50);
  });
  auto* y = first<objStarYuyuko>();
  auto* kid = hz::make<objPlayer>(60, 60);
  kid->frozen = 1;
  double y0 = y->y;
  fx::step();
  EXPECT_EQ(y->state, 3);
  // It sinks at first, then rises ever faster.
  fx::step(60);
  EXPECT_LT(y->y, y0);
  EXPECT_EQ(instance_number<objStarBoatTrigger2>(), 0);
}

TEST_F(StarBoats, WaterLevelZoneSnapsEveryWaterOnce) {
  hz::start([](RoomDef& r) {
    r.place<objDoxen_ShaderWater>(0, 500);
    r.place<objDoxen_ShaderWater>(400, 560);
    r.place<objStarSetWaterLevel>(50, 50, [](objStarSetWaterLevel& z) { z.waterY = 300; });
  });
  auto* kid = hz::make<objPlayer>(60, 60);
  kid->frozen = 1;
  fx::step();
  // Both waters, from 500 and 560, must stand at exactly 300 after a single step, so there is no
  // glide; the zone is then gone and cannot set them again.
  with<objDoxen_ShaderWater>([](Instance& w) { EXPECT_EQ(w.y, 300); });
  EXPECT_EQ(instance_number<objStarSetWaterLevel>(), 0);
}

}  // namespace
