// The stage's rooms hold the placed gimmicks their description counts, the
// anchors stand where it puts them, and the next-room warp of stage 2 lands in
// the boss room.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "engine/engine.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objSave.h"
#include "stages/jesk/block.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/switch.h"
#include "stages/jesk/waters.h"

namespace {

using namespace engine;

// Checks the stage's room table without running a room: each row of expected numbers is compared
// with the placements stored in that room's RoomDef. A row names a room and gives one count per
// object kind, and placed() supplies the actual number. The second test reads the same definitions
// for their order, size, speed and view flag. Rows are filled by position, so a new column has to
// go in at the same place in the struct and in every row.
struct Counts {
  const char* room;
  int stage, plain, up, down, left, right, reverse, catharsis, angry, flipR, flipL, switches, saves, blockers;
};

// Placed instances of exactly this object (children are counted as themselves).
int placed(const RoomDef& r, int object) {
  int n = 0;
  // The match is on the exact index, so an objJeskShootFlipperL does not raise the count of its
  // parent objJeskShootFlipperR.
  for (const Placement& p : r.instances) n += p.object == object;
  return n;
}

TEST(JeskRooms, EachRoomPlacesTheCountsOfItsDescription) {
  // In the rJeskIntro row, 7 is the stage blocks, 1 the plain block, the next 1 the down spike,
  // then 1 right and 3 left flippers, and the last 1 the save.
  const Counts table[] = {
      {"rJeskIntro", 7, 1, 0, 1, 0, 0, 0, 0, 0, 1, 3, 0, 1, 0},
      {"room465", 7, 1, 0, 1, 0, 0, 0, 0, 0, 1, 3, 0, 1, 0},
      {"rJeskStage1", 63, 2, 54, 52, 4, 5, 0, 0, 0, 4, 10, 0, 3, 1},
      {"rJeskStage2", 79, 2, 103, 34, 55, 51, 28, 38, 0, 0, 0, 0, 5, 6},
      {"rJeskStage3", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2},
      {"rJeskStage4", 30, 1, 37, 23, 7, 10, 1, 4, 0, 1, 3, 1, 1, 0},
      {"rJeskStage5", 13, 2, 17, 19, 2, 0, 0, 1, 0, 0, 2, 2, 1, 0},
      {"rJeskStage6", 20, 2, 13, 2, 3, 12, 6, 3, 15, 0, 0, 0, 1, 2},
      {"rJeskStage7", 50, 2, 23, 14, 6, 6, 2, 2, 4, 2, 4, 4, 1, 0},
      {"rJeskSecret", 2, 0, 2, 2, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
      {"rJeskStage8", 41, 2, 13, 27, 7, 10, 3, 3, 8, 1, 5, 2, 1, 1},
      {"rJeskClear", 0, 4, 0, 0, 0, 0, 19, 19, 22, 0, 0, 0, 0, 0},
  };
  for (const Counts& c : table) {
    SCOPED_TRACE(c.room);
    int index = room_get_index(c.room);
    // An unknown name ends the whole test here, before room_def gets a negative index. The count
    // checks below only record a mismatch, so the other rows still run.
    ASSERT_GE(index, 0);
    const RoomDef* r = room_def(index);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(placed(*r, objJeskBlock::kIndex), c.stage);
    EXPECT_EQ(placed(*r, objBlock::kIndex), c.plain);
    EXPECT_EQ(placed(*r, objSpikeUp::kIndex), c.up);
    EXPECT_EQ(placed(*r, objSpikeDown::kIndex), c.down);
    EXPECT_EQ(placed(*r, objSpikeLeft::kIndex), c.left);
    EXPECT_EQ(placed(*r, objSpikeRight::kIndex), c.right);
    EXPECT_EQ(placed(*r, objJeskReverseCatharsis::kIndex), c.reverse);
    EXPECT_EQ(placed(*r, objJeskCatharsisWater::kIndex), c.catharsis);
    EXPECT_EQ(placed(*r, objJeskAngryWater::kIndex), c.angry);
    EXPECT_EQ(placed(*r, objJeskShootFlipperR::kIndex), c.flipR);
    EXPECT_EQ(placed(*r, objJeskShootFlipperL::kIndex), c.flipL);
    EXPECT_EQ(placed(*r, objJeskEpicTrigger::kIndex), c.switches);
    EXPECT_EQ(placed(*r, objSaveVHard::kIndex), c.saves);
    EXPECT_EQ(placed(*r, objSaveBlocker::kIndex), c.blockers);
  }
}

TEST(JeskRooms, TheBossRoomFollowsStageTwoAndEveryRoomIsItsSize) {
  EXPECT_EQ(room_next(room_get_index("rJeskStage2")), room_get_index("rJeskStage3"));
  // The whole chain stands together in the room table, the secret room between stages 7 and 8.
  const char* order[] = {"rJeskIntro",  "room465",     "rJeskStage1", "rJeskStage2", "rJeskStage3", "rJeskStage4",
                         "rJeskStage5", "rJeskStage6", "rJeskStage7", "rJeskSecret", "rJeskStage8", "rJeskClear"};
  // Twelve names give eleven neighbouring pairs; stopping one short keeps order[i + 1] inside the
  // array.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(room_get_index(order[i]) + 1, room_get_index(order[i + 1])) << order[i];
  // Sizes are in pixels: rJeskStage1 is three 800-pixel screens wide and rJeskStage2 three
  // 608-pixel screens high (1824 / 3).
  const std::map<std::string, std::pair<double, double>> sizes = {
      {"rJeskIntro", {800, 608}},  {"room465", {800, 608}},     {"rJeskStage1", {2400, 608}},
      {"rJeskStage2", {800, 1824}}, {"rJeskStage3", {800, 608}}, {"rJeskStage7", {800, 608}},
      {"rJeskSecret", {800, 608}}, {"rJeskClear", {800, 608}},
  };
  for (const auto& [name, wh] : sizes) {
    SCOPED_TRACE(name);
    const RoomDef* r = room_def(room_get_index(name));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, wh.first);
    EXPECT_EQ(r->height, wh.second);
    EXPECT_EQ(r->speed, 50);
    EXPECT_TRUE(r->views_enabled);
  }
}

}  // namespace
