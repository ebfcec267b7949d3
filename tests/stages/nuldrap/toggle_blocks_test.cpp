// The ghost rooms' toggle blocks: which shoot presses flip them, and the Kid
// caught inside a block that turns solid.
#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/nuldrap/toggle_blocks.h"

using namespace engine;

namespace {

class NuldrapToggleBlocks : public gamefx::GameTest {
 protected:
  NuldrapToggleBlocks() : GameTest("nuldrap") {}
  // A floor along y 384; one full and one empty toggle block up in the air; the Kid at x 400.
  void start(bool withKid = true) {
    int r = fx::room("rNuldrapTest", [withKid](RoomDef& d) {
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      d.place<nuldrapobjToggleBlockFull>(64, 64);
      d.place<nuldrapobjToggleBlockEmpty>(128, 64);
      if (withKid) d.place<objPlayer>(417, 375);
    });
    ASSERT_TRUE(fx::start(r));
  }
  void shoot() { press(static_cast<int>(global.shootButton[0])); }
  // true when the cell at (64, 64) is full and the one at (128, 64) empty, as placed.
  bool asPlaced() const {
    return instance_position(70, 70, nuldrapobjToggleBlockFull::kIndex) &&
           instance_position(134, 70, nuldrapobjToggleBlockEmpty::kIndex);
  }
  bool swapped() const {
    return instance_position(70, 70, nuldrapobjToggleBlockEmpty::kIndex) &&
           instance_position(134, 70, nuldrapobjToggleBlockFull::kIndex);
  }
};

TEST_F(NuldrapToggleBlocks, PressesFlipOnlyOnceTheBlocksAreReady) {
  // Steps waited before each press, and the layout after it.
  struct Press {
    int wait;
    bool swappedAfter;
  };
  start();
  const Press presses[] = {
      {3, false},  // fourth step of the room
      {0, true},   // fifth: the first that counts
      {2, true},   // three steps after the flip: lost
      {0, true},   // four steps after: still lost
      {0, false},  // five steps after: flips back
  };
  for (const Press& p : presses) {
    fx::step(p.wait);
    shoot();
    EXPECT_EQ(swapped(), p.swappedAfter);
    EXPECT_EQ(asPlaced(), !p.swappedAfter);
    EXPECT_EQ(instance_number<nuldrapobjToggleBlockFull>() + instance_number<nuldrapobjToggleBlockEmpty>(), 2);
  }
  // Holding the key is no press.
  fx::step(10);
  keyboard_key_press(static_cast<int>(global.shootButton[0]));
  fx::step();
  ASSERT_TRUE(asPlaced() || swapped());
  bool before = asPlaced();
  fx::step(10);
  EXPECT_EQ(asPlaced(), before);
  keyboard_key_release(static_cast<int>(global.shootButton[0]));
}

TEST_F(NuldrapToggleBlocks, WithoutAKidPressesDoNothing) {
  start(false);
  fx::step(10);
  shoot();
  EXPECT_TRUE(asPlaced());
}

TEST_F(NuldrapToggleBlocks, FullBlockIsSolidAndKillsAKidCaughtInsideIt) {
  int r = fx::room("rNuldrapKill", [](RoomDef& d) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
    d.place<nuldrapobjToggleBlockEmpty>(400, 352);
    d.place<nuldrapobjToggleBlockFull>(192, 352);
    d.place<objPlayer>(417, 375);
  });
  ASSERT_TRUE(fx::start(r));
  global.gameStarted = 1;
  fx::step(6);
  EXPECT_TRUE(place_meeting(*first<objPlayer>(), 200, 375, objBlock::kIndex));
  ASSERT_NE(first<objPlayer>(), nullptr);
  shoot();
  EXPECT_EQ(first<objPlayer>(), nullptr);
  EXPECT_EQ(global.death, 1);
}

TEST_F(NuldrapToggleBlocks, KidStandingOnAFullBlockFallsWhenItEmpties) {
  int r = fx::room("rNuldrapFall", [](RoomDef& d) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 576);
    d.place<nuldrapobjToggleBlockFull>(400, 384);
    d.place<objPlayer>(417, 375);
  });
  ASSERT_TRUE(fx::start(r));
  fx::step(6);
  double y = first<objPlayer>()->y;
  EXPECT_NEAR(y, 375, 1);
  shoot();
  fx::step(10);
  EXPECT_GT(first<objPlayer>()->y, y + 10);
}

}  // namespace
