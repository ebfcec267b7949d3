// The forest stage's rooms keep every anchor and count their description
// gives: the frame of settings, music, start, save and blocker, the kinds of
// each room, every trap's creation code and the edge exits.
#include <gtest/gtest.h>

#include <string>

#include "assets/ids/tavlo.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/tavlo/blocks.h"
#include "stages/tavlo/boulder_trap.h"
#include "stages/tavlo/darts.h"
#include "stages/tavlo/doors.h"
#include "stages/tavlo/look.h"
#include "stages/tavlo/spike_trap.h"

using namespace engine;

namespace {

// Each test starts the stage's real rooms by name and compares the running instances with tables
// of literal values. A case gets clean engine and global state, starts its room, finds an instance
// by kind and exact position, and reads its fields. Cases that need a trigger set before the
// start, or that read a moving count, spell out the reset themselves instead of calling enter().
// Only the test of pushed blocks steps the engine afterwards; the rest look at rooms as they stand
// once started.
class TavloRooms : public fx::EngineTest {
 protected:
  // Returns void because gtest's ASSERT macros need that. A failed start therefore leaves only
  // this helper, and the calling test runs on with the failure recorded.
  void enter(const char* name) {
    fx::reset();
    // Globals are replaced before the room starts, so triggers or settings left by the previous
    // case are not there when the room's start code runs.
    global = Globals{};
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index(name)));
  }
  // Gives the first instance of the kind at the point, or nullptr when there is none. Callers
  // check for null before they read fields, and some tests expect null on purpose.
  static Instance* at(int kind, double x, double y) {
    // Coordinates are compared exactly, which works for placed instances at whole numbers. Once an
    // instance has moved by even a fraction it is no longer found here, so look it up before
    // stepping.
    for (Instance* i : instances_of(kind))
      if (i->x == x && i->y == y) return i;
    return nullptr;
  }
};

TEST_F(TavloRooms, EachRoomHasItsFrameAndKindCounts) {
  const struct {
    const char* room;
    // startY serves the save and the blocker as well as the player start: in these rooms all three
    // stand on one height, so only their x differs.
    double startY, saveX, blockerX;  // blockerX 0: none
    // The dart counts agree with the rows of the creation code test below: the first room has 1
    // left, 0 right and 3 down here, and four rows there. A trap added to a room needs both tables
    // changed.
    int dartsL, dartsR, dartsD, slabs, boxes, leaves, cherries, platforms, vinesL, vinesR;
  } rooms[] = {
      {"rTavloStage1", 512, 80, 144, 1, 0, 3, 2, 0, 7, 5, 4, 0, 0},
      {"rTavloStage2", 208, 32, 112, 2, 4, 1, 2, 2, 2, 9, 0, 0, 0},
      {"rTavloStage3", 352, 64, 0, 1, 1, 5, 4, 3, 1, 8, 2, 2, 3},
      {"rTavloStage4", 448, 48, 128, 4, 3, 1, 1, 1, 5, 12, 15, 1, 6},
      {"rTavloStage5_and_Secret", 448, 80, 128, 4, 4, 5, 5, 3, 3, 6, 13, 5, 6},
      {"rTavloStage6", 480, 64, 0, 3, 1, 0, 1, 2, 3, 3, 10, 2, 7},
      {"rTavloStage7", 112, 32, 96, 1, 3, 2, 2, 3, 3, 4, 0, 0, 0},
      {"rTavloStage8", 512, 48, 112, 1, 2, 8, 1, 2, 2, 5, 5, 0, 1},
  };
  for (const auto& c : rooms) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    EXPECT_NE(at(objTavloDesignSettings::kIndex, 0, 0), nullptr);
    // The cast comes before the null check, which is fine because static_cast keeps a null pointer
    // null. The type holds because at() was asked for this very kind.
    auto* music = static_cast<objPlayMusic*>(at(objPlayMusic::kIndex, 16, 0));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->BGM, sndTavloForest);
    EXPECT_NE(at(objPlayerStart::kIndex, 0, c.startY), nullptr);
    EXPECT_NE(at(objSave::kIndex, c.saveX, c.startY), nullptr);
    // The third and sixth rooms carry 0 and skip this block; no blocker in the table really stands
    // at x 0, so the value is free to mean none.
    if (c.blockerX > 0) {
      Instance* b = at(objSaveBlocker::kIndex, c.blockerX, c.startY);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->image_xscale, 0.5);
    }
    EXPECT_EQ(instance_number<objTavloDartTrapL>(), c.dartsL);
    EXPECT_EQ(instance_number<objTavloDartTrapR>(), c.dartsR);
    EXPECT_EQ(instance_number<objTavloDartTrapD>(), c.dartsD);
    EXPECT_EQ(instance_number<objTavloSpikeTrap>(), c.slabs);
    EXPECT_EQ(instance_number<objTavloBox>(), c.boxes);
    EXPECT_EQ(instance_number<objTavloLeafBreakBlock>(), c.leaves);
    EXPECT_EQ(instance_number(objCherry::kIndex), c.cherries);
    EXPECT_EQ(instance_number(objPlatform::kIndex), c.platforms);
    EXPECT_EQ(instance_number(objWalljumpL::kIndex), c.vinesL);
    EXPECT_EQ(instance_number(objWalljumpR::kIndex), c.vinesR);
    // The stage dresses its cherries and vines.
    for (Instance* ch : instances_of(objCherry::kIndex)) EXPECT_EQ(ch->sprite_index, sprTavloCherry);
    // A loop over no vines passes, as in the first room. The counts checked above are what tell a
    // room meant to have none from one that lost them.
    for (Instance* v : instances_of(objWalljumpL::kIndex)) EXPECT_EQ(v->sprite_index, sprTavloWalljumpL);
    for (Instance* v : instances_of(objWalljumpR::kIndex)) EXPECT_EQ(v->sprite_index, sprTavloWalljumpR);
  }
}

