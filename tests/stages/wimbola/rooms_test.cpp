// The switch-block stage's real rooms: what each places, the chain of exits,
// and the end room's warps to the cut screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazard_togglespikes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/wimbola/wimbo_blocks.h"
#include "stages/wimbola/wimbo_stars.h"

namespace {

using namespace engine;
using sfx::placed;

// Checks the stage's room data on two levels: placement counts and room order are looked up by
// room name, while the anchor tests enter each room with play() and collect positions from the
// instances living there. Tables of rows drive the checks, and SCOPED_TRACE names the room when a
// row fails. Anchors are compared as whole lists, so a missing, extra or shifted instance fails
// alike.
template <class... T>
int placedAll(const std::string& room) {
  // Adds placed() over the types of the pack: <A, B> becomes placed(room, A::kIndex) +
  // placed(room, B::kIndex). A + fold has no value for an empty pack, so a call must name at least
  // one type.
  return (placed(room, T::kIndex) + ...);
}

TEST(WimbolaRooms, EachRoomPlacesItsCounts) {
  // Rows are filled by position, and two swapped ints still compile, so a new column needs the
  // same place here and in each row. rWimbola_7 reads as 2 up, 0 left, 0 right, 2 down, 4 stops, 4
  // spike switches, 23 green and 23 orange spikes, 2 platforms, 23 walls, 0 blockers.
  const struct Row {
    const char* room;
    int up, left, right, down, stop, spikeSwitches, green, orange, platforms, walls, blockers;
    bool vhardSave;
  } rows[] = {
      {"rWimbola_0", 1, 1, 1, 1, 1, 2, 15, 9, 0, 25, 0, true},
      {"rWimbola_7", 2, 0, 0, 2, 4, 4, 23, 23, 2, 23, 0, true},
      {"rWimbola_6", 4, 1, 1, 2, 0, 4, 45, 46, 2, 17, 0, true},
      {"rWimbola_11", 2, 1, 0, 6, 2, 4, 31, 34, 1, 32, 2, true},
      {"rWimbola_3", 2, 3, 3, 1, 0, 2, 54, 39, 0, 27, 2, true},
      {"rWimbola_4", 2, 4, 3, 1, 0, 2, 52, 60, 1, 29, 1, true},
      {"rWimbola_5", 1, 6, 2, 1, 0, 3, 55, 49, 3, 31, 1, true},
      {"rWimbola_End", 12, 0, 12, 6, 0, 2, 28, 28, 0, 18, 0, false},
      {"rWimbola_1", 5, 5, 1, 2, 0, 3, 42, 31, 9, 28, 0, true},
      {"rWimbola_2", 3, 0, 1, 3, 2, 3, 44, 47, 1, 32, 0, true},
      {"rWimbola_8", 3, 4, 3, 6, 0, 3, 46, 40, 7, 29, 2, true},
      {"rWimbola_9", 2, 1, 5, 3, 3, 4, 38, 29, 7, 21, 0, true},
      {"rWimbola_10", 2, 2, 1, 2, 5, 8, 23, 23, 6, 19, 0, true},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.room);
    std::string r = w.room;
    EXPECT_EQ(placed(r, Obj_WimboBlockUp::kIndex), w.up);
    EXPECT_EQ(placed(r, Obj_WimboBlockLeft::kIndex), w.left);
    EXPECT_EQ(placed(r, Obj_WimboBlockRight::kIndex), w.right);
    EXPECT_EQ(placed(r, Obj_WimboBlockDown::kIndex), w.down);
    EXPECT_EQ(placed(r, Obj_WimboBlockStop::kIndex), w.stop);
    EXPECT_EQ(placed(r, objSpikeSwitch::kIndex), w.spikeSwitches);
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's own arguments. Only the sum over the four directions is fixed, so turning a spike
    // leaves the count as it was.
    EXPECT_EQ((placedAll<Obj_WimboSpikeUp, Obj_WimboSpikeDown, Obj_WimboSpikeLeft, Obj_WimboSpikeRight>(r)), w.green);
    EXPECT_EQ((placedAll<Obj_WimboSpikeUp2, Obj_WimboSpikeDown2, Obj_WimboSpikeLeft2, Obj_WimboSpikeRight2>(r)),
              w.orange);
    EXPECT_EQ(placed(r, objBetterMovingPlatform::kIndex), w.platforms);
    EXPECT_EQ(placed(r, objBlock::kIndex), w.walls);
    EXPECT_EQ(placed(r, objSaveBlocker::kIndex), w.blockers);
    // The flag picks the save kind: true wants one objSaveVHard and no objSave, false the reverse,
    // as in rWimbola_End. The two lines together rule out both kinds or neither standing in a
    // room.
    EXPECT_EQ(placed(r, objSaveVHard::kIndex), w.vhardSave ? 1 : 0);
    EXPECT_EQ(placed(r, objSave::kIndex), w.vhardSave ? 0 : 1);
    EXPECT_EQ(placed(r, Obj_WimboSwitch::kIndex), 1);
    EXPECT_EQ(placed(r, Obj_WimboSwitch2::kIndex), 1);
    EXPECT_EQ(placed(r, Obj_CreateWimboEffect::kIndex), 1);
  }
}

