// The dream world's rooms against their table: every exit where the stage
// puts it, with its scale and target, in a dump a step after entry (starts
// and music are held by the small stages' room test), and the count of every
// group of kinds each room holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "tests/stages/room_dump.h"

using namespace engine;

namespace {

// Holds two tables written out by hand against the rooms as the game builds them: one of exits,
// one of how many objects of each group a room has. The first test looks for each exit in a dump
// of its room, the second counts placed objects by kind name. A change to a room's layout has to
// be made in the matching row here too. Failures are reported by room name and do not stop the
// loop, so one run shows every row that differs.
class DuudRooms : public fx::EngineTest {};

// One exit: the room it stands in, its position and scales there, and the room it leads to.
struct Exit {
  int room;
  double x, y, xs, ys;
  int roomTo;
};

TEST_F(DuudRooms, HoldEveryExitWhereTheStagePutsIt) {
  // There is a row for each exit, so a room with two of them comes twice: room64 leads to room55
  // and room65, room74 to room73 and room75. Positions may lie just off the screen, as at x -32 in
  // room48 or y -32 in room52, where the Kid leaves by the edge.
  const std::vector<Exit> exits = {
      {rDuud1, 800, 224, 1, 1, room45},      {room45, 616, 296, 1.5, 2.4375, room46},
      {room46, 544, 576, 1, 1, room47},      {room47, 64, 608, 1, 1, room48},
      {room48, -32, 448, 1, 1, room49},      {room49, 40, 425, 1.5, 2.41935, room51},
      {room51, -32, 192, 1, 1, room60},      {room60, 576, 608, 1, 1, room56},
      {room56, 104, 488, 1.5, 2.40625, room52}, {room52, 32, -32, 1, 1, room61},
      {room61, 800, 288, 1, 1, room57},      {room57, 40, 488, 1.5, 2.4375, room68},
      {room68, 448, 576, 1, 1, room62},      {room62, 544, -32, 1, 1, room58},
      {room58, 360, 328, 1.5, 2.4375, room53}, {room53, 96, -32, 1, 1, room63},
      {room63, 800, 64, 1, 1, room59},       {room59, 640, 384, 1, 1, room54},
      {room54, 384, 576, 1, 1, room64},      {room64, 152, 400, 1.6129, 2.74194, room55},
      {room64, 800, 320, 1, 1, room65},      {room55, 384, 416, 1, 1, room64},
      {room65, 800, 64, 1, 1, room66},       {room66, 800, 0, 1, 1, room67},
      {room67, 800, 192, 1, 1, room69},      {room69, 800, 96, 1, 2, room70},
      {room70, 647, 360, 1.58065, 2.53, room71}, {room71, 800, 512, 1, 1, room50},
      {room50, 768, 384, 1, 1, room72},      {room72, 736, 576, 1, 1, room74},
      {room74, 32, 576, 1, 1, room73},       {room74, 112, 16, 1, 2, room75},
      {room75, 384, 608, 1, 1, room74},
  };
  for (const Exit& e : exits) {
    nlohmann::json dump = roomdump::dumpOf(e.room);
    // Position, scales and target have to agree on the same object. An exit in the right place
    // that leads to another room therefore fails.
    EXPECT_TRUE(roomdump::holds(dump, "", e.x, e.y, {{"roomTo", e.roomTo}, {"image_xscale", e.xs}, {"image_yscale", e.ys}}))
        << room_get_name(e.room) << ": the exit at (" << e.x << ", " << e.y << ") to " << room_get_name(e.roomTo);
  }
}

// Counts by group: spikes, mini spikes, lasers on (across, upright), lasers off
// (across, upright), laser switches, saves, save blockers, slopes, killer
// blocks, cherries.
struct Counts {
  int room;
  // Twelve numbers whose meaning is their position alone, in the order named above.
  std::vector<int> n;
};

TEST_F(DuudRooms, HoldTheirCountsByKind) {
  // As an example, room46 reads as 38 spikes, 4 saves, 9 save blockers and 2 cherries, with 0 for
  // the rest. Zeros are checked like any other number, so room59's row says that it holds nothing
  // from these groups.
  const std::vector<Counts> table = {
      {rDuud1, {25, 0, 0, 4, 0, 0, 1, 0, 0, 0, 0, 0}}, {room45, {34, 1, 4, 0, 0, 2, 1, 1, 4, 0, 0, 0}},
      {room46, {38, 0, 0, 0, 0, 0, 0, 4, 9, 0, 0, 2}}, {room47, {29, 1, 0, 2, 4, 0, 2, 2, 6, 0, 0, 0}},
      {room48, {43, 4, 4, 4, 0, 0, 5, 4, 7, 0, 0, 0}}, {room49, {56, 0, 0, 0, 0, 0, 0, 4, 8, 0, 0, 0}},
      {room51, {37, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}}, {room60, {63, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
      {room56, {80, 0, 2, 0, 0, 0, 1, 3, 0, 0, 0, 0}}, {room52, {35, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {room61, {73, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}}, {room57, {48, 1, 0, 3, 0, 0, 1, 3, 8, 0, 0, 0}},
      {room68, {28, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}}, {room62, {45, 0, 0, 0, 0, 0, 0, 4, 8, 0, 0, 0}},
      {room58, {19, 0, 14, 4, 15, 13, 7, 4, 0, 0, 0, 0}}, {room53, {16, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {room63, {23, 0, 10, 4, 12, 13, 3, 4, 0, 0, 0, 0}}, {room59, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {room54, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}}, {room64, {0, 0, 0, 0, 0, 0, 0, 1, 0, 14, 0, 0}},
      {room65, {12, 0, 0, 0, 0, 0, 0, 1, 0, 31, 8, 0}}, {room66, {16, 0, 0, 0, 0, 0, 0, 1, 0, 45, 0, 0}},
      {room67, {34, 0, 0, 0, 0, 0, 0, 3, 0, 54, 0, 0}}, {room69, {32, 2, 2, 0, 0, 0, 1, 2, 0, 71, 0, 0}},
      {room70, {7, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0}}, {room71, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {room72, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}}, {room74, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {room73, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
  };
  using roomdump::placed;
  for (const Counts& c : table) {
    int r = c.room;
    // The order of these calls has to match the order in the table; a new group needs its place in
    // both. Kinds that differ only in direction are added into one number, so turning a spike from
    // up to down leaves the count as it was.
    std::vector<int> got = {placed(r, {"objSpikeUp", "objSpikeDown", "objSpikeLeft", "objSpikeRight"}),
                            placed(r, {"objMiniUp", "objMiniDown", "objMiniLeft", "objMiniRight"}),
                            placed(r, {"objLaserOnH"}),
                            placed(r, {"objLaserOnV"}),
                            placed(r, {"objLaserOffH"}),
                            placed(r, {"objLaserOffV"}),
                            placed(r, {"objLaserSwitch"}),
                            placed(r, {"objSave"}),
                            placed(r, {"objSaveBlocker"}),
                            placed(r, {"objSlopeDownLeft", "objSlopeDownRight", "objSlopeUpLeft", "objSlopeUpRight"}),
                            placed(r, {"objKillerBlock"}),
                            placed(r, {"objCherry"})};
    // The whole lists are compared at once, length included, so a row with a number too few fails
    // as well. On failure both lists are printed, and the position that differs tells the group.
    EXPECT_EQ(got, c.n) << room_get_name(r);
  }
}

}  // namespace
