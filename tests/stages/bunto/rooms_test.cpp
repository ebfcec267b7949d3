// The rainbow-boss stage's laid-out rooms: what each holds by kind, the
// settings of its anchors once built, and that every coloured warp has
// exactly one partner of its number.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "assets/ids/brumolt.h"
#include "assets/ids/bunto.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/bunto/stage_flow.h"

using namespace engine;

namespace {

// One expected kind in a room: the object's index and how many placements of it the room's
// definition holds.
struct Kind {
  int object, count;
};

// What one room must hold. The kinds have to be complete and free of repeats, because their counts
// are also added up and compared with the room's total; a kind left out or listed twice makes that
// sum wrong.
struct RoomWant {
  int room;
  std::vector<Kind> kinds;
  // The exit: where it stands, its next room and frame.
  double exitX, exitY;
  int next;
  // The exit's image_index. It rises from 0 in the first room to 4 in the fifth, in step with the
  // chain of next rooms that ends at rBuntoStageBoss.
  double frame;
};

// The table is built on the first call and shared by reference afterwards. Adding or removing a
// piece in a room means changing its count here, and a moved exit means changing the row's last
// numbers; the anchors in the tests below are separate tables and may need the same edit.
const std::vector<RoomWant>& rooms() {
  static const std::vector<RoomWant> want = {
      {rBuntoStage1,
       {{objBlock::kIndex, 28},        {objMiniBlock::kIndex, 3},     {objSheepBlockB::kIndex, 1},
        {objSheepBlockY::kIndex, 1},   {objSheepSpikeB::kIndex, 2},   {objSheepSpikeY::kIndex, 7},
        {objSpikeUp::kIndex, 27},      {objSpikeDown::kIndex, 21},    {objSpikeLeft::kIndex, 11},
        {objSpikeRight::kIndex, 10},   {objSave::kIndex, 1},          {objSaveBlocker::kIndex, 1},
        {objColoredWarp::kIndex, 4},   {objWarp::kIndex, 1},          {objPlayerStart::kIndex, 1},
        {objPlayMusic::kIndex, 1}},
       752, 336, rBuntoStage2, 0},
      {rBuntoStage2,
       {{objBlock::kIndex, 28},        {objMiniBlock::kIndex, 2},     {objSidewaysPlatform::kIndex, 4},
        {objSheepBlockB::kIndex, 2},   {objSheepBlockG::kIndex, 4},   {objSheepBlockR::kIndex, 3},
        {objSheepBlockY::kIndex, 2},   {objSheepSpikeB::kIndex, 2},   {objSheepSpikeG::kIndex, 3},
        {objSheepSpikeY::kIndex, 4},   {objMiniUp::kIndex, 7},        {objMiniDown::kIndex, 3},
        {objMiniLeft::kIndex, 4},      {objSpikeUp::kIndex, 32},      {objSpikeDown::kIndex, 17},
        {objSpikeLeft::kIndex, 7},     {objSpikeRight::kIndex, 9},    {objSave::kIndex, 1},
        {objSaveBlocker::kIndex, 1},   {objColoredWarp::kIndex, 2},   {objWarp::kIndex, 1},
        {objPlayerStart::kIndex, 1},   {objPlayMusic::kIndex, 1},     {objBunto_ColoredWarpBroken::kIndex, 1}},
       32, 480, rBuntoStage3, 1},
      {rBuntoStage3,
       {{objBlock::kIndex, 76},        {objMiniBlock::kIndex, 5},     {objMovingPlatform::kIndex, 9},
        {objSidewaysPlatform::kIndex, 5}, {objCherry::kIndex, 15},    {objCherryBounce::kIndex, 6},
        {objPurpleBeam::kIndex, 2},    {objGreenBeam::kIndex, 3},     {objYellowBeam::kIndex, 3},
        {objSheepBlockB::kIndex, 5},   {objSheepBlockR::kIndex, 2},   {objSheepBlockY::kIndex, 4},
        {objSheepSpikeB::kIndex, 15},  {objSheepSpikeY::kIndex, 9},   {objMiniUp::kIndex, 26},
        {objMiniDown::kIndex, 8},      {objMiniLeft::kIndex, 2},      {objSpikeUp::kIndex, 66},
        {objSpikeDown::kIndex, 58},    {objSpikeLeft::kIndex, 12},    {objSpikeRight::kIndex, 21},
        {objSave::kIndex, 4},          {objSaveBlocker::kIndex, 6},   {objColoredWarp::kIndex, 6},
        {objWarp::kIndex, 1},          {objPlayerStart::kIndex, 1},   {objPlayMusic::kIndex, 1},
        {objBunto_ColoredWarpBroken::kIndex, 1}, {objCamera::kIndex, 1}, {objBunto_GlareTrap::kIndex, 1},
        {objFreeTrigger::kIndex, 1},   {objBlockInvis::kIndex, 1}},
       624, 400, rBuntoStage4, 2},
      {rBuntoStage4,
       {{objBlock::kIndex, 81},        {objMiniBlock::kIndex, 10},    {objMovingPlatform::kIndex, 2},
        {objSidewaysPlatform::kIndex, 7}, {objCherryBounce::kIndex, 6}, {objPurpleBeam::kIndex, 2},
        {objGreenBeam::kIndex, 5},     {objYellowBeam::kIndex, 3},    {objSheepBlockB::kIndex, 5},
        {objSheepBlockG::kIndex, 2},   {objSheepBlockR::kIndex, 2},   {objSheepBlockY::kIndex, 9},
        {objSheepSpikeB::kIndex, 9},   {objSheepSpikeG::kIndex, 2},   {objSheepSpikeR::kIndex, 3},
        {objSheepSpikeY::kIndex, 10},  {objMiniUp::kIndex, 26},       {objMiniDown::kIndex, 12},
        {objMiniLeft::kIndex, 2},      {objMiniRight::kIndex, 2},     {objSpikeUp::kIndex, 57},
        {objSpikeDown::kIndex, 33},    {objSpikeLeft::kIndex, 12},    {objSpikeRight::kIndex, 7},
        {objSave::kIndex, 4},          {objSaveBlocker::kIndex, 6},   {objColoredWarp::kIndex, 6},
        {objWarp::kIndex, 1},          {objPlayerStart::kIndex, 1},   {objPlayMusic::kIndex, 1},
        {objBunto_ColoredWarpBroken::kIndex, 1}, {objCamera::kIndex, 1}, {objVashmereSecretItem::kIndex, 1}},
       1184, 96, rBuntoStage5, 3},
      {rBuntoStage5,
       {{objBlock::kIndex, 23},        {objMiniBlock::kIndex, 2},     {objMiniUp::kIndex, 2},
        {objMiniDown::kIndex, 1},      {objSpikeUp::kIndex, 10},      {objSpikeDown::kIndex, 14},
        {objSpikeLeft::kIndex, 4},     {objSpikeRight::kIndex, 5},    {objSave::kIndex, 2},
        {objWarp::kIndex, 1},          {objPlayerStart::kIndex, 1},   {objPlayMusic::kIndex, 1},
        {objBunto_ColoredWarpBroken::kIndex, 1}, {objBunto_BackgroundTransition::kIndex, 1}},
       688, 112, rBuntoStageBoss, 4},
  };
  return want;
}

// Unlike the fixture rooms of the boss tests, these tests use the laid-out rooms themselves,
// either by reading a room's definition or by starting the room and looking at the live instances.
class BuntoRooms : public gamefx::GameTest {
 protected:
  BuntoRooms() : gamefx::GameTest("bunto_rooms") {}
};

TEST_F(BuntoRooms, HoldEveryKindInItsNumber) {
  for (const RoomWant& w : rooms()) {
    const RoomDef* def = room_def(w.room);
    // Stops here when the room is unknown, since the definition is read through this pointer from
    // now on.
    ASSERT_NE(def, nullptr) << room_get_name(w.room);
    std::map<int, int> n;
    // operator[] starts a new kind at 0, so a listed kind that is absent from the room simply
    // compares as 0 against its count instead of needing a lookup of its own.
    for (const Placement& p : def->instances) ++n[p.object];
    for (const Kind& k : w.kinds)
      EXPECT_EQ(n[k.object], k.count) << room_get_name(w.room) << ": " << object_get_name(k.object);
    // The loop above can't notice a kind that is not in the list. The total can: rBuntoStage5
    // lists 68 pieces, so one stray cherry there leaves every listed count right but makes the
    // room's size 69.
    size_t listed = 0;
    for (const Kind& k : w.kinds) listed += static_cast<size_t>(k.count);
    EXPECT_EQ(def->instances.size(), listed) << room_get_name(w.room) << " holds something it was not given";
    // Only the frame's blocks stand beyond the edges: a map row one cell too
    // long would push its last cell out of the room.
    for (const Placement& p : def->instances) {
      if (p.object == objBlock::kIndex) continue;
      // The right and bottom edges are outside: in a room 800 wide, x 799 passes and x 800 fails.
      // A cell pushed out of a map row lands exactly on that edge, so the comparison has to be
      // strict.
      EXPECT_TRUE(p.x >= 0 && p.x < def->width && p.y >= 0 && p.y < def->height)
          << room_get_name(w.room) << ": " << object_get_name(p.object) << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(BuntoRooms, ExitsAndWarpPairsCarryTheirSettings) {
  for (const RoomWant& w : rooms()) {
    global.gameStarted = 1;
    // The exit's settings are read from the started room, after its instances have been built, and
    // not from the placements.
    ASSERT_TRUE(fx::start(w.room)) << room_get_name(w.room);
    auto* exit = first<objWarp>();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->x, w.exitX) << room_get_name(w.room);
    EXPECT_EQ(exit->y, w.exitY) << room_get_name(w.room);
    EXPECT_EQ(exit->roomTo, w.next) << room_get_name(w.room);
    EXPECT_EQ(exit->sprite_index, sprBunto_ColoredWarpExtra);
    EXPECT_EQ(exit->image_index, w.frame);
    // With an image_speed of 0 the exit keeps the frame that was checked on the line above;
    // otherwise it would animate through the other rooms' frames.
    EXPECT_EQ(exit->image_speed, 0);
    EXPECT_EQ(first<objPlayMusic>()->BGM, musBunto_BowserStation);
    std::map<double, int> pairs;
    with<objColoredWarp>([&](objColoredWarp& c) { ++pairs[c.num]; });
    // A number used once has no partner, and one used four times would leave the destination
    // unclear; both fail. rBuntoStage1 gives {0: 2, 3: 2}. rBuntoStage5 has no coloured warps, so
    // its map is empty and nothing is checked there.
    for (auto [num, count] : pairs) EXPECT_EQ(count, 2) << room_get_name(w.room) << " warp number " << num;
  }
}

// The anchors of the laid-out rooms: the coloured warps by number, the save
// and its blocker (read from the room's placements: the blocker re-centres
// itself once it runs).
TEST_F(BuntoRooms, AnchorsStandWhereTheyAreGiven) {
  // A coloured warp's place and number. Two rows of a room with the same number are the two ends
  // of one pair, such as the number 3 at 752, 208 and at 640, 320 in rBuntoStage1.
  struct Warp {
    double x, y, num;
  };
  // The anchors of one room. The blocker stands 64 pixels from the save on the same height: to its
  // right in the first two rooms (64 and 128, 160 and 224) and to its left in the two big ones
  // (512 and 448, 1184 and 1120).
  struct Anchors {
    int room;
    std::vector<Warp> warps;
    double saveX, saveY, blockerX, blockerY;
  } rooms[] = {
      {rBuntoStage1, {{576, 448, 0}, {320, 304, 0}, {752, 208, 3}, {640, 320, 3}}, 64, 544, 128, 544},
      {rBuntoStage2, {{736, 256, 2}, {128, 448, 2}}, 160, 96, 224, 96},
      {rBuntoStage3,
       {{368, 1760, 3}, {768, 1152, 3}, {336, 432, 0}, {48, 96, 0}, {464, 432, 2}, {448, 256, 2}},
       512, 1664, 448, 1664},
      {rBuntoStage4,
       {{1984, 224, 4}, {2352, 432, 4}, {1632, 544, 2}, {1760, 32, 2}, {512, 40, 0}, {208, 512, 0}},
       1184, 288, 1120, 288},
  };
  for (const Anchors& a : rooms) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(a.room)) << room_get_name(a.room);
    for (const Warp& w : a.warps) {
      bool found = false;
      // Place and number must belong to the same warp, so two warps that swapped their numbers are
      // caught although both places are still taken. The values are whole numbers, which doubles
      // hold exactly, so == is enough.
      with<objColoredWarp>([&](objColoredWarp& c) { found = found || (c.x == w.x && c.y == w.y && c.num == w.num); });
      EXPECT_TRUE(found) << room_get_name(a.room) << " " << w.x << "," << w.y;
    }
    // The two big rooms hold four saves each and this looks at the first one alone, so the
    // expected place also depends on the order in which the room creates its saves.
    auto* save = first<objSave>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->x, a.saveX) << room_get_name(a.room);
    EXPECT_EQ(save->y, a.saveY) << room_get_name(a.room);
    bool blocker = false;
    for (const Placement& p : room_def(a.room)->instances)
      blocker = blocker || (p.object == objSaveBlocker::kIndex && p.x == a.blockerX && p.y == a.blockerY);
    EXPECT_TRUE(blocker) << room_get_name(a.room);
  }
}

