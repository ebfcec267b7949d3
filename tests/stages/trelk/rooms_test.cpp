// The shadow stage's four rooms as laid out: what each places, where its
// anchors stand, the chain of exits, and the trap settings the rooms store.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "assets/ids/trelk.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "frame/save.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/trelk/shadow.h"
#include "stages/trelk/traps.h"

namespace {

using namespace engine;

// Checks the four rooms in two ways. Counts and layout comparisons read the rooms' stored
// definitions and need no running room; tests of anchors, exits, saves and the gate go through
// enter, which plays a room and leaves the Kid standing in it. From there a test moves the Kid or
// sets a state by hand, steps a few frames and looks at what the room became. The expected numbers
// are written out in the tests, so a change to a room's layout has to be matched here.
class TrelkRooms : public sfx::StageflowTest {
 protected:
  // Starts the named room and leaves it two steps in, with the Kid present, so callers can use
  // kid() at once. It has to return void, because gtest's ASSERT macros leave the function they
  // stand in with a plain return.
  void enter(const std::string& room) {
    ASSERT_TRUE(play(room));
    fx::step(2);
    ASSERT_NE(kid(), nullptr);
  }
};

using sfx::placed;

// Compares each room's placements with one table row per room. A blocks value of -1 means the
// block count is not compared, which is the case for the first two rooms.
TEST_F(TrelkRooms, EachRoomPlacesItsCounts) {
  const struct {
    const char* room;
    int spikes, sliding, triggers, bars, saves, refreshers, vanishing, blocks;
  } rooms[] = {
      {"rTrelkRoom1", 3, 7, 4, 0, 1, 0, 0, -1},
      {"rTrelkRoom2", 31, 22, 10, 22, 2, 0, 0, -1},
      {"rTrelkRoom3", 50, 12, 5, 0, 3, 14, 3, 63},
      {"rTrelkRoom4", 85, 4, 1, 0, 1, 0, 0, 55},
  };
  for (auto r : rooms) {
    SCOPED_TRACE(r.room);
    // The four spike directions are added into one number, so 31 for the second room says nothing
    // about how many point each way. The sliding spikes are a kind of their own and are counted
    // apart from these.
    int spikes = placed(r.room, objSpikeUp::kIndex) + placed(r.room, objSpikeDown::kIndex) +
                 placed(r.room, objSpikeLeft::kIndex) + placed(r.room, objSpikeRight::kIndex);
    EXPECT_EQ(spikes, r.spikes);
    EXPECT_EQ(placed(r.room, objTrelkpathspike::kIndex), r.sliding);
    EXPECT_EQ(placed(r.room, objTrelktrigger::kIndex), r.triggers);
    EXPECT_EQ(placed(r.room, objTrelkbar::kIndex), r.bars);
    EXPECT_EQ(placed(r.room, objSave::kIndex), r.saves);
    EXPECT_EQ(placed(r.room, objJumpRefresher::kIndex), r.refreshers);
    EXPECT_EQ(placed(r.room, objTrelkblockdestroy::kIndex), r.vanishing);
    EXPECT_EQ(placed(r.room, objPlayMusic::kIndex), 1);
    EXPECT_EQ(placed(r.room, objTrelkGenerateClock::kIndex), 1);
    if (r.blocks >= 0) {
      EXPECT_EQ(placed(r.room, objBlock::kIndex), r.blocks);
    }
  }
  // The shadow in the first three rooms, the mirror in the last.
  for (const char* room : {"rTrelkRoom1", "rTrelkRoom2", "rTrelkRoom3"}) {
    // The room name is streamed into the message because this loop sets no SCOPED_TRACE; without
    // it a failure would not tell which of the three rooms was wrong.
    EXPECT_EQ(placed(room, objTrelkGenerateShadow::kIndex), 1) << room;
    EXPECT_EQ(placed(room, objTrelkShadowTrail::kIndex), 1) << room;
  }
  EXPECT_EQ(placed("rTrelkRoom4", objTrelkShadow2::kIndex), 1);
  // The delayed shadow and the mirror exclude each other here: the last room must hold the mirror
  // and must not also hold the generator.
  EXPECT_EQ(placed("rTrelkRoom4", objTrelkGenerateShadow::kIndex), 0);
}

// Each pass enters its room afresh, checks where the Kid stands, then sends him through the exit
// and compares the arrival with the next row's name. The next pass starts that room again by name,
// so a broken exit in one room does not keep the later ones from being checked.
TEST_F(TrelkRooms, TheExitsLeadOneRoomToTheNextAndTheLastEndsTheStage) {
  const struct {
    const char* room;
    double kidX, kidY;
  } chain[] = {{"rTrelkRoom1", 81, 535}, {"rTrelkRoom2", 65, 215}, {"rTrelkRoom3", 17, 375}, {"rTrelkRoom4", 113, 279}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(chain[i].room);
    enter(chain[i].room);
    // A pixel of tolerance, since two steps have already run by the time the Kid's place is read.
    EXPECT_NEAR(kid()->x, chain[i].kidX, 1);
    EXPECT_NEAR(kid()->y, chain[i].kidY, 1);
    // The last row has no successor, so chain[i + 1] may be read only while i is below 3.
    if (i < 3) {
      auto* w = first<objWarpAutosaveNext>();
      ASSERT_NE(w, nullptr);
      // Puts the Kid a little right of and below the warp's own position, so that he touches it in
      // the steps that follow instead of having to walk there.
      kid()->x = w->x + 8;
      kid()->y = w->y + 12;
      fx::step(3);
      // The bare name room is the engine's current room, which the warp has changed by now;
      // chain[i].room is still the name of the room he left.
      EXPECT_EQ(room_get_name(room), chain[i + 1].room);
    } else {
      // Only the presence of the stage's final warp is checked; the Kid is not sent into it.
      EXPECT_NE(first<objWarpStageClear>(), nullptr);
    }
  }
}

// Room 3's warp asks for an autosave below Impossible, and room 4's start saves
// on every difficulty: whichever asks, the arrival writes one save, not two.
TEST_F(TrelkRooms, TheLastRoomsStartSavesOnceOnEveryDifficulty) {
  for (double difficulty : {0.0, 2.0, 3.0}) {
    SCOPED_TRACE(difficulty);
    enter("rTrelkRoom3");
    // Set once the third room is running and before the Kid touches the warp, so the value is in
    // force both when the warp asks for its save and when the last room starts.
    global.difficulty = difficulty;
    auto* w = first<objWarpAutosaveNext>();
    ASSERT_NE(w, nullptr);
    // Taken after entering the third room, so whatever was written on the way in drops out of the
    // difference below.
    long before = frameSavesWritten();
    kid()->x = w->x + 8;
    kid()->y = w->y + 12;
    fx::step(3);
    // An ASSERT, because the save count says nothing about the arrival unless the room has really
    // changed.
    ASSERT_EQ(room_get_name(room), "rTrelkRoom4");
    // The difference must be exactly 1: 0 would mean that nobody saved on this difficulty, 2 that
    // the warp's save and the room start's save were both written.
    EXPECT_EQ(frameSavesWritten() - before, 1);
    // The save has to name the room arrived in, not the one whose warp was touched.
    EXPECT_EQ(global.saveRoom, "rTrelkRoom4");
  }
}

TEST_F(TrelkRooms, TheMirrorRoomsLayersStand288Apart) {
  enter("rTrelkRoom4");
  auto* mirror = first<objTrelkShadow2>();
  ASSERT_NE(mirror, nullptr);
  fx::step();
  // The Kid starts in the upper layer at about y 279, so the mirror should stand near 567. The
  // sign holds only because shoot has not been pressed: each press turns the offset round.
  EXPECT_NEAR(mirror->y - kid()->y, 288, 1e-6);
  // The phantom trigger is the real one's image in the lower layer.
  auto* t = first<objTrelktrigger>();
  auto* p = first<objTrelktriggerphantom>();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(p, nullptr);
  // This room places a single trigger, so the first one found is the one the phantom has to match.
  // Both are compared at rest, hence the exact comparison.
  EXPECT_EQ(p->x, t->x);
  EXPECT_EQ(p->y - t->y, 288);
  EXPECT_EQ(p->image_xscale, t->image_xscale);
}

// Room 4's unit solids and spikes, upper layer against lower moved up by 288:
// 48 stand in both, 21 only above, 19 only below.
TEST_F(TrelkRooms, TheMirrorRoomsLayersTwinAsLaidOut) {
  // Works on the room's definition, not on live instances, so nothing has moved or been destroyed
  // before the layers are compared.
  const RoomDef* r = room_def(room_get_index("rTrelkRoom4"));
  const int kinds[] = {objBlock::kIndex, objSpikeUp::kIndex, objSpikeDown::kIndex, objSpikeLeft::kIndex,
                       objSpikeRight::kIndex, objTrelkpathspike::kIndex};
  // Each entry is kind, x and y, so a twin must agree in all three: a spike facing another way at
  // the same place is no match. Being sets, they would fold two identical placements into one.
  std::set<std::tuple<int, double, double>> upper, lower;
  int big = 0;
  for (const Placement& p : r->instances) {
    if (std::find(std::begin(kinds), std::end(kinds), p.object) == std::end(kinds)) continue;
    // Scaled pieces are only counted. They span large parts of the room and have no unit twin to
    // be matched with.
    if (p.xscale != 1 || p.yscale != 1) {
      ++big;
      continue;
    }
    // A piece at exactly y 288 belongs to the lower layer and becomes y 0; one at y 320 becomes 32
    // and matches an upper piece of its kind at the same x and y 32.
    if (p.y < 288)
      upper.insert({p.object, p.x, p.y});
    else
      lower.insert({p.object, p.x, p.y - 288});
  }
  int both = 0;
  // count on a set gives 0 or 1, so this adds one for each upper piece that has a twin below.
  for (const auto& u : upper) both += static_cast<int>(lower.count(u));
  EXPECT_EQ(big, 8);  // ceiling, divider, floor, four walls and the solid beyond the left edge
  EXPECT_EQ(both, 48);
  // The sums agree with the count table: 48 + 21 = 69 above, 48 + 19 = 67 below, and with the 8
  // scaled pieces 144, which is the 85 spikes, 4 sliding spikes and 55 blocks listed for this
  // room.
  EXPECT_EQ(static_cast<int>(upper.size()) - both, 21);
  EXPECT_EQ(static_cast<int>(lower.size()) - both, 19);
}

// The rooms store a path as a number that is not the path's own index, and storedPath translates
// it. A number without a path, such as 7 here, must give -1.
TEST_F(TrelkRooms, StoredPathNumbersNameTheirPaths) {
  const struct {
    double stored;
    int path;
  } table[] = {{1, path32Up}, {2, path32Down}, {trelk::kStoredTrelk1, pathTrelk1}, {51, pathTrelk2}, {52, path64Left},
               {7, -1}};
  for (auto t : table) EXPECT_EQ(trelk::storedPath(t.stored), t.path) << t.stored;
}

// Lights the bars by hand instead of waiting for the shadow to pass them, and looks at the gate
// twice: with one bar still dark, then with none.
TEST_F(TrelkRooms, TheSecondRoomsGateOpensOnlyOnceTheShadowHasLitEveryBar) {
  enter("rTrelkRoom2");
  EXPECT_NE(first<objTrelkcheckblock>(), nullptr);
  // Despite its name this counts the bars visited so far. The first 21 are lit and the 22nd stays
  // dark, which relies on the room holding 22 bars; with fewer, all would be lit in this pass and
  // the gate would open too early for the next check.
  int left = 0;
  with<objTrelkbar>([&](objTrelkbar& b) {
    if (++left < 22) b.image_index = 1;
  });
  // Gives the gate time to look at the bars before its presence is checked, since lighting them by
  // hand does not itself touch the gate.
  fx::step(2);
  EXPECT_NE(first<objTrelkcheckblock>(), nullptr);
  // Lights every bar again, which changes nothing for the 21 already lit and completes the set
  // with the last one.
  with<objTrelkbar>([](objTrelkbar& b) { b.image_index = 1; });
  fx::step(2);
  EXPECT_EQ(first<objTrelkcheckblock>(), nullptr);
}

}  // namespace
