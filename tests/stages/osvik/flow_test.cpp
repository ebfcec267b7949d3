// How the stage moves on: the door scene's timing, the two saves in the first
// room, the warp's curtain, the final door and trigger, the secret item's end.
#include <gtest/gtest.h>

#include "stages/osvik/flow.h"
#include "stages/osvik/glitch.h"
#include "stages/osvik/keys.h"
#include "stages/osvik/orbs.h"
#include "stages/osvik/save.h"
#include "stages/osvik/spikes.h"
#include "stages/osvik/walkers.h"
#include "stageflow/objStageClearUI.h"
#include "tests/stages/osvik/osvik_fixture.h"

namespace {

using namespace engine;

class OsvikFlow : public osv::Test {};

TEST_F(OsvikFlow, TheOpeningLeavesAtStep510OrAHundredStepsAfterAJump) {
  for (int jumpAt : {0, 50, 300}) {
    startRoom("rOsvik_OP");
    int expected = jumpAt ? jumpAt + 100 : 510;
    for (int t = 1; t < expected; ++t) {
      if (t == jumpAt) press(static_cast<int>(global.jumpButton[0]));
      else fx::step();
      ASSERT_EQ(roomName(), "rOsvik_OP") << jumpAt << " at " << t;
    }
    fx::step();
    EXPECT_EQ(roomName(), "rOsvik_00") << jumpAt;
    EXPECT_EQ(instance_number<objPlayer>(), 1) << "the start's Kid only";
  }
}

// F2 drops the scene in play, not only with a debug switch: the pictures go,
// the room change never comes and the Kids stay frozen.
TEST_F(OsvikFlow, F2DropsTheOpeningSceneAndItsRoomChange) {
  startRoom("rOsvik_OP");
  fx::step(10);
  ASSERT_TRUE(instance_exists<objOsvik_Happydoor>());
  press(vk_f2);
  EXPECT_FALSE(instance_exists<objOsvik_Happydoor>());
  fx::step(600);
  EXPECT_EQ(roomName(), "rOsvik_OP");
  ASSERT_TRUE(instance_exists<objPlayer>());
  EXPECT_DOUBLE_EQ(first<objPlayer>()->frozen, 1);
}

TEST_F(OsvikFlow, TheFirstRoomSavesAtTheKidsStartAndThreeStepsLater) {
  startRoom("rOsvik_OP");
  press(static_cast<int>(global.jumpButton[0]));
  while (roomName() == "rOsvik_OP") fx::step();
  EXPECT_EQ(global.saveRoom, "rOsvik_00");
  EXPECT_DOUBLE_EQ(global.autosave, 0);
  global.saveRoom.clear();
  fx::step(2);
  EXPECT_EQ(global.saveRoom, "");
  fx::step();
  EXPECT_EQ(global.saveRoom, "rOsvik_00");
}

TEST_F(OsvikFlow, TheWarpLays26ColumnsAndLeavesAtStep57) {
  startRoom("rOsvik_00");
  fx::step();
  kid()->x = 1568;
  kid()->y = 448;
  fx::step();  // the touch
  ASSERT_TRUE(instance_exists<objOsvik_Transition>());
  EXPECT_FALSE(instance_exists<objPlayer>());
  fx::step(26);
  EXPECT_EQ(instance_number<objOsvik_TransitionPart>(), 26 * 19);
  fx::step(30);
  EXPECT_EQ(roomName(), "rOsvik_00");
  fx::step();
  EXPECT_EQ(roomName(), "rOsvik_01");
  EXPECT_TRUE(instance_exists<objPlayer>());
  // Once there the curtain opens by itself; the transition idles until the
  // restart key clears it.
  fx::step(120);
  EXPECT_EQ(instance_number<objOsvik_TransitionPart>(), 0);
  ASSERT_EQ(instance_number<objOsvik_Transition>(), 1);
  EXPECT_DOUBLE_EQ(first<objOsvik_Transition>()->fade, 0);
  EXPECT_EQ(roomName(), "rOsvik_01") << "an idle transition moves no room on";
  press(static_cast<int>(global.restartButton[0]));
  EXPECT_EQ(instance_number<objOsvik_Transition>(), 0);
}

TEST_F(OsvikFlow, TheDoorDoesNothingBeforeTheFinalTrigger) {
  start([](RoomDef& r) {
    r.place<objOsvik_Door>(400, 480);
    r.place<objPlayer>(400, 470);
  });
  fx::step();
  press(static_cast<int>(global.upButton[0]));
  EXPECT_TRUE(instance_exists<objPlayer>()) << "no ending to start: the Kid stays";
  instance_create<objOsvik_FinalGlitch>(0, 0);
  press(static_cast<int>(global.upButton[0]));
  EXPECT_FALSE(instance_exists<objPlayer>());
  EXPECT_DOUBLE_EQ(first<objOsvik_FinalGlitch>()->Final, 1);
}

TEST_F(OsvikFlow, TheFinalTriggerActsOnceAndTheItemsVanishingEndsTheStage) {
  startRoom("rOsvik_02");
  fx::step();
  const int placedOrbs = instance_number<objOsvik_Grav1>();
  kid()->x = 3160;
  kid()->y = 500;
  fx::step(5);
  EXPECT_EQ(instance_number<objOsvik_Grav1>(), placedOrbs + 1);  // the trigger's one, once
  EXPECT_EQ(instance_number<objOsvik_VashmereSecretItem>(), 1);
  EXPECT_EQ(instance_number<objOsvik_FinalGlitch>(), 1);
  objOsvik_VashmereSecretItem* item = first<objOsvik_VashmereSecretItem>();
  EXPECT_DOUBLE_EQ(item->x, 2912);
  EXPECT_DOUBLE_EQ(item->y, 48);
  // Taking the item: the secret is recorded, the item shrinks away in about 32 steps.
  global.grav = -1;
  kid()->x = item->x;
  kid()->y = item->y;
  fx::step();
  EXPECT_DOUBLE_EQ(global.secretItem[27], 1);
  EXPECT_FALSE(instance_exists<objPlayer>());
  int steps = 0;
  while (instance_exists<objOsvik_VashmereSecretItem>() && steps < 100) {
    fx::step();
    ++steps;
  }
  EXPECT_NEAR(steps, 32, 3);
  EXPECT_DOUBLE_EQ(global.grav, 1);
  // 61 steps of glitch and fade, then the end card's room.
  int toEnd = 0;
  while (roomName() == "rOsvik_02" && toEnd < 100) {
    fx::step();
    ++toEnd;
  }
  EXPECT_NEAR(toEnd, 61, 2);
  EXPECT_EQ(roomName(), "rOsvik_End1");
}

TEST_F(OsvikFlow, TheEndCardOpensTheClearScreenAbout301StepsIn) {
  startRoom("rOsvik_End1");
  fx::step(299);
  EXPECT_TRUE(instance_exists<objOsvik_TINMH>());
  fx::step(3);
  EXPECT_FALSE(instance_exists<objOsvik_TINMH>());
  EXPECT_TRUE(instance_exists<objStageClearUI>());
}

}  // namespace