// The placed instances of the two big rooms that carry their own scale, turn
// or speeds: the beams, posts, bouncing cherries and the glare's trigger.
TEST_F(BuntoRooms, BigRoomsKeepTheirPlacedSettings) {
  // One placement with its scales and angle. These are compared in the room's definition, before
  // anything has run, so movement or start code can't change them.
  struct Placed {
    int room, object;
    double x, y, xs, ys, angle;
  } placed[] = {
      {rBuntoStage3, objPurpleBeam::kIndex, 128, 1600, 1, 1, 90},
      {rBuntoStage3, objGreenBeam::kIndex, 416, 1472, 1, 4, 270},
      {rBuntoStage3, objGreenBeam::kIndex, 736, 1472, -1, 3.5, 0},
      {rBuntoStage3, objYellowBeam::kIndex, 176, 1120, 1, 2, 0},
      {rBuntoStage3, objYellowBeam::kIndex, 176, 1136, 1, 1, 0},
      {rBuntoStage3, objPurpleBeam::kIndex, 416, 1088, 1, 3, 0},
      {rBuntoStage3, objYellowBeam::kIndex, 160, 688, -1, 2.5, 0},
      {rBuntoStage3, objGreenBeam::kIndex, 768, 928, 1, 1, 90},
      {rBuntoStage3, objSidewaysPlatform::kIndex, 680, 1056, 1, 4, 0},
      {rBuntoStage3, objSidewaysPlatform::kIndex, 352, 144, 1, 2.5, 0},
      {rBuntoStage3, objFreeTrigger::kIndex, 752, 606, 1.5, 1, 0},
      {rBuntoStage3, objBlockInvis::kIndex, 752, 608, 1.5, 1, 0},
      {rBuntoStage3, objBunto_GlareTrap::kIndex, 768, 368, 1, 1, 0},
      {rBuntoStage3, objCamera::kIndex, 768, 1792, 1, 1, 0},
      {rBuntoStage3, objPlayMusic::kIndex, 704, 1792, 1, 1, 0},
      {rBuntoStage4, objPurpleBeam::kIndex, 928, 192, -1, 3, 0},
      {rBuntoStage4, objGreenBeam::kIndex, 928, 192, 1, 3, 0},
      {rBuntoStage4, objYellowBeam::kIndex, 1472, 192, 1, 3, 0},
      {rBuntoStage4, objGreenBeam::kIndex, 1472, 192, -1, 3, 0},
      {rBuntoStage4, objPurpleBeam::kIndex, 608, 416, -1, 2, 0},
      {rBuntoStage4, objGreenBeam::kIndex, 336, 576, 1, 1, 90},
      {rBuntoStage4, objGreenBeam::kIndex, 1824, 0, -1, 3, 0},
      {rBuntoStage4, objYellowBeam::kIndex, 2112, 212, 1, 1, 90},
      {rBuntoStage4, objYellowBeam::kIndex, 1760, 480, -1, 4, 0},
      {rBuntoStage4, objGreenBeam::kIndex, 2144, 0, 1, 3, 0},
      {rBuntoStage4, objSidewaysPlatform::kIndex, 488, 400, 1, 3, 0},
      {rBuntoStage4, objSidewaysPlatform::kIndex, 16, 160, 1, 8, 0},
      {rBuntoStage4, objSidewaysPlatform::kIndex, 64, 96, 1, 8, 0},
      {rBuntoStage4, objCamera::kIndex, 1088, 32, 1, 1, 0},
      {rBuntoStage4, objPlayMusic::kIndex, 1088, 64, 1, 1, 0},
  };
  for (const Placed& w : placed) {
    // A row is found only when one placement matches in each field. The object counts too:
    // rBuntoStage4 has a purple and a green beam both at 928, 192, told apart by kind and by an x
    // scale of -1 or 1. Scales such as 2.5 and 3.5 are exact in binary, so == holds.
    bool found = false;
    for (const Placement& p : room_def(w.room)->instances)
      found = found || (p.object == w.object && p.x == w.x && p.y == w.y && p.xscale == w.xs &&
                        p.yscale == w.ys && p.angle == w.angle);
    EXPECT_TRUE(found) << room_get_name(w.room) << ": " << object_get_name(w.object) << " at " << w.x << "," << w.y;
  }
  // Started, the bouncers move as set, the big posts sit behind the tiles,
  // every cherry is white, and the trigger and the secret carry their numbers.
  struct Bounce {
    // A bouncer's starting place with its horizontal and vertical speed. The table has six rows
    // for each of the two rooms, as many as the room table counts, so a new bouncer needs a row in
    // both.
    int room;
    double x, y, h, v;
  } bounce[] = {
      {rBuntoStage3, 208, 1696, 0, 1}, {rBuntoStage3, 128, 1360, 0, 2}, {rBuntoStage3, 400, 976, 0, 2},
      {rBuntoStage3, 16, 1072, 4, 0},  {rBuntoStage3, 176, 496, 0, 2},  {rBuntoStage3, 272, 32, 0, 2},
      {rBuntoStage4, 352, 416, 0, 4},  {rBuntoStage4, 16, 208, 0, 3},   {rBuntoStage4, 80, 304, 0, -3},
      {rBuntoStage4, 80, 528, 3, 0},   {rBuntoStage4, 208, 144, 0, 2},  {rBuntoStage4, 1872, 352, 0, 3},
  };
  for (int room : {rBuntoStage3, rBuntoStage4}) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(room)) << room_get_name(room);
    for (const Bounce& b : bounce) {
      if (b.room != room) continue;
      bool found = false;
      with<objCherryBounce>([&](objCherryBounce& c) {
        // Compared by xstart and ystart, which keep the place of creation, as x and y change once
        // a bouncer moves. The sign of the speed matters too: the one at 80, 304 has to set out
        // upwards with -3.
        found = found || (c.xstart == b.x && c.ystart == b.y && c.hspeed == b.h && c.vspeed == b.v);
      });
      EXPECT_TRUE(found) << room_get_name(room) << " bouncer at " << b.x << "," << b.y;
    }
    with<objCherry>([&](objCherry& c) { EXPECT_EQ(c.sprite_index, sprCherryWhite) << room_get_name(room); });
    with<objSidewaysPlatform>([&](objSidewaysPlatform& p) {
      // A stretched platform is a post, like the one at 680, 1056 with a y scale of 4. Platforms
      // of normal height are passed over, since their depth is not set here.
      if (p.image_yscale > 1) {
        EXPECT_EQ(p.depth, 1500000) << room_get_name(room) << " post at " << p.x << "," << p.y;
      }
    });
  }
  // The loop above ended in rBuntoStage4, so rBuntoStage3 has to be started again before its
  // trigger can be read. The trigger's number 1 is the slot the glare trap waits on; with another
  // number the trap would stay up.
  fx::start(rBuntoStage3);
  EXPECT_EQ(first<objFreeTrigger>()->trg, 1);
  fx::start(rBuntoStage4);
  EXPECT_EQ(first<objVashmereSecretItem>()->itemID, 0);
}

}  // namespace
