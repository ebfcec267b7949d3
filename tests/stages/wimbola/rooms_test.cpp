// The switch-block stage's real rooms: what each places, the chain of exits,
// and the end room's warps to the cut screens.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/hazard_togglespikes.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/wimbola/wimbo_blocks.h"
#include "stages/wimbola/wimbo_stars.h"

namespace {

using namespace engine;
using sfx::placed;

template <class... T>
int placedAll(const std::string& room) {
  return (placed(room, T::kIndex) + ...);
}

TEST(WimbolaRooms, EachRoomPlacesItsCounts) {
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
    EXPECT_EQ((placedAll<Obj_WimboSpikeUp, Obj_WimboSpikeDown, Obj_WimboSpikeLeft, Obj_WimboSpikeRight>(r)), w.green);
    EXPECT_EQ((placedAll<Obj_WimboSpikeUp2, Obj_WimboSpikeDown2, Obj_WimboSpikeLeft2, Obj_WimboSpikeRight2>(r)),
              w.orange);
    EXPECT_EQ(placed(r, objBetterMovingPlatform::kIndex), w.platforms);
    EXPECT_EQ(placed(r, objBlock::kIndex), w.walls);
    EXPECT_EQ(placed(r, objSaveBlocker::kIndex), w.blockers);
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
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_EQ(room_next(room_get_index(order[i])), room_get_index(order[i + 1])) << order[i];
}

}  // namespace