// A warp to the next room follows the room table, so the stage's rooms must
// stand in it one after the other in the order of play.
TEST(WimbolaRooms, TheRoomTableHoldsTheStageInItsOrderOfPlay) {
  const char* order[] = {"rWimbola_0", "rWimbola_7", "rWimbola_6",   "rWimbola_11", "rWimbola_3",
                         "rWimbola_4", "rWimbola_5", "rWimbola_End", "rWimbola_1",  "rWimbola_2",
                         "rWimbola_8", "rWimbola_9", "rWimbola_10"};
  // Stops one short because order[i + 1] must exist: 13 names give 12 pairs, and what follows
  // rWimbola_10 is left open.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(room_next(room_get_index(order[i])), room_get_index(order[i + 1])) << order[i];
}

// The anchors of the main rooms: where the Kid starts, where he leaves, and
// each spike switch with the number it shows (0: none). The one of room 6 at
// (-80, 48) stays outside the room, so that room's spikes can always be
// switched once more.
class WimbolaAnchors : public sfx::StageflowTest {};

TEST_F(WimbolaAnchors, StartsExitsAndSpikeSwitchesStandWhereTheRoomsPutThem) {
  using Switch = std::tuple<double, double, double, double>;  // x, y, number, scale
  const struct Row {
    const char* room;
    double startX, startY, exitX, exitY;
    bool plainWarp;  // an objWarp to the next room rather than an objWarpNext
    std::vector<Switch> switches;
  } rows[] = {
      {"rWimbola_0", 64, 544, 736, 416, false, {{608, 48, 1, 1}, {448, 384, 2, 1}}},
      {"rWimbola_7", 384, 160, 384, 432, false, {{208, 272, 1, 1}, {736, 448, 2, 1}, {48, 32, 3, 1}, {720, 160, 4, 1}}},
      {"rWimbola_6", 608, 384, 736, 544, false, {{672, 176, 1, 1}, {448, 496, 2, 1}, {448, 64, 3, 1}, {-80, 48, 0, 1}}},
      {"rWimbola_11", 384, 544, 400, 32, false, {{736, 544, 1, 1}, {384, 192, 2, 2}, {528, 32, 3, 1}, {32, 64, 4, 1}}},
      {"rWimbola_3", 384, 480, 736, 544, true, {{128, 160, 1, 1}, {512, 160, 2, 1}}},
      {"rWimbola_4", 384, 480, 320, 544, false, {{512, 80, 1, 1}, {384, 80, 2, 1}}},
      {"rWimbola_5", 352, 288, 160, 48, false, {{32, 448, 1, 1}, {320, 144, 2, 1}, {480, 288, 3, 1}}},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.room);
    // Must come before the with<> loops, which visit the instances of the running room. A room
    // that cannot be entered ends the whole test, later rows included.
    ASSERT_TRUE(play(w.room));
    std::vector<double> start;
    with<objPlayerStart>([&](objPlayerStart& p) { start = {p.x, p.y}; });
    EXPECT_EQ(start, (std::vector<double>{w.startX, w.startY}));
    std::vector<std::tuple<double, double, double>> exits;
    // -1 marks an objWarpNext, which is read for its place alone; an objWarp brings its own
    // roomTo, so the kind of exit is checked along with its position.
    with<objWarpNext>([&](objWarpNext& e) { exits.emplace_back(e.x, e.y, -1); });
    with<objWarp>([&](objWarp& e) { exits.emplace_back(e.x, e.y, e.roomTo); });
    double to = w.plainWarp ? room_next(room) : -1;
    EXPECT_EQ(exits, (std::vector<std::tuple<double, double, double>>{{w.exitX, w.exitY, to}}));
    std::vector<Switch> switches;
    with<objSpikeSwitch>([&](objSpikeSwitch& s) { switches.emplace_back(s.x, s.y, s.number, s.image_xscale); });
    std::vector<Switch> want = w.switches;
    // The table's order and the order in which the loop meets the instances need not agree;
    // sorting both by x, then y, makes them comparable. For rWimbola_7 both lists then begin with
    // the switch at (48, 32).
    std::sort(switches.begin(), switches.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(switches, want);
  }
}

