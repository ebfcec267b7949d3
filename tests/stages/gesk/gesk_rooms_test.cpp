// The room-only stage played in its real rooms: the chain of exits, the Kid's
// arrival point, the counts each room adds to the base room, the hidden exit
// of rGesk4, the swinging block of rGesk8, the V coin of rGesk7 and the secret.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/ids/gesk.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/gesk/killers.h"

namespace {

using namespace engine;

class GeskRooms : public sfx::StageflowTest {
 protected:
  // Puts the Kid's origin at (x, y) and runs one step.
  void moveKid(double x, double y) {
    kid()->x = x;
    kid()->y = y;
    fx::step();
  }
  void enter(const std::string& room) {
    ASSERT_TRUE(play(room));
    fx::step(2);
    ASSERT_NE(kid(), nullptr);
  }
};

using sfx::placed;

TEST_F(GeskRooms, EveryNumberedRoomStartsTheKidOnTheLeftAndItsExitLeadsOn) {
  const struct {
    const char* room;
    const char* next;
  } chain[] = {{"rGesk0", "rGesk1"}, {"rGesk1", "rGesk2"}, {"rGesk2", "rGesk3"}, {"rGesk3", "rGesk4"},
               {"rGesk4", "rGesk5"}, {"rGesk5", "rGesk6"}, {"rGesk6", "rGesk7"}, {"rGesk7", "rGesk8"},
               {"rGesk8", "rGeskClear"}};
  for (auto c : chain) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    EXPECT_EQ(kid()->xstart, 113);
    EXPECT_EQ(kid()->ystart, 503);
    // The exit in the bay right of the column.
    moveKid(672, 480);
    fx::step();
    EXPECT_EQ(roomName(), c.next);
  }
}

TEST_F(GeskRooms, EachRoomAddsTheHazardsOfItsDescription) {
  const struct {
    const char* room;
    int blocks, up, down, left, right, miniUp, killerBlocks, round;
  } table[] = {
      {"rGesk0", 37, 0, 0, 0, 0, 0, 0, 0},      {"rGesk1", 37, 10, 0, 0, 0, 2, 0, 0},
      {"rGesk2", 38, 10, 2, 1, 2, 4, 0, 0},     {"rGesk3", 41, 6, 4, 1, 0, 16, 0, 0},
      {"rGesk4", 52, 20, 15, 9, 8, 0, 0, 0},    {"rGeskSecret", 99, 0, 0, 2, 2, 0, 2, 2},
      {"rGesk5", 37, 16, 3, 0, 0, 2, 0, 0},     {"rGesk6", 37, 0, 0, 0, 0, 0, 0, 67},
      {"rGesk7", 38, 0, 0, 0, 0, 0, 28, 0},     {"rGesk8", 37, 0, 0, 0, 0, 0, 0, 0},
      {"rGeskClear", 299, 0, 0, 0, 0, 0, 0, 0},
  };
  for (auto t : table) {
    SCOPED_TRACE(t.room);
    EXPECT_EQ(placed(t.room, objBlock::kIndex), t.blocks);
    EXPECT_EQ(placed(t.room, objSpikeUp::kIndex), t.up);
    EXPECT_EQ(placed(t.room, objSpikeDown::kIndex), t.down);
    EXPECT_EQ(placed(t.room, objSpikeLeft::kIndex), t.left);
    EXPECT_EQ(placed(t.room, objSpikeRight::kIndex), t.right);
    EXPECT_EQ(placed(t.room, objMiniUp::kIndex), t.miniUp);
    EXPECT_EQ(placed(t.room, objKillerBlock::kIndex), t.killerBlocks);
    EXPECT_EQ(placed(t.room, objGesk_SpikeNo::kIndex), t.round);
  }
}

TEST_F(GeskRooms, SpikesAndBricksWearTheStageSpritesButKillAsBefore) {
  const std::set<int> stage = {sprGesk_SpikeUp,        sprGesk_SpikeDown,       sprGesk_SpikeLeft,
                               sprGesk_SpikeRight,     sprGesk_miniSpikeUp,     sprGesk_miniSpikeRight,
                               sprGesk_miniSpikeLeft,  sprGesk_Brick,           sprGesk_PastelBlueUp,
                               sprGesk_PastelBlueLeft, sprGesk_PastelGreenRight};
  for (const char* room : {"rGesk1", "rGesk3", "rGesk4", "rGesk5", "rGesk7", "rGeskSecret"}) {
    SCOPED_TRACE(room);
    enter(room);
    int themed = 0;
    with<objPlayerKiller>([&](objPlayerKiller& k) {
      if (k.object_index == objGesk_SpikeNo::kIndex || k.as<objVCoinA>()) return;
      if (room_get_name(engine::room) == "rGeskSecret" && k.sprite_index == sprThwomp) return;
      EXPECT_TRUE(stage.count(k.sprite_index)) << object_get_name(k.object_index) << " at " << k.x << "," << k.y;
      ++themed;
    });
    EXPECT_GT(themed, 0);
  }
  // The mini spike half under rGesk5's step tile still kills.
  enter("rGesk5");
  moveKid(253, 503);
  fx::step();
  EXPECT_EQ(kid(), nullptr);
}

