// Gravity platforms and zero-gravity fields, in a tiny room with one floor.
#include <gtest/gtest.h>

#include <map>

#include "assets/ids/player.h"
#include "assets/ids/pulko.h"
#include "engine/gfx/internal.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/gravity.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class PulkoGravity : public hz::Test {};

enum class Marker { Up, Down };

struct JumpCase {
  const char* name;
  double grav;
  Marker platform;
  bool onGround;
  double djump;
  double gravAfter;
  double vMin, vMax;  // the Kid's vspeed after the jump's step
};

// Floor top at y 320: the Kid stands at y 311 with normal gravity.
void floorRoom(Marker m) {
  hz::start([m](RoomDef& d) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 320);
    d.place<objPulkoGravityPlatformManager>(0, 0);
    if (m == Marker::Up)
      d.place<objPulkoGravityPlatformUp>(256, 160).yscale = 5;
    else
      d.place<objPulkoGravityPlatformDown>(256, 160).yscale = 5;
  });
}

TEST_F(PulkoGravity, JumpInsideAMatchingPlatformFlipsGravity) {
  const JumpCase cases[] = {
      // From the ground the flip leaves him at rest: only the new gravity's first pull.
      {"ground, up platform", 1, Marker::Up, true, 1, -1, -0.41, -0.39},
      // From the air a full jump the new way up (down the screen).
      {"air, up platform", 1, Marker::Up, false, 1, -1, 8.5 - 0.41, 8.5 - 0.39},
      // The air jump spent: the platform gives it back, so he still jumps and flips.
      {"air, spent jump", 1, Marker::Up, false, 0, -1, 8.5 - 0.41, 8.5 - 0.39},
      // The wrong gravity for the platform: an ordinary air jump.
      {"air, down platform, normal gravity", 1, Marker::Down, false, 1, 1, -7 + 0.39, -7 + 0.41},
      {"air, spent jump, down platform", 1, Marker::Down, false, 0, 1, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    floorRoom(c.platform);
    global.grav = c.grav;
    auto* k = hz::make<objPlayer>(272, c.onGround ? 311 : 250);
    fx::step();
    k->djump = c.djump;
    k->vspeed = c.onGround ? 0 : 1;
    hz::tap(global.jumpButton[0]);
    EXPECT_EQ(global.grav, c.gravAfter);
    EXPECT_GE(k->vspeed, c.vMin);
    EXPECT_LE(k->vspeed, c.vMax);
    EXPECT_EQ(k->gravity, 0.4 * global.grav);
  }
}

TEST_F(PulkoGravity, DownPlatformFlipsBackWhileFlipped) {
  floorRoom(Marker::Down);
  global.grav = -1;
  auto* k = hz::make<objPlayer>(272, 250);
  k->mask_index = sprPlayerMaskFlip;
  fx::step();
  k->djump = 0;
  hz::tap(global.jumpButton[0]);
  EXPECT_EQ(global.grav, 1);
  EXPECT_NEAR(k->vspeed, -8.5 + 0.4, 1e-9);
}

TEST_F(PulkoGravity, ZeroGravityHoldsTheSpeedUnlessAnElevatorBlockIsTouched) {
  for (bool elevator : {false, true}) {
    SCOPED_TRACE(elevator ? "with elevator block" : "plain field");
    hz::start([elevator](RoomDef& d) {
      d.place<objPulkoGravityPlatformManager>(0, 0);
      auto& z = d.place<objPulkoZeroGravity>(128, 0);
      z.xscale = 8;
      z.yscale = 19;
      if (elevator) d.place<objElevatorBlockDown>(256, 0).yscale = 19;
    });
    auto* k = hz::make<objPlayer>(272, 100);
    k->vspeed = 2;
    fx::step(10);
    EXPECT_EQ(k->gravity, 0);
    if (!elevator) {
      EXPECT_EQ(k->vspeed, 2);
      EXPECT_NEAR(k->y, 120, 1e-9);
    }
  }
}

TEST_F(PulkoGravity, LeavingAFieldRestoresGravityAndRiseBlocksLift) {
  hz::start([](RoomDef& d) {
    d.place<objPulkoGravityPlatformManager>(0, 0);
    d.place<objPulkoRise>(256, 0).yscale = 19;
  });
  auto* k = hz::make<objPlayer>(272, 400);
  k->gravity = 0;
  k->vspeed = 0;
  fx::step();
  EXPECT_EQ(k->gravity, 0.4);
  EXPECT_NEAR(k->vspeed, 0.4 - 0.71, 1e-9);
}

TEST_F(PulkoGravity, PlacedLargePlatformsTakeTheLargeSpriteAtHalfScale) {
  hz::start([](RoomDef& d) {
    d.place<objPulkoGravityPlatformUp>(0, 0).xscale = 2;
    d.place<objPulkoGravityPlatformDown>(64, 0);
  });
  auto* up = first<objPulkoGravityPlatformUp>();
  auto* down = first<objPulkoGravityPlatformDown>();
  EXPECT_EQ(up->sprite_index, sprPulkoGravityPlatformUpx2);
  EXPECT_EQ(up->image_xscale, 1);
  EXPECT_EQ(up->image_yscale, 0.5);
  EXPECT_EQ(down->sprite_index, sprPulkoGravityPlatformDown);
}

TEST(PulkoGravityLook, TheMazeLineIsDrawnAsAMaze) {
  // A 384-px line the Kid must see is a maze: walls on corridors, never one flat panel.
  engine::gfx::Image img = engine::gfx::make_sprite_placeholder(sprPulkoGravMaze);
  ASSERT_EQ(img.w, 384);
  std::map<uint32_t, int> seen;
  for (int y = 0; y < 160; ++y)
    for (int x = 32; x < 352; ++x) ++seen[img.px[static_cast<size_t>(y * img.w + x)]];
  int most = 0;
  for (auto& [c, n] : seen) most = std::max(most, n);
  EXPECT_GE(seen.size(), 2u);
  EXPECT_LT(most, 160 * 320 * 9 / 10);
  EXPECT_GT(most, 160 * 320 / 2) << "the corridors are the most of it";
}

}  // namespace