TEST_F(TavloRooms, DartTrapsKeepTheirCreationCode) {
  // A row is found by kind and position together, then both counters are compared. In the third
  // room the five downward traps from x 304 to 432 start at 30, 20, 10, 50 and 40 against a
  // maxtimer of 50, so neighbours are staggered by 10; changing one start value breaks that
  // rhythm. No row starts above its maxtimer.
  const struct {
    const char* room;
    int kind;
    double x, y, timer, maxtimer;
  } traps[] = {
      {"rTavloStage1", objTavloDartTrapD::kIndex, 624, 80, 30, 60},
      {"rTavloStage1", objTavloDartTrapD::kIndex, 672, 80, 30, 60},
      {"rTavloStage1", objTavloDartTrapD::kIndex, 648, 80, 60, 60},
      {"rTavloStage1", objTavloDartTrapL::kIndex, 560, 512, 0, 50},
      {"rTavloStage2", objTavloDartTrapD::kIndex, 256, 176, 12, 25},
      {"rTavloStage2", objTavloDartTrapR::kIndex, 580, 248, 20, 35},
      {"rTavloStage2", objTavloDartTrapR::kIndex, 580, 272, 20, 35},
      {"rTavloStage2", objTavloDartTrapR::kIndex, 580, 296, 20, 35},
      {"rTavloStage2", objTavloDartTrapR::kIndex, 64, 512, 25, 62},
      {"rTavloStage2", objTavloDartTrapL::kIndex, 432, 64, 0, 50},
      {"rTavloStage2", objTavloDartTrapL::kIndex, 736, 512, 0, 50},
      {"rTavloStage3", objTavloDartTrapD::kIndex, 304, 304, 30, 50},
      {"rTavloStage3", objTavloDartTrapD::kIndex, 336, 304, 20, 50},
      {"rTavloStage3", objTavloDartTrapD::kIndex, 368, 304, 10, 50},
      {"rTavloStage3", objTavloDartTrapD::kIndex, 400, 304, 50, 50},
      {"rTavloStage3", objTavloDartTrapD::kIndex, 432, 304, 40, 50},
      {"rTavloStage3", objTavloDartTrapL::kIndex, 384, 512, 20, 35},
      {"rTavloStage3", objTavloDartTrapR::kIndex, 272, 512, 20, 35},
      {"rTavloStage4", objTavloDartTrapD::kIndex, 224, 448, 10, 35},
      {"rTavloStage4", objTavloDartTrapL::kIndex, 352, 448, 5, 50},
      {"rTavloStage4", objTavloDartTrapL::kIndex, 352, 384, 25, 50},
      {"rTavloStage4", objTavloDartTrapL::kIndex, 352, 320, 45, 50},
      {"rTavloStage4", objTavloDartTrapR::kIndex, 256, 416, 40, 50},
      {"rTavloStage4", objTavloDartTrapR::kIndex, 256, 352, 10, 50},
      {"rTavloStage4", objTavloDartTrapR::kIndex, 256, 288, 30, 50},
      {"rTavloStage4", objTavloDartTrapL::kIndex, 736, 16, 0, 60},
      {"rTavloStage5_and_Secret", objTavloDartTrapD::kIndex, 240, 160, 0, 55},
      {"rTavloStage5_and_Secret", objTavloDartTrapR::kIndex, 32, 304, 0, 30},
      {"rTavloStage5_and_Secret", objTavloDartTrapL::kIndex, 108, 240, 0, 40},
      {"rTavloStage5_and_Secret", objTavloDartTrapR::kIndex, 36, 240, 0, 40},
      {"rTavloStage5_and_Secret", objTavloDartTrapD::kIndex, 112, 16, 35, 70},
      {"rTavloStage5_and_Secret", objTavloDartTrapD::kIndex, 32, 16, 0, 70},
      {"rTavloStage5_and_Secret", objTavloDartTrapR::kIndex, 304, 1032, 0, 58},
      {"rTavloStage5_and_Secret", objTavloDartTrapR::kIndex, 304, 1056, 0, 58},
      {"rTavloStage5_and_Secret", objTavloDartTrapL::kIndex, 528, 1032, 0, 58},
      {"rTavloStage5_and_Secret", objTavloDartTrapL::kIndex, 528, 1056, 0, 58},
      {"rTavloStage5_and_Secret", objTavloDartTrapD::kIndex, 368, 960, 0, 58},
      {"rTavloStage5_and_Secret", objTavloDartTrapD::kIndex, 464, 960, 0, 58},
      {"rTavloStage5_and_Secret", objTavloDartTrapL::kIndex, 464, 512, 0, 50},
      {"rTavloStage6", objTavloDartTrapR::kIndex, 16, 224, 0, 64},
      {"rTavloStage6", objTavloDartTrapL::kIndex, 304, 296, 54, 54},
      {"rTavloStage6", objTavloDartTrapL::kIndex, 304, 324, 27, 54},
      {"rTavloStage6", objTavloDartTrapL::kIndex, 304, 352, 54, 54},
      {"rTavloStage7", objTavloDartTrapR::kIndex, 428, 184, 7, 14},
      {"rTavloStage7", objTavloDartTrapR::kIndex, 428, 208, 0, 14},
      {"rTavloStage7", objTavloDartTrapD::kIndex, 176, 304, 0, 45},
      {"rTavloStage7", objTavloDartTrapD::kIndex, 208, 304, 0, 45},
      {"rTavloStage7", objTavloDartTrapR::kIndex, 300, 512, 0, 14},
      {"rTavloStage7", objTavloDartTrapL::kIndex, 388, 512, 0, 14},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 300, 456, 0, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 324, 456, 0, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 300, 312, 0, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 324, 312, 0, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 348, 384, 35, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 372, 384, 35, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 348, 240, 35, 65},
      {"rTavloStage8", objTavloDartTrapD::kIndex, 372, 240, 35, 65},
      {"rTavloStage8", objTavloDartTrapR::kIndex, 44, 272, 0, 24},
      {"rTavloStage8", objTavloDartTrapR::kIndex, 560, 424, 0, 50},
      {"rTavloStage8", objTavloDartTrapL::kIndex, 720, 424, 0, 50},
  };
  // The room is started anew for every row, even when the row before used the same one, so no row
  // depends on what an earlier one did.
  for (const auto& t : traps) {
    SCOPED_TRACE(::testing::Message() << t.room << " " << t.x << "," << t.y);
    // Read before the first step: the count moves every step.
    fx::reset();
    global = Globals{};
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room_get_index(t.room)));
    // The three directions share the base objTavloDartTrap, so one cast serves every row.
    // dynamic_cast yields null both when nothing stands there and when the kind does not derive
    // from that base, and the next line catches either.
    auto* trap = dynamic_cast<objTavloDartTrap*>(at(t.kind, t.x, t.y));
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->timer, t.timer);
    EXPECT_EQ(trap->maxtimer, t.maxtimer);
  }
}

