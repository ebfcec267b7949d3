// The time-block stage's fourteen rooms keep every anchor, count and setting
// their description gives: starts, save points by difficulty, the letters'
// counts, the spinners and their rates, the edge exits, the music, the
// background and the last room's warp; a restart after the button brings the
// colour back with it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/ids/bevudrom.h"
#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_refreshers.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/roomsets.h"
#include "stages/bevudrom/objects.h"
#include "stages/bevudrom/timeblocks.h"

using namespace engine;

namespace {

// Each test loads the stage's real rooms through enter, then reads the instances in them. Apart
// from the restart test, nothing is stepped, so the values checked are the ones the room starts
// with.
class BevuDromRooms : public fx::EngineTest {
 protected:
  // Difficulty 0 is Medium, 1 Hard and 2 Very Hard. It has to be in global before fx::start,
  // because which saves the room holds is already settled when the start returns; setting it
  // afterwards would leave the Medium set in place.
  void enter(const std::string& name, double difficulty = 0) {
    fx::reset();
    global = Globals{};
    global.gameStarted = 1;
    global.difficulty = difficulty;
    ASSERT_TRUE(fx::start(room_get_index(name.c_str())));
  }
  // Counts whatever instances_of reports for the kind, without the exact-type filter that all
  // applies.
  static size_t count(int kind) { return instances_of(kind).size(); }
  template <class T>
  static std::vector<T*> all() {
    std::vector<T*> v;
    // instances_of may also report instances of derived kinds, so only an exact object_index match
    // is kept. That lets the plain objSave be counted apart from objSaveMedium.
    for (Instance* i : instances_of(T::kIndex))
      if (i->object_index == T::kIndex) v.push_back(static_cast<T*>(i));
    return v;
  }
};

// One edge exit: its side, the height range it covers from top to bottom, and the room it leads
// to. {true, 160, 448, ...} is a strip at x 800 starting at y 160 and stretched 9 times, as 160 +
// 32 * 9 = 448.
struct Exit {
  bool right;
  double from, to;
  int target;
};

// Walks all fourteen rooms against one table row each, entering every room three times: on Medium
// for the full check, then on Hard and Very Hard for the saves alone.
TEST_F(BevuDromRooms, AnchorsCountsAndExits) {
  const struct {
    int n;
    double sx, sy;
    std::vector<std::pair<double, double>> saves;  // medium saves ((32, 416) of room 7 is the plain one)
    // Counts in the order A, B, C, D, the same order as kinds below; room 6 with {12, 6, 9, 3} has
    // twelve A blocks and three D blocks.
    std::array<size_t, 4> letters;
    size_t spinners, refreshers;
    std::vector<Exit> exits;
  } rooms[] = {
      {1, 64, 416, {{96, 416}}, {0, 0, 0, 0}, 2, 0, {{true, 160, 448, rBevuDromStage2}}},
      {2, 96, 416, {{96, 416}}, {0, 0, 0, 0}, 1, 5, {{false, 256, 448, rBevuDromStage1}, {true, 256, 448, rBevuDromStage3}}},
      {3, 32, 416, {{32, 416}}, {2, 2, 2, 2}, 0, 0, {{false, 256, 448, rBevuDromStage2}, {true, 256, 448, rBevuDromStage4}}},
      {4, 32, 416, {{32, 416}}, {4, 4, 4, 4}, 0, 0, {{false, 224, 448, rBevuDromStage3}, {true, 0, 128, rBevuDromStage5}}},
      {5, 32, 96, {{32, 96}}, {6, 6, 6, 6}, 2, 2, {{false, 0, 128, rBevuDromStage4}, {true, 96, 256, rBevuDromStage6}}},
      {6, 32, 224, {{32, 224}}, {12, 6, 9, 3}, 0, 4, {{false, 96, 256, rBevuDromStage5}, {true, 384, 448, rBevuDromStage7}}},
      {7, 32, 416, {}, {1, 2, 2, 1}, 2, 0, {{false, 384, 450, rBevuDromStage6}, {true, 32, 192, rBevuDromStage8}}},
      {8, 32, 160, {{32, 160}, {0, 480}}, {24, 11, 23, 23}, 1, 5, {{false, 0, 192, rBevuDromStage7}, {true, 0, 544, rBevuDromStage9}}},
      {9, 192, 512, {{192, 512}}, {4, 2, 2, 2}, 3, 0, {{false, 384, 544, rBevuDromStage8}, {true, 0, 480, rBevuDromStage10}}},
      {10, 64, 448, {{64, 448}}, {20, 16, 20, 20}, 7, 0, {{false, 0, 480, rBevuDromStage9}, {true, 0, 480, rBevuDromStage11}}},
      {11, 64, 448, {{64, 448}}, {5, 10, 3, 3}, 0, 11, {{false, 0, 480, rBevuDromStage10}, {true, 0, 416, rBevuDromStage12}}},
      {12, 96, 448, {{96, 448}}, {13, 15, 22, 17}, 4, 0, {{false, 0, 416, rBevuDromStage11}, {true, 0, 128, rBevuDromStage13}}},
      {13, 64, 96, {{64, 96}}, {2, 2, 2, 2}, 0, 0, {{false, 0, 128, rBevuDromStage12}}},
      {14, 352, 384, {}, {11, 5, 9, 11}, 2, 0, {}},
  };
  for (const auto& c : rooms) {
    const std::string name = "rBevuDromStage" + std::to_string(c.n);
    SCOPED_TRACE(name);
    enter(name);
    EXPECT_TRUE(scrIsBevuRoom());
    EXPECT_EQ(room_width, 800);
    EXPECT_EQ(room_height, 608);
    EXPECT_EQ(room_def(room)->backgrounds[0].index, bgBevuDromStage);
    ASSERT_EQ(all<objPlayerStart>().size(), 1u);
    EXPECT_EQ(all<objPlayerStart>()[0]->x, c.sx);
    EXPECT_EQ(all<objPlayerStart>()[0]->y, c.sy);
    ASSERT_EQ(all<objPlayMusic>().size(), 1u);
    EXPECT_EQ(all<objPlayMusic>()[0]->BGM, musBevuDromMusic);
    EXPECT_EQ(count(objBevuDromBackgroundChanger::kIndex), 1u);
    // The ticks start in room 3, the first room with any letters; rooms 1 and 2 have neither.
    EXPECT_EQ(count(objBevuDromTimeBlockSounds::kIndex), c.n >= 3 ? 1u : 0u);
    const std::array<int, 4> kinds = {objBevuDromATimeBlock::kIndex, objBevuDromBTimeBlock::kIndex,
                                      objBevuDromCTimeBlock::kIndex, objBevuDromDTimeBlock::kIndex};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(count(kinds[k]), c.letters[k]) << "letter " << "ABCD"[k];
    EXPECT_EQ(count(objBevuDromElectricSpinner::kIndex), c.spinners);
    EXPECT_EQ(count(objJumpRefresher::kIndex), c.refreshers);
    // Medium: its own saves, each with a blocker at its height.
    auto saves = all<objSaveMedium>();
    // Fatal, because the loop below indexes both lists by k. Saves are compared pairwise, so a row
    // must list them in the order instances_of gives; room 8 has (32, 160) first, then (0, 480).
    ASSERT_EQ(saves.size(), c.saves.size());
    for (size_t k = 0; k < saves.size(); ++k) {
      EXPECT_EQ(saves[k]->x, c.saves[k].first);
      EXPECT_EQ(saves[k]->y, c.saves[k].second);
      bool blocked = false;
      // A blocker counts on either side, as long as it is exactly one 32-pixel cell away at the
      // same y.
      for (Instance* b : instances_of(objSaveBlocker::kIndex))
        blocked |= b->y == saves[k]->y && std::abs(b->x - saves[k]->x) == 32;
      EXPECT_TRUE(blocked) << "save " << k;
    }
    EXPECT_EQ(all<objSave>().size(), c.n == 7 ? 1u : 0u);
    auto exits = all<objOutsideRoomChanger>();
    ASSERT_EQ(exits.size(), c.exits.size());
    // Exits are searched for rather than compared by position, so their order in the row is free;
    // the size check above catches an extra one.
    for (const Exit& e : c.exits) {
      bool found = false;
      // Exits lie just outside the 800-wide room: at x 800 on the right, and at -32 on the left,
      // so that a 32-wide strip ends at the room's edge.
      for (objOutsideRoomChanger* x : exits)
        found |= x->x == (e.right ? 800 : -32) && x->y == e.from && x->y + 32 * x->image_yscale == e.to &&
                 x->roomTo == e.target && x->smoothTransition == 1;
      EXPECT_TRUE(found) << (e.right ? "right" : "left") << " exit " << e.from << "-" << e.to;
    }
    // Hard keeps only the plain save of room 7; Very Hard none.
    enter(name, 1);
    // The wide count is used here, so a Medium save left over on Hard would show up too, if its
    // kind derives from objSave.
    EXPECT_EQ(count(objSave::kIndex), c.n == 7 ? 1u : 0u);
    enter(name, 2);
    EXPECT_EQ(count(objSave::kIndex), 0u);
  }
}

// One row per spinner, 24 in all, which matches the spinner counts in the room table above; a
// spinner added to a room needs a change in both tables.
TEST_F(BevuDromRooms, SpinnerSettings) {
  const struct {
    int n;
    double x, y, xs, ys, rate, angle;
  } spinners[] = {
      {1, 544, 448, 1.38583, 1.25806, -2, 0}, {1, 288, 448, 1.38583, 1.25806, -2, 0},
      {2, 400, 352, 2.5, 2.5, -2, 0},         {5, 480, 224, 1, 1, 2, 30},
      {5, 384, 496, 1, 1, -2, 0},             {7, 496, 256, 1, 1, -2, 0},
      {7, 496, 160, 1, 1, 2, 0},              {8, 48, 368, 1, 1, 2, 90},
      {9, 400, 288, 5.13, 5.125, -0.5, 0},    {9, 112, 160, 1.19685, 1.25806, 2, 0},
      {9, 232, 296, 1, 1, 2, 0},              {10, 272, 160, 1.5, 1.5, 2, 0},
      {10, 528, 160, 1.5, 1.5, 2, 0},         {10, 400, 288, 1.5, 1.5, 2, 0},
      {10, 272, 416, 1.5, 1.5, 2, 0},         {10, 528, 416, 1.5, 1.5, 2, 0},
      {10, 400, 32, 1.5, 1.5, 2, 0},          {10, 400, 544, 1.5, 1.5, 2, 0},
      {12, 368, 160, 1.88281, 1.625, -1.3, 0}, {12, 512, 352, 2.25, 2.25, 1, 0},
      {12, 624, 96, 1, 1, -2, 0},             {12, 336, 400, 1, 1, 2, 0},
      {14, 96, 128, 1, 1, -2, 0},             {14, 704, 128, 1, 1, 2, 0},
  };
  for (const auto& s : spinners) {
    const std::string name = "rBevuDromStage" + std::to_string(s.n);
    SCOPED_TRACE(name + " " + std::to_string(s.x) + "," + std::to_string(s.y));
    enter(name);
    objBevuDromElectricSpinner* found = nullptr;
    // The position identifies the spinner, so it must match exactly. The coordinates are whole
    // numbers, which doubles hold without rounding.
    for (auto* i : all<objBevuDromElectricSpinner>())
      if (i->x == s.x && i->y == s.y) found = i;
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->image_xscale, s.xs);
    EXPECT_DOUBLE_EQ(found->image_yscale, s.ys);
    EXPECT_DOUBLE_EQ(found->image_angle_speed, s.rate);
    // This is the starting angle, as no step has run: after one step at rate 2, the spinner of
    // room 5 placed at 30 would already read 32.
    EXPECT_DOUBLE_EQ(found->image_angle, s.angle);
  }
}

