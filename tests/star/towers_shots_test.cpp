// A cluster of the sixth star level's towers drawn for real: the range rings
// turn red with the Kid inside, the aiming kinds draw their sights to him, and
// their shots fly.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "star/camera.h"
#include "star/renderer.h"
#include "star/room_kit.h"
#include "star/level6/towers.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class StarTowerShots : public stageshots::ShotTest {};

TEST_F(StarTowerShots, ClusterWithRingsSightsAndShots) {
  if (skip_) GTEST_SKIP() << "no display";
  global = Globals{};
  int r = fx::room("rStarTowerShot", [](RoomDef& d) {
    d.width = 800;
    d.height = 608;
    d.views_enabled = true;
    d.views[0].visible = true;
    d.place<objMirvoStarStageBG>(0, 0);
    d.place<objMirvoObstacleRenderer>(0, 0);
    starroom::block(d, 0, 480, 800, 128);
    d.place<objStarStage6Aimer>(272, 464);
    d.place<objStarStage6Blaster>(400, 464);
    d.place<objStarStage6Sprayer>(528, 464);
    d.place<objPlayer>(400, 380);
  });
  ASSERT_TRUE(fx::start(r));
  with<objMirvoBlockWithShadow>([](Instance& b) { b.visible = false; });
  global.grav = 0;
  global.noDeath = 1;  // the shots aim at him; he must stay to be aimed at
  for (int i = 0; i < 58; ++i) {
    auto* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << i;
    kid->frozen = 1;
    kid->x = 400;
    kid->y = 380;
    kid->vspeed = 0;
    fx::step();
  }
  ASSERT_TRUE(instance_exists<objStarStage6Projectile>());
  auto img = shoot("star_tower_cluster");
  ASSERT_GT(img.w, 0);
  // The Aimer's ring (radius 160) is red all round where it crosses the sky.
  int ring = 0;
  for (int a = 20; a < 160; a += 2) {
    int px = static_cast<int>(272 + 160 * std::cos(a * M_PI / 180)), py = static_cast<int>(464 - 160 * std::sin(a * M_PI / 180));
    ring += count(img, px - 1, py - 1, px + 2, py + 2, [](int r, int g, int b) { return r > 90 && r > g * 2 && r > b * 2; }) > 0;
  }
  EXPECT_GT(ring, 60);  // of 70 samples over its upper half
  // A sight runs from the Aimer's turret towards the Kid: reddish pixels on the segment between.
  int sight = 0;
  for (int i = 3; i < 8; ++i) {
    int px = 272 + (400 - 272) * i / 10, py = 451 + (372 - 451) * i / 10;
    sight += count(img, px - 2, py - 2, px + 3, py + 3, [](int r, int g, int b) { return r > g + 60 && r > b + 60; }) > 0;
  }
  EXPECT_GE(sight, 3);
  // Every shot shows on screen where it flies.
  int shots = 0, seen = 0;
  with<objStarStage6Projectile>([&](Instance& s) {
    ++shots;
    int px = static_cast<int>(s.x), py = static_cast<int>(s.y);
    seen += count(img, px - 3, py - 3, px + 4, py + 4, [](int r, int g, int b) { return r > 150 && r > g + 40; }) > 4;
  });
  EXPECT_GT(shots, 0);
  EXPECT_EQ(seen, shots);
}

}  // namespace
