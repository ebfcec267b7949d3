// Doors, door blocks, the helmet and the alcove in tiny rooms.
#include <gtest/gtest.h>

#include "assets/ids/kuvo.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/kuvo/blocks.h"
#include "stages/kuvo/doors.h"
#include "stages/kuvo/station.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Checks how doors, their blocks, triggers and the helmet act on each other, each test in a tiny
// room of its own. What ties them together is an entry of global.trigger, picked by trg: an
// opening door sets it and the door's block goes, while a negative trigger clears it and shuts the
// doors. Most tests add the Kid only after the room has started, so the step that follows is his
// first contact.
class KuvoDoors : public hz::Test {};

objBlockTrig_Kuvo* blockOf(double trg) {
  objBlockTrig_Kuvo* found = nullptr;
  with<objBlockTrig_Kuvo>([&](objBlockTrig_Kuvo& b) {
    // There is no early exit, so with several blocks on one entry the last one visited wins. With
    // none the result is null, which a caller must rule out before using it.
    if (req(b.trg, trg)) found = &b;
  });
  return found;
}

TEST_F(KuvoDoors, ADoorOpensOnTouchAndItsBlockGoesTheNextStep) {
  hz::start([](RoomDef& d) { d.place<objNoisyDoor_Kuvo>(400, 300, [](objNoisyDoor_Kuvo& o) { o.trg = 3; }); });
  auto* door = first<objNoisyDoor_Kuvo>();
  auto* block = blockOf(3);
  ASSERT_NE(block, nullptr);
  // The room places only the door; the door brings its own block, 7 to the left and 32 up: 400 - 7
  // = 393 and 300 - 32 = 268.
  EXPECT_EQ(block->x, 393);
  EXPECT_EQ(block->y, 268);
  EXPECT_EQ(block->depth, door->depth - 1);
  double blockId = block->id;
  hz::make<objPlayer>(door->x - 16, door->y);  // against the door, beside its block
  fx::step();
  EXPECT_EQ(door->isClosed, 0);
  EXPECT_EQ(door->image_index, 2);
  EXPECT_EQ(global.trigger[3], 1);
  fx::step();
  EXPECT_FALSE(fx::alive(blockId));
}

TEST_F(KuvoDoors, ALockedDoorSoundsEvery150StepsAndNeverOpens) {
  hz::start([](RoomDef& d) {
    // A floor, so that the Kid stays against the door for all 300 steps instead of falling away
    // from it.
    d.place<objBlock>(0, 320).xscale = 25;
    d.place<objNoisyDoor_Kuvo>(400, 300, [](objNoisyDoor_Kuvo& o) { o.isLocked = 1; });
  });
  auto* door = first<objNoisyDoor_Kuvo>();
  hz::make<objPlayer>(door->x - 16, door->y);  // against the door, beside its block
  int sounded = 0;
  for (int i = 0; i < 300; ++i) {
    fx::step();
    // The alarm reads its full 150 only right after being armed, so each sound is counted once.
    // One comes at the touch and one 150 steps later; a third would fall after the loop.
    sounded += door->alarm[1] == 150;  // armed again by a fresh locked sound
  }
  EXPECT_EQ(sounded, 2);
  EXPECT_EQ(door->isClosed, 1);
}

TEST_F(KuvoDoors, TheHelmetDecidesHelmetDoorsAndSpaceDoors) {
  struct Case {
    const char* name;
    bool spaceDoor, helmetDoor, worn, opens, kills;
  };
  // The two kinds differ without the helmet: a space door still opens but kills the Kid, while a
  // helmet door stays shut and leaves him alive.
  for (Case c : {Case{"space door, helmet lying", true, false, false, true, true},
                 Case{"space door, helmet worn", true, false, true, true, false},
                 Case{"helmet door, helmet lying", false, true, false, false, false},
                 Case{"helmet door, helmet worn", false, true, true, true, false}}) {
    hz::start([c](RoomDef& d) {
      d.place<objNoisyDoor_Kuvo>(400, 300, [c](objNoisyDoor_Kuvo& o) {
        o.spaceDoor = c.spaceDoor;
        o.spaceDoor2 = c.helmetDoor;
      });
      d.place<objHelmet_Kuvo>(100, 100);
    });
    // Worn by setting the flag directly, since the helmet lies at 100, 100, far from the Kid at
    // the door.
    if (c.worn) first<objHelmet_Kuvo>()->stayWithPlayer = 1;
    auto* door = first<objNoisyDoor_Kuvo>();
    hz::make<objPlayer>(door->x - 16, door->y);  // against the door, beside its block
    global.gameStarted = 1;  // a death outside a game restarts the room at once
    fx::step();
    EXPECT_EQ(door->isClosed == 0, c.opens) << c.name;
    EXPECT_EQ(!instance_exists<objPlayer>(), c.kills) << c.name;
  }
}