TEST_F(TavloRooms, InstancesBeneathTheTilesKeepTheirDepth) {
  enter("rTavloStage2");
  Instance* leaf = at(objTavloLeafBreakBlock::kIndex, 640, 528);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->depth, 1000001);
  enter("rTavloStage3");
  // Two spikes stand side by side at the same height, 32 apart, and both need the depth; checking
  // one would let the other slip.
  for (double x : {640.0, 672.0}) {
    Instance* spike = at(objTavloSpikeUp::kIndex, x, 176);
    ASSERT_NE(spike, nullptr);
    EXPECT_EQ(spike->depth, 1000001);
  }
  enter("rTavloStage7");
  // Only x varies, since all four spikes stand at y 176. They form two pairs, a left spike at 128
  // with a right one at 160, and 256 with 288.
  const struct {
    int kind;
    double x;
  } hidden[] = {{objTavloSpikeLeft::kIndex, 128}, {objTavloSpikeLeft::kIndex, 256},
                {objTavloSpikeRight::kIndex, 160}, {objTavloSpikeRight::kIndex, 288}};
  // The x is streamed into the failure message because the loop has no trace of its own to tell
  // which spike was not found.
  for (const auto& h : hidden) {
    Instance* spike = at(h.kind, h.x, 176);
    ASSERT_NE(spike, nullptr) << h.x;
    EXPECT_EQ(spike->depth, 1000001);
  }
}