// The cut screens: where the Kid starts, each spike switch with its number,
// and the warps, every one of them back to the end room (the pale ones drawn
// at half alpha).
TEST_F(WimbolaAnchors, CutScreensLeadOnlyBackToTheEndRoom) {
  using Switch = std::tuple<double, double, double>;  // x, y, number
  using Warp = std::tuple<double, double, double>;    // x, y, alpha
  const struct Row {
    const char* room;
    double startX, startY;
    std::vector<Switch> switches;
    std::vector<Warp> warps;
  } rows[] = {
      {"rWimbola_1", 320, 224, {{112, 240, 1}, {336, 368, 2}, {744, 224, 3}}, {{672, 224, 1}, {384, 224, 0.5}}},
      {"rWimbola_2",
       160,
       544,
       {{640, 80, 1}, {96, 336, 2}, {288, 192, 3}},
       {{384, 224, 0.5}, {384, 224, 0.5}, {384, 224, 0.5}, {384, 224, 0.5}, {48, 416, 1}, {128, 448, 0.5}}},
      {"rWimbola_8", 544, 416, {{480, 80, 1}, {192, 112, 2}, {656, 192, 3}}, {{32, 480, 1}, {512, 352, 0.5}}},
      {"rWimbola_9",
       176,
       288,
       {{736, 512, 1}, {608, 256, 2}, {592, 48, 3}, {112, 64, 4}},
       {{32, 32, 1}, {208, 320, 0.5}}},
      {"rWimbola_10",
       192,
       112,
       {{48, 176, 1}, {48, 336, 2}, {160, 416, 3}, {560, 192, 4}, {288, 208, 5}, {736, 48, 6}, {720, 480, 7}, {400, 48, 8}},
       {{288, 48, 1}, {176, 32, 0.5}}},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.room);
    ASSERT_TRUE(play(w.room));
    std::vector<double> start;
    with<objPlayerStart>([&](objPlayerStart& p) { start = {p.x, p.y}; });
    EXPECT_EQ(start, (std::vector<double>{w.startX, w.startY}));
    std::vector<Switch> switches;
    with<objSpikeSwitch>([&](objSpikeSwitch& s) { switches.emplace_back(s.x, s.y, s.number); });
    std::vector<Warp> warps;
    with<objWarp>([&](objWarp& e) {
      EXPECT_EQ(e.roomTo, rWimbola_End);
      warps.emplace_back(e.x, e.y, e.image_alpha);
    });
    // The loop above gathers objWarp only, so an objWarpNext would go unnoticed without this
    // count.
    EXPECT_EQ(placed(w.room, objWarpNext::kIndex), 0);
    std::vector<Switch> wantSwitches = w.switches;
    std::vector<Warp> wantWarps = w.warps;
    for (auto* v : {&switches, &wantSwitches}) std::sort(v->begin(), v->end());
    // Sorting keeps duplicates: rWimbola_2 must have its four equal warps at (384, 224), and three
    // or five would fail. Alpha can be compared exactly because 0.5 and 1 have exact binary forms.
    for (auto* v : {&warps, &wantWarps}) std::sort(v->begin(), v->end());
    EXPECT_EQ(switches, wantSwitches);
    EXPECT_EQ(warps, wantWarps);
  }
}

}  // namespace