TEST_F(KuvoDoors, ANegativeTriggerShutsOpenDoorsOfItsEntryAndIsReArmedByTheirOpening) {
  hz::start([](RoomDef& d) {
    for (double x : {200.0, 300.0}) d.place<objNoisyDoor_Kuvo>(x, 300, [](objNoisyDoor_Kuvo& o) { o.trg = 1; });
    d.place<objNoisyDoor_Kuvo>(500, 300, [](objNoisyDoor_Kuvo& o) { o.trg = 2; });
    d.place<objFreeTriggerNeg_Kuvo>(640, 200, [](objFreeTriggerNeg_Kuvo& t) {
      t.trg = 1;
      t.doorTrigger = 1;
    });
  });
  auto* neg = first<objFreeTriggerNeg_Kuvo>();
  // The doors are opened by hand, both flag and picture, so no touch has set their trigger
  // entries. The entries are set below for the blocks to go.
  with<objNoisyDoor_Kuvo>([](objNoisyDoor_Kuvo& o) {
    o.isClosed = 0;
    o.image_index = 2;
  });
  global.trigger[1] = global.trigger[2] = 1;
  fx::step();  // the blocks of the open doors go
  EXPECT_EQ(instance_number<objBlockTrig_Kuvo>(), 0);
  auto* kid = hz::make<objPlayer>(neg->x + 8, neg->y + 8);
  fx::step();
  EXPECT_EQ(global.trigger[1], 0);
  EXPECT_EQ(neg->triggered, 1);
  int shut = 0;
  with<objNoisyDoor_Kuvo>([&](objNoisyDoor_Kuvo& o) { shut += o.isClosed == 1; });
  EXPECT_EQ(shut, 2) << "both doors of entry 1, not the one of entry 2";
  // Each door that shuts gets a new block. The door of entry 2 stayed open, so it has none.
  EXPECT_EQ(instance_number<objBlockTrig_Kuvo>(), 2);
  EXPECT_EQ(blockOf(1)->y, 268);
  // Walking through a door of entry 1 again re-arms the trigger.
  auto* door = first<objNoisyDoor_Kuvo>();
  // This also takes the Kid off the trigger, so it cannot fire again in the step where the door
  // re-arms it.
  kid->x = door->x - 16;
  kid->y = door->y;
  fx::step();
  EXPECT_EQ(neg->triggered, 0);
}

TEST_F(KuvoDoors, AWornHelmetRidesTheKidsHeadAndGoesWithHim) {
  for (double grav : {1.0, -1.0}) {
    hz::start([](RoomDef& d) {
      d.place<objBlock>(0, 512).xscale = 25;
      d.place<objHelmet_Kuvo>(300, 480);
    });
    global.grav = grav;
    auto* kid = hz::make<objPlayer>(300, 480);
    fx::step();
    auto* h = first<objHelmet_Kuvo>();
    ASSERT_EQ(h->stayWithPlayer, 1);
    EXPECT_EQ(h->sprite_index, sprHelmetSmaller_Kuvo);
    EXPECT_EQ(h->x, kid->x);
    // The offset is not mirrored with gravity: upside down the helmet's y is still the smaller
    // one, by 10 instead of 11, and only its picture flips.
    EXPECT_EQ(h->y, kid->y - (grav > 0 ? 11 : 10));
    EXPECT_EQ(h->image_yscale, grav);
    double id = h->id;
    kid->instance_destroy();
    fx::step(2);
    EXPECT_FALSE(fx::alive(id)) << "gone with the Kid";
  }
}

TEST_F(KuvoDoors, TheAlcoveShowsTheSecretWhileTheKidIsInsideAndTheHideZoneHidesIt) {
  hz::start([](RoomDef& d) {
    d.place<objBlock>(480, 96).xscale = 8;
    d.place<objBlockTurnVisible_Kuvo>(640, 64, [](objBlockTurnVisible_Kuvo& b) { b.helmet = 1; });
    d.place<objTurnVisibleFalse_Kuvo>(544, 64);
    d.place<objVashmereSecretItem>(700, 200);
  });
  auto* item = first<objVashmereSecretItem>();
  auto* block = first<objBlockTurnVisible_Kuvo>();
  // One step without the Kid shows that the secret is hidden before anyone visits.
  fx::step();
  EXPECT_FALSE(item->visible);
  auto* kid = hz::make<objPlayer>(650, 80);
  // Twelve steps are enough for the block to fade from 1 to 0.4 and stop there. They also give it
  // many chances to make a second helmet, which it must not take.
  fx::step(12);
  EXPECT_TRUE(item->visible);
  EXPECT_NEAR(block->image_alpha, 0.4, 1e-9);
  EXPECT_EQ(instance_number<objHelmet_Kuvo>(), 1) << "one helmet per visit";
  // Puts the Kid in the hide zone at 544. The zone clears the shared flag, and with it the secret
  // hides and the block fades back to solid within ten steps.
  kid->x = 560;
  fx::step(10);
  EXPECT_EQ(global.turnVisible_Kuvo, 0);
  EXPECT_FALSE(item->visible);
  EXPECT_NEAR(block->image_alpha, 1, 1e-9);
}

}  // namespace