namespace {

using namespace engine;

class OsvikRooms : public osv::Test {};

// The stage moves only to the next room, so its rooms stand in this order.
// Nobody reaches the final door without the finale: a wall bars the floor and
// the ceiling between the last save and the door, and the one way under it is a
// tunnel whose whole height the final trigger fills.
TEST_F(OsvikRooms, TheWayToTheFinalDoorRunsThroughTheFinalTrigger) {
  startRoom("rOsvik_02");
  auto* trigger = first<objOsvik_FinalTrigger>();
  auto* door = first<objOsvik_Door>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_NE(door, nullptr);
  auto blockAt = [](double x, double y) { return position_meeting(x, y, objBlock::kIndex); };
  for (double y = 0; y < 480; y += 4) EXPECT_TRUE(blockAt(3376, y)) << "the wall is open at y " << y;
  const double mid = (trigger->bbox_left() + trigger->bbox_right()) / 2;
  EXPECT_TRUE(blockAt(mid, trigger->bbox_top() - 1)) << "the floor over the trigger";
  EXPECT_TRUE(blockAt(mid, trigger->bbox_bottom() + 1)) << "the tunnel's floor";
  for (double y = trigger->bbox_top(); y <= trigger->bbox_bottom(); y += 4) EXPECT_FALSE(blockAt(mid, y)) << y;
  EXPECT_GT(door->x, 3376);
  EXPECT_LT(trigger->bbox_right(), 3376);
}

TEST_F(OsvikRooms, TheStagesRoomsFollowOneAnotherInOrder) {
  int op = room_get_index("rOsvik_OP");
  const char* next[] = {"rOsvik_00", "rOsvik_01", "rOsvik_02", "rOsvik_End1"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(room_get_index(next[k]), op + k + 1) << next[k];
}

// The counts the rooms are given: save points, moving spikes, the last room's
// shells, the opening's three Kids and the end card alone in its room.
TEST_F(OsvikRooms, EachRoomHoldsItsGivenCounts) {
  struct Row {
    const char* room;
    int saves, spikes, shells, kids;
  };
  const Row rows[] = {{"rOsvik_OP", 0, 0, 0, 3},
                      {"rOsvik_00", 1, 2, 0, 1},
                      {"rOsvik_01", 9, 7, 0, 1},
                      {"rOsvik_02", 9, 7, 10, 1}};
  for (const Row& r : rows) {
    startRoom(r.room);
    EXPECT_EQ(instance_number<objOsvik_Save>(), r.saves) << r.room;
    EXPECT_EQ(instance_number<objOsvik_SpikeMov>(), r.spikes) << r.room;
    EXPECT_EQ(instance_number<objOsvik_Shell>(), r.shells) << r.room;
    EXPECT_EQ(instance_number<objPlayer>(), r.kids) << r.room;
  }
  startRoom("rOsvik_End1");
  EXPECT_EQ(instance_number<objOsvik_TINMH>(), 1);
  EXPECT_EQ(instance_number<objPlayer>(), 0);
}

}  // namespace