// Each button and door stands turned as placed and shares its room's entry;
// a button's room start clears that entry, and its press opens every door on it.
TEST_F(TavloRooms, ButtonsAndDoorsAreWiredAsPlaced) {
  // trg is the index into global.trigger that joins a button to its doors. It must be whole and
  // not negative, and 0 is a real entry, used by the eighth room. The fifth room keeps four
  // separate groups, 1 to 4, and its entry 3 has one button for two doors.
  const struct {
    const char* room;
    int kind;
    double x, y, angle, trg;
  } parts[] = {
      {"rTavloStage4", objTavloTriggerButton::kIndex, 608, 544, 270, 1},
      {"rTavloStage4", objTavloSpikeDoor::kIndex, 792, 480, 180, 1},
      {"rTavloStage5_and_Secret", objTavloTriggerButton::kIndex, 208, 544, 180, 1},
      {"rTavloStage5_and_Secret", objTavloSpikeDoor::kIndex, 432, 400, 90, 1},
      {"rTavloStage5_and_Secret", objTavloTriggerButton::kIndex, 72, 64, 90, 2},
      {"rTavloStage5_and_Secret", objTavloSpikeDoor::kIndex, 176, 112, 180, 2},
      {"rTavloStage5_and_Secret", objTavloTriggerButton::kIndex, 336, 736, 180, 3},
      {"rTavloStage5_and_Secret", objTavloSpikeDoor::kIndex, 240, 816, 0, 3},
      {"rTavloStage5_and_Secret", objTavloSpikeDoor::kIndex, 272, 816, 180, 3},
      {"rTavloStage5_and_Secret", objTavloTriggerButton::kIndex, 208, 1088, 270, 4},
      {"rTavloStage5_and_Secret", objTavloSpikeDoor::kIndex, 304, 1056, 180, 4},
      {"rTavloStage6", objTavloTriggerButton::kIndex, 352, 64, 180, 1},
      {"rTavloStage6", objTavloSpikeDoor::kIndex, 176, 224, 0, 1},
      {"rTavloStage6", objTavloSpikeDoor::kIndex, 208, 224, 0, 1},
      {"rTavloStage7", objTavloTriggerButton::kIndex, 112, 416, 270, 1},
      {"rTavloStage7", objTavloSpikeDoor::kIndex, 240, 448, 270, 1},
      {"rTavloStage8", objTavloTriggerButton::kIndex, 656, 80, 90, 0},
      {"rTavloStage8", objTavloSpikeDoor::kIndex, 640, 208, 90, 0},
      {"rTavloStage8", objTavloSpikeDoor::kIndex, 704, 208, 270, 0},
  };
  for (const auto& p : parts) {
    SCOPED_TRACE(::testing::Message() << p.room << " " << p.x << "," << p.y);
    fx::reset();
    global = Globals{};
    global.gameStarted = 1;
    // Set after the globals are replaced and before the room starts, which is why enter() cannot
    // be used here: it would wipe the 1 just ahead of the start, and the final check for 0 would
    // then pass without any clearing.
    global.trigger[static_cast<size_t>(p.trg)] = 1;  // left over from another room
    ASSERT_TRUE(fx::start(room_get_index(p.room)));
    Instance* i = at(p.kind, p.x, p.y);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->image_angle, p.angle);
    // The two classes each have a trg of their own, so the kind picks the cast. Anything that is
    // not a door is treated as a button, so a third kind in the table would need its own branch.
    double trg = p.kind == objTavloSpikeDoor::kIndex ? static_cast<objTavloSpikeDoor*>(i)->trg
                                                    : static_cast<objTavloTriggerButton*>(i)->trg;
    EXPECT_EQ(trg, p.trg);
    // This holds for door rows too, because every door in the table shares its entry with a button
    // in the same room, and that button does the clearing.
    EXPECT_EQ(global.trigger[static_cast<size_t>(p.trg)], 0);
  }
}