TEST_F(GeskRooms, ExitsSetGravityBackBeforeTheNextRoom) {
  enter("rGesk1");
  scrFlipGrav();
  ASSERT_EQ(global.grav, -1);
  moveKid(672, 480);
  fx::step(2);
  EXPECT_EQ(roomName(), "rGesk2");
  EXPECT_EQ(global.grav, 1);
  ASSERT_NE(kid(), nullptr);
  EXPECT_EQ(kid()->xstart, 113);
}

TEST_F(GeskRooms, TheHiddenExitOfRoom4ActsOnlyWithTheKidOutside) {
  // Kid inside the room but over the changer, then past the right edge.
  const struct {
    double x;
    const char* room;
  } cases[] = {{798, "rGesk4"}, {806, "rGeskSecret"}};
  for (auto c : cases) {
    SCOPED_TRACE(c.x);
    enter("rGesk4");
    kid()->frozen = 1;
    moveKid(c.x, 112);
    fx::step();
    EXPECT_EQ(roomName(), c.room);
  }
  fx::step();
  ASSERT_NE(kid(), nullptr);
  EXPECT_EQ(kid()->xstart, 129);
  EXPECT_EQ(kid()->ystart, 503);
}

TEST_F(GeskRooms, Room4sPassageOpensOnlyWhileGreenWaterCrossesIt) {
  enter("rGesk4");
  // The block (704, 96) closes the passage; the green water from (176, 96) dissolves it.
  auto closed = [] { return position_meeting(712, 104, objBlock::kIndex); };
  EXPECT_TRUE(closed());
  auto* green = first<objPastelGreenRight>();
  ASSERT_NE(green, nullptr);
  instance_create<objBullet>(green->x + 8, green->y + 16);
  fx::step();
  bool opened = false;
  for (int i = 0; i < 400 && !opened; ++i) {
    fx::step();
    opened = !closed();
  }
  EXPECT_TRUE(opened);
  fx::step(40);
  EXPECT_TRUE(closed()) << "the block comes back once the water has passed";
  // The killer poured and left; the plain spike beneath stays.
  EXPECT_TRUE(position_meeting(180, 112, objSpikeRight::kIndex));
  EXPECT_EQ(instance_number(objPastelGreenRight::kIndex), 1);
}

TEST_F(GeskRooms, Room8sHammerBlockStartsLeftAndSwingsBetween161And383) {
  enter("rGesk8");
  kid()->frozen = 1;
  auto* block = first<objBetterBlockHammerBrosBlock>();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->xstart, 272);
  fx::step();
  EXPECT_LT(block->x, 272);
  double lo = block->x, hi = block->x;
  for (int i = 0; i < 600 && kid(); ++i) {
    fx::step();
    lo = std::min(lo, block->x);
    hi = std::max(hi, block->x);
  }
  EXPECT_NEAR(lo, 161, 2);
  EXPECT_NEAR(hi, 383, 2);
}

TEST_F(GeskRooms, Room7sCoinTurnsFlipModeOnAtArrivalRoom8KeepsItAndTheClearRoomEndsIt) {
  ASSERT_EQ(global.playerV, 0);
  enter("rGesk7");
  EXPECT_EQ(global.playerV, 1);
  EXPECT_EQ(instance_number(objVCoinA::kIndex), 0);
  moveKid(672, 480);
  fx::step(2);
  EXPECT_EQ(roomName(), "rGesk8");
  EXPECT_EQ(global.playerV, 1) << "room 8 cannot be crossed without the mode";
  EXPECT_EQ(global.grav, 1);
  // A jump from the floor turns gravity over, and the exit turns it back.
  moveKid(560, 503);
  press(static_cast<int>(global.jumpButton[0]));
  fx::step(2);
  EXPECT_EQ(global.grav, -1);
  moveKid(672, 480);
  fx::step(2);
  EXPECT_EQ(roomName(), "rGeskClear");
  EXPECT_EQ(global.grav, 1);
  EXPECT_EQ(global.playerV, 0) << "the world controller ends the mode at the clear room's start";
}

TEST_F(GeskRooms, TheSecretIsNumbered21AndStaysGoneOnceCollected) {
  enter("rGeskSecret");
  auto* item = first<objVashmereSecretItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 21);
  moveKid(416, 150);
  fx::step(5);
  EXPECT_EQ(global.secretItem[21], 1);
  // A later visit (the restart rebuilds the room the same way).
  room_goto(room_get_index("rGeskSecret"));
  fx::step(3);
  EXPECT_EQ(instance_number(objVashmereSecretItem::kIndex), 0);
  // The warp still leads on to room 5.
  moveKid(656, 464);
  fx::step(2);
  EXPECT_EQ(roomName(), "rGesk5");
}

}  // namespace
