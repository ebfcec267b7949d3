// The sheep-block station's refresher and its own blocks and spikes.
#include <gtest/gtest.h>

#include "assets/ids/duvo.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/duvo/duvo_blocks.h"
#include "stages/duvo/duvo_refresher.h"

using namespace engine;

namespace {

// Holds the Kid and the refresher of the room built by start(). Each start() builds the room anew
// and replaces both pointers, so pointers copied before it must not be used after it.
class Duvo : public gamefx::GameTest {
 protected:
  Duvo() : GameTest("duvo") {}
  objPlayer* kid = nullptr;
  Duvorefresher* fresh = nullptr;
  void start() {
    int r = fx::room("rDuvoTest", [](RoomDef& d) {
      // 25 blocks of 32 pixels make an 800 pixel floor under the Kid. The refresher hangs far away
      // at (100, 100), so it acts only when a test calls its collision method directly.
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      d.place<objPlayer>(417, 375);
      d.place<Duvorefresher>(100, 100);
    });
    ASSERT_TRUE(fx::start(r));
    kid = first<objPlayer>();
    fresh = first<Duvorefresher>();
  }
};

TEST_F(Duvo, RefresherGivesAWholeJumpToTwoJumpsAndHalfToOthersCappedAtOne) {
  struct Case {
    double numJumps, djump, want;
  };
  // The refresher adds to djump and then caps it at 1. With numJumps 3, a djump of 0 becomes 0.5,
  // 0.5 becomes 1, and 1 would become 1.5 but stays 1. With numJumps 2 a whole jump is added, so 0
  // goes straight to 1. numJumps 1 gets the half, like 3.
  for (Case c : {Case{2, 0, 1}, Case{2, 1, 1}, Case{3, 0, 0.5}, Case{3, 0.5, 1}, Case{3, 1, 1}, Case{1, 0, 0.5}}) {
    SCOPED_TRACE("numJumps " + std::to_string(c.numJumps) + " djump " + std::to_string(c.djump));
    start();
    kid->numJumps = c.numJumps;
    kid->djump = c.djump;
    fresh->col_objPlayer(*kid);
    EXPECT_DOUBLE_EQ(kid->djump, c.want);
    EXPECT_FALSE(fresh->visible);
  }
}

// The refresher is still hidden after 74 steps and back after the 75th. The middle call goes
// straight to the collision method while it is hidden, so the refusal must come from that method
// itself. The last call shows that it works again, giving the usual half for numJumps 3.
TEST_F(Duvo, RefresherHidesFor75StepsAndDoesNothingMeanwhile) {
  start();
  kid->numJumps = 3;
  kid->djump = 0;
  fresh->col_objPlayer(*kid);
  fx::step(74);
  EXPECT_FALSE(fresh->visible);
  kid->djump = 0;  // standing on the floor gave it back
  fresh->col_objPlayer(*kid);
  EXPECT_DOUBLE_EQ(kid->djump, 0);
  fx::step();
  EXPECT_TRUE(fresh->visible);
  kid->djump = 0;
  fresh->col_objPlayer(*kid);
  EXPECT_DOUBLE_EQ(kid->djump, 0.5);
}

TEST_F(Duvo, RefresherTouchedWhereTheKidStandsAndDrawnFlippedWithGravity) {
  int r = fx::room("rDuvoTouch", [](RoomDef& d) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
    d.place<objPlayer>(417, 375);
    // Unlike in start(), the refresher lies where the Kid stands, so the engine's own collision
    // check has to find the touch.
    d.place<Duvorefresher>(417, 368);
  });
  ASSERT_TRUE(fx::start(r));
  first<objPlayer>()->djump = 0;
  fx::step(2);
  EXPECT_DOUBLE_EQ(first<objPlayer>()->djump, 1);
  EXPECT_FALSE(first<Duvorefresher>()->visible);
  // The refresher was taken a step or two ago and is still hidden, so its flip with gravity does
  // not wait for it to show again.
  global.grav = -1;
  fx::step();
  EXPECT_DOUBLE_EQ(first<Duvorefresher>()->image_yscale, -1);
}

TEST_F(Duvo, BlocksWearCrossedSpritesAndSpikesKillOnlyInsideTheirTriangle) {
  int r = fx::room("rDuvoLook", [](RoomDef&) {});
  ASSERT_TRUE(fx::start(r));
  // The numbers are crossed on purpose in what is expected: block 2 wears sprite 3 and block 3
  // wears sprite 2. Pairing them by number would swap the two looks.
  EXPECT_EQ(instance_create<Duvoblock2>(0, 0)->sprite_index, sprDuvo3);
  EXPECT_EQ(instance_create<Duvoblock3>(0, 0)->sprite_index, sprDuvo2);
  EXPECT_TRUE(object_is_ancestor(Duvoblock1::kIndex, objBlock::kIndex));
  // Point-up spikes at (200, 200), 32 and 16 pixels: the top corners are empty.
  instance_create<Duvospike1>(200, 200);
  instance_create<Duvospike5>(300, 200);
  struct Probe {
    double x, y;
    int kind;
    bool hit;
  };
  // Measured from the 32 pixel spike's corner, (16, 30) and (16, 2) lie in its middle column, at
  // the base and near the tip, and hit, while (2, 2) is in the empty corner. For the 16 pixel
  // spike, (8, 14) hits, (1, 1) is in the corner, and (8, 18) is below its 16 pixels, which shows
  // that its mask is not the larger one.
  for (Probe p : {Probe{216, 230, Duvospike1::kIndex, true}, Probe{202, 202, Duvospike1::kIndex, false},
                  Probe{216, 202, Duvospike1::kIndex, true}, Probe{308, 214, Duvospike5::kIndex, true},
                  Probe{301, 201, Duvospike5::kIndex, false}, Probe{308, 218, Duvospike5::kIndex, false}}) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(instance_position(p.x, p.y, p.kind) != nullptr, p.hit);
  }
}

}  // namespace