// The two tall rooms: their size, camera and the leaf strip where the screens
// meet, and the pieces of the secret and its boulders where they stand.
TEST_F(TavloRooms, TallRoomsKeepTheirCameraSecretAndBoulders) {
  // Scales are listed because some pieces are stretched: the leaf strip at y 608 is 25 wide in
  // scale, the boulder trigger 5 high. An unstretched piece is written as 1, 1.
  const struct {
    const char* room;
    int kind;
    double x, y, xscale, yscale;
  } anchors[] = {
      {"rTavloStage5_and_Secret", objCamera::kIndex, 48, 0, 1, 1},
      {"rTavloStage5_and_Secret", objTavloDestroyLeaf_StopBoulder::kIndex, 0, 608, 25, 1},
      {"rTavloStage5_and_Secret", objTavloDestroyLeaf_StopBoulder::kIndex, 48, 992, 1, 3},
      {"rTavloStage5_and_Secret", objTavloBoulder::kIndex, 720, 80, 1, 1},
      {"rTavloStage5_and_Secret", objTavloMultiUseFloor::kIndex, 592, 544, 1, 1},
      {"rTavloStage5_and_Secret", objTavloTriggerBoulderTrap::kIndex, 688, 928, 1, 5},
      {"rTavloStage5_and_Secret", objTavloBreakeableBlock2::kIndex, 752, 928, 1, 1},
      {"rTavloStage5_and_Secret", objSave::kIndex, 608, 768, 1, 1},
      {"rTavloStage5_and_Secret", objSaveBlocker::kIndex, 544, 768, 0.5, 1},
      {"rTavloStage6", objCamera::kIndex, 48, 0, 1, 1},
      {"rTavloStage6", objTavloDestroyLeaf_StopBoulder::kIndex, 0, 608, 25, 1},
      {"rTavloStage6", objTavloBoulderTrap2::kIndex, 48, 976, 1, 1},
      {"rTavloStage6", objTavloMultiUseFloor::kIndex, 64, 512, 1, 1},
  };
  for (const auto& a : anchors) {
    SCOPED_TRACE(::testing::Message() << a.room << " " << a.kind << " " << a.x << "," << a.y);
    enter(a.room);
    // 1216 is twice 608, so the strip placed at y 608 lies exactly at half the room's height.
    EXPECT_EQ(room_height, 1216);
    // No objTavloBoulderTrap stands in either room at the start, although
    // objTavloTriggerBoulderTrap and objTavloBoulderTrap2 are placed from the outset.
    EXPECT_EQ(instance_number<objTavloBoulderTrap>(), 0);
    Instance* i = at(a.kind, a.x, a.y);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->image_xscale, a.xscale);
    EXPECT_EQ(i->image_yscale, a.yscale);
  }
  // The last row of the table left the sixth room running, so the fifth has to be entered again
  // before its item and counts are read.
  enter("rTavloStage5_and_Secret");
  auto* item = static_cast<objVashmereSecretItem*>(at(objVashmereSecretItem::kIndex, 720, 992));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemID, 11);
  // One marker in the sixth room, two in the fifth; only the sixth's cover shows its second image.
  EXPECT_EQ(instance_number<objTavloDestroyLeaf_StopBoulder>(), 2);
  EXPECT_EQ(instance_number<objTavloMultiUseFloor>(), 1);
  EXPECT_EQ(first<objTavloMultiUseFloor>()->image_index, 0);
  enter("rTavloStage6");
  EXPECT_EQ(instance_number<objTavloDestroyLeaf_StopBoulder>(), 1);
  EXPECT_EQ(at(objTavloMultiUseFloor::kIndex, 64, 512)->image_index, 1);
}

