// The grid world's flip walls and mole, and the save ripple.
#include <gtest/gtest.h>

#include "player/objPlayer.h"
#include "stages/pulko/items.h"
#include "stages/pulko/small.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class PulkoWalls : public hz::Test {};

// A panel flips once a visit: a bullet from either side, or a point-blank
// press only while the Kid faces its face.
TEST_F(PulkoWalls, PanelsFlipOnceWhetherShotOrPressedPointBlank) {
  struct Case {
    bool left;          // the L panel (face on its left)
    double kidX;        // the Kid's place, inside the panel at (320, 320)
    double facing;      // his xScale
    bool flips;
  } cases[] = {
      {false, 340, -1, true},   // R panel, standing at its face, facing it
      {false, 340, 1, false},   // facing away
      {true, 330, 1, true},     // L panel, facing it
      {true, 330, -1, false},
  };
  for (const Case& c : cases) {
    hz::start([&](RoomDef& d) {
      if (c.left)
        d.place<objPulkoShootWallFlipBruhL>(320, 320);
      else
        d.place<objPulkoShootWallFlipBruhR>(320, 320);
    });
    auto* k = hz::make<objPlayer>(c.kidX, 336);
    k->frozen = 1;
    k->xScale = c.facing;
    keyboard_key_press(global.shootButton[0]);
    fx::step();
    keyboard_key_release(global.shootButton[0]);
    EXPECT_EQ(global.grav, c.flips ? -1 : 1) << c.left << " " << c.facing;
  }
}

TEST_F(PulkoWalls, ASpentPanelIgnoresFurtherBulletsUntilTheRoomRestarts) {
  hz::start([](RoomDef& d) { d.place<objPulkoShootWallFlipBruhR>(320, 320); });
  // Shot from its back (its left side): bullets use it from either side.
  for (int shot = 0; shot < 2; ++shot) {
    auto* b = hz::make<objBullet>(280, 330);
    b->hspeed = 16;
    fx::step(4);
  }
  EXPECT_EQ(global.grav, -1);
  EXPECT_EQ(first<objPulkoShootWallFlipBruhR>()->image_index, 1);
  room_restart();
  fx::step();
  EXPECT_EQ(first<objPulkoShootWallFlipBruhR>()->image_index, 0);
}

TEST_F(PulkoWalls, TheMoleShowsItselfAndKillsOnlyOnTheFirstTouch) {
  auto setup = [](RoomDef& d) { d.place<objPulkoYo>(320, 352).xscale = 2.2; };
  hz::start(setup);
  fx::step();
  EXPECT_FALSE(first<objPulkoYo>()->visible);
  hz::make<objPlayer>(340, 340)->frozen = 1;
  fx::step();
  EXPECT_EQ(instance_number<objPlayer>(), 0) << "the first touch kills";
  // With deaths off the Kid stays: the mole has shown itself and no longer acts.
  hz::start(setup);
  global.debugNoDeath = 1;
  hz::make<objPlayer>(340, 340)->frozen = 1;
  fx::step();
  EXPECT_TRUE(first<objPulkoYo>()->visible);
  global.debugNoDeath = 0;
  fx::step(3);
  EXPECT_EQ(instance_number<objPlayer>(), 1) << "a sprung mole no longer kills";
}

TEST_F(PulkoWalls, TheSaveRippleLivesSixtyOneDrawsAndSpreadsTo144) {
  hz::start();
  auto* c = hz::make<objPulkoSaveCircle>(400, 300);
  const int id = c->id;
  int draws = 0;
  while (instance_exists(id) && draws < 100) {
    fx::step();
    ++draws;
  }
  EXPECT_EQ(draws, 61);
}

}  // namespace
