// The space station's rooms against their table: the anchors the stage
// places, among the rooms' placements, and the counts the stage gives per
// room and kind. The settings of their creation code are checked with the
// stage's anchor table (anchors_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "engine/engine.h"
#include "engine/fixture.h"
#include "tests/stages/room_dump.h"

using namespace engine;

namespace {

// Checks room definitions against tables written out by hand, without starting a room or running a
// step. One test looks for given placements by kind and position, one compares the number of
// placements per room and kind, and one checks that the room ids are consecutive. When a placement
// is moved, added or removed on purpose, the matching row has to change with it.
class StationRooms : public fx::EngineTest {};

// The kind is kept by name and looked up when checked, so a failure can print the name. The
// position must match exactly, without tolerance.
struct Anchor {
  int room;
  const char* kind;
  double x, y;
};

TEST_F(StationRooms, PlaceEveryAnchor) {
  const std::vector<Anchor> anchors = {
      {rKuvo_1, "objVashmereSecretItem", 560, 224},
      {rKuvo_6, "objVashmereSecretItem", 560, 208},
      {rKuvo_1, "objSFX_Kuvo", 272, 320},
      {rKuvo_3, "objAmbience_Kuvo", 672, 160},
      {rKuvo_11, "objAmbience_Kuvo", 768, 256},
      {rKuvo_5, "objCogWheel_Kuvo", 640, 288},
      {rKuvo_6, "objCogWheel_Kuvo", 216, 432},
      {rKuvo_6, "objCogWheel_Kuvo", 264, 432},
      {rKuvo_4, "objSawbladeCircleSmall_Kuvo", 352, 432},
      {rKuvo_4, "objSawbladeCircleSmall_Kuvo", 144, 1072},
      {rKuvo_4, "objSawbladeCircleSmall_Kuvo", 672, 1152},
      {rKuvo_4, "objSawbladeCircleSmall_Kuvo", 640, 1696},
      {rKuvo_10, "objSphereSpawner_Kuvo", 560, 608},
      {rKuvo_10, "objSphereSpawner_Kuvo", 688, 608},
      {rKuvo_boss, "objCLaserOffV", 32, 32},
      {rKuvo_boss, "objCLaserOffV", 32, 128},
      {rKuvo_boss, "objCLaserOffV", 736, 32},
      {rKuvo_boss, "objCLaserOffV", 736, 128},
      {rKuvo_boss, "objOutsideRoomChanger", 800, 32},
      {rKuvo_boss, "objOutsideRoomChanger", -32, 32},
      {rKuvo_boss, "objEvent_Kuvo", 400, 208},
  };
  for (const Anchor& a : anchors) {
    const RoomDef* def = room_def(a.room);
    // Stops the test at a room that has no definition, because the search below follows the
    // pointer.
    ASSERT_NE(def, nullptr);
    // One match is enough, and other placements in the room are ignored. How many of a kind there
    // are is the business of the count table.
    bool found = false;
    for (const Placement& p : def->instances)
      found = found || (p.object == object_get_index(a.kind) && p.x == a.x && p.y == a.y);
    EXPECT_TRUE(found) << room_get_name(a.room) << ": " << a.kind << " at (" << a.x << ", " << a.y << ")";
  }
}

// The expected number of placements of one kind in one room, wherever they stand.
struct Count {
  int room;
  const char* kind;
  int n;
};

TEST_F(StationRooms, HoldTheirCountsByKind) {
  const std::vector<Count> table = {
      {rKuvo_boss, "objCLaserOffV", 8},        {rKuvo_boss, "objUfo_Kuvo", 1},
      {rKuvo_boss, "objEvent_Kuvo", 1},        {rKuvo_bossStairs, "objSphere_Kuvo_Intro", 6},
      {rKuvo_bossStairs, "objCLaserOnV", 4},   {rKuvo_4, "objBattery_Kuvo", 9},
      {rKuvo_4, "objLaserVgreen", 5},          {rKuvo_3, "objLazerOnOff_Kuvo", 12},
      {rKuvo_3, "objLazerOnOffVert_Kuvo", 17}, {rKuvo_6, "objLazerOnOff_Kuvo", 23},
      {rKuvo_11, "objLazerOnOff_Kuvo", 7},     {rKuvo_10, "objSphereSpawner_Kuvo", 2},
      {rKuvo_6, "objSentryDown_Kuvo", 2},      {rKuvo_9, "objSentryDown_Kuvo", 1},
  };
  // The helper takes a list of kinds; giving it a single one keeps the rows independent, so a
  // failure names the exact room and kind.
  for (const Count& c : table) EXPECT_EQ(roomdump::placed(c.room, {c.kind}), c.n) << room_get_name(c.room) << ": " << c.kind;
}

// The fifteen rooms stand together in the room table, in the order the Kid walks them.
TEST_F(StationRooms, StandInTheRoomTableInWalkingOrder) {
  const std::vector<int> order = {rKuvo_1, rKuvo_2,  rKuvo_3,  rKuvo_4,          rKuvo_5,    rKuvo_6,       rKuvo_7, rKuvo_8,
                                  rKuvo_9, rKuvo_10, rKuvo_11, rKuvo_12, rKuvo_bossStairs, rKuvo_boss, rKuvo_lastRoom};
  // Compares neighbours: fifteen rooms make fourteen pairs. A foreign room put between two of them
  // breaks one pair, and the message names the room just before the gap. Writing i + 1 < size also
  // avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < order.size(); ++i) EXPECT_EQ(order[i] + 1, order[i + 1]) << room_get_name(order[i]);
}

}  // namespace