// The last room: its own changer grey and not carried on, the button's warp
// at its place, the end button in room 13.
TEST_F(BevuDromRooms, LastRoomsPieces) {
  enter("rBevuDromStage13");
  ASSERT_EQ(count(objBevuDromEndButton::kIndex), 1u);
  EXPECT_EQ(first<objBevuDromEndButton>()->x, 704);
  EXPECT_EQ(first<objBevuDromEndButton>()->y, 480);
  enter("rBevuDromStage14");
  auto* c = first<objBevuDromBackgroundChanger>();
  ASSERT_NE(c, nullptr);
  // The grey here belongs to the room itself, since it is entered directly and no button has been
  // shot.
  EXPECT_EQ(c->BGsat, 0);
  EXPECT_FALSE(c->persistent);
  ASSERT_EQ(count(objWarpStageClear::kIndex), 1u);
  EXPECT_EQ(first<objWarpStageClear>()->xstart, 384);
  EXPECT_EQ(first<objWarpStageClear>()->ystart, 320);
}

// Shot, then a restart in the same room: the button is up again and the ticks
// are back, but the carried changer keeps its grey.
TEST_F(BevuDromRooms, RestartAfterTheShotBringsTheButtonBackNotTheColour) {
  enter("rBevuDromStage13");
  auto* c = first<objBevuDromBackgroundChanger>();
  ASSERT_NE(c, nullptr);
  auto* b = first<objBevuDromEndButton>();
  // The bullet starts at (704, 496) and moves 16 before it meets anything, which brings it to x
  // 720 and the right half of the button, where the mask is.
  instance_create<objBullet>(b->x, b->y + 16);
  // Saturation drops by 0.5 a step from 170 and reaches 0 at step 340. 400 steps are past that but
  // short of step 500, when the thwomp would appear.
  fx::step(400);
  ASSERT_EQ(c->BGsat, 0);
  room_restart();
  fx::step(1);
  // Room 13 places a changer of its own, yet after the restart exactly one may remain beside the
  // carried one.
  ASSERT_EQ(count(objBevuDromBackgroundChanger::kIndex), 1u);
  // Looked up again, so that the checks do not lean on a pointer taken before the restart.
  c = first<objBevuDromBackgroundChanger>();
  // The flag set by the shot is still there, which shows that the surviving changer is the carried
  // one and not a newly placed one.
  EXPECT_EQ(c->deactivate, 1);
  EXPECT_EQ(c->BGsat, 0);
  // The shot had set image_index to 1, so 0 means the button is a fresh one that can be pressed
  // again.
  EXPECT_EQ(first<objBevuDromEndButton>()->image_index, 0);
  EXPECT_EQ(count(objBevuDromTimeBlockSounds::kIndex), 1u);
}

}  // namespace