// The rooms' pieces meet as their layout means: the fourth room's box pushed
// off the corridor's edge lands on the pit's button and opens the door; the
// fifth room's boulder pushed off its ledge falls down the shaft, flattens the
// spike there and breaks the cover, opening the way to the secret area.
TEST_F(TavloRooms, PushedBlocksFallWhereTheirRoomsMeanThem) {
  // The Kid is put to the right of the block, because the push is made with the left key. The
  // boulder stands at 720, 80, so 742, 87 sets the Kid 22 to its right and 7 lower. Moving a block
  // in the room means moving this point with it.
  const struct {
    const char* room;
    int kind;
    double kidX, kidY;
  } cases[] = {
      {"rTavloStage4", objTavloBox::kIndex, 646, 471},
      {"rTavloStage5_and_Secret", objTavloBoulder::kIndex, 742, 87},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    objPlayer* kid = first<objPlayer>();
    // A player the room already made is reused. Creating a second would spoil the later check that
    // exactly one is alive.
    if (!kid) kid = instance_create<objPlayer>(c.kidX, c.kidY);
    kid->x = c.kidX;
    kid->y = c.kidY;
    // Taken before the push as the height to compare with. Since y grows downwards, a larger y
    // later means the block has left its ledge.
    const double restY = instances_of(c.kind)[0]->y;
    // Push until it drops, then stand still on the ledge.
    keyboard_key_press(global.leftButton[0]);
    // The limit of 200 steps ends the loop even if the block never moves; the checks at the end
    // then report the failure instead of the test hanging.
    for (int s = 0; s < 200; ++s) {
      fx::step(1);
      // The list is fetched again after each step because a step may remove the block. For the
      // same reason the empty test comes before the first element is read.
      std::vector<Instance*> left = instances_of(c.kind);
      if (left.empty() || left[0]->y > restY) break;
    }
    // Released as soon as the block drops, otherwise the Kid would keep walking left and could
    // follow it over the edge.
    keyboard_key_release(global.leftButton[0]);
    // Time for the fall, the landing and what it sets off, such as the door opening, to finish
    // before anything is checked.
    fx::step(120);
    EXPECT_EQ(instance_number<objPlayer>(), 1) << "the Kid died";
    if (c.kind == objTavloBox::kIndex) {
      // The pressed button is told by its second image. One button is listed for the fourth room,
      // so first() is the one in the pit.
      EXPECT_EQ(first<objTavloTriggerButton>()->image_index, 1);
      EXPECT_EQ(instance_number<objTavloSpikeDoor>(), 0);
    } else {
      EXPECT_EQ(instance_number<objTavloBoulder>(), 0);
      EXPECT_EQ(instance_number<objTavloMultiUseFloor>(), 0);
      // Null is the wanted result here: the spike at the foot of the shaft must be gone.
      EXPECT_EQ(at(objTavloSpikeUp::kIndex, 624, 512), nullptr);
    }
  }
}

TEST_F(TavloRooms, EdgeExitsSpanTheirRowsAndKeepTheHeight) {
  // Rows come in pairs, one for each side of a crossing, with equal top and bottom: the third
  // room's right exit spans 320 to 496, and so does the fourth room's left one. Equal spans are
  // what let the Kid come out at the height at which it left, so change both rows together.
  const struct {
    const char* room;
    bool right;
    double top, bottom;
    const char* to;
  } exits[] = {
      {"rTavloStage1", true, 0, 256, "rTavloStage2"},
      {"rTavloStage2", false, 0, 256, "rTavloStage1"},
      {"rTavloStage2", true, 304, 400, "rTavloStage3"},
      {"rTavloStage3", false, 304, 400, "rTavloStage2"},
      {"rTavloStage3", true, 320, 496, "rTavloStage4"},
      {"rTavloStage4", false, 320, 496, "rTavloStage3"},
      {"rTavloStage4", true, 400, 496, "rTavloStage5_and_Secret"},
      {"rTavloStage5_and_Secret", false, 400, 496, "rTavloStage4"},
      {"rTavloStage5_and_Secret", true, 0, 816, "rTavloStage6"},
      {"rTavloStage6", false, 0, 816, "rTavloStage5_and_Secret"},
      {"rTavloStage6", true, 0, 160, "rTavloStage7"},
      {"rTavloStage7", false, 0, 160, "rTavloStage6"},
      {"rTavloStage7", true, 416, 560, "rTavloStage8"},
      {"rTavloStage8", false, 416, 560, "rTavloStage7"},
  };
  for (const auto& e : exits) {
    SCOPED_TRACE(::testing::Message() << e.room << (e.right ? " right" : " left"));
    enter(e.room);
    // Right exits stand at x 800 and left ones at -32, left of the room's zero edge. The top is
    // used as y, so a strip that starts at another height is not found.
    auto* x = static_cast<objOutsideRoomChanger*>(at(objOutsideRoomChanger::kIndex, e.right ? 800 : -32, e.top));
    ASSERT_NE(x, nullptr);
    // bbox_bottom() is the last row still inside the box, while the table gives the first row
    // below it: a strip from 0 to 256 ends at 255, and adding 1 gives 256.
    EXPECT_EQ(x->bbox_bottom() + 1, e.bottom);
    EXPECT_EQ(x->roomTo, room_get_index(e.to));
    EXPECT_EQ(x->smoothTransition, 1);
  }
  // The last room's right edge clears the stage instead.
  enter("rTavloStage8");
  // Checked at the very point where the clearing strip stands, so that a room changer cannot lie
  // over it and compete for the same exit.
  EXPECT_EQ(at(objOutsideRoomChanger::kIndex, 800, 464), nullptr);
  Instance* clear = at(objOutsideRoomStageClear::kIndex, 800, 464);
  ASSERT_NE(clear, nullptr);
  // From y 464 to an end of 544 the strip is 80 high, its last row being 543.
  EXPECT_EQ(clear->bbox_bottom() + 1, 544);
}

}  // namespace
