// The laser city's rooms keep every anchor, count and setting their
// description gives: the common frame, starts and save points, the sixteen edge
// exits, the wheel rates of the wheel hall, the cannons, orbs, laser walls and
// ring, the two warps; and the Kid crosses the disagreeing exit spans.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/ids/bedo.h"
#include "assets/rooms.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_cannon.h"
#include "player/objPlayer.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/roomsets.h"
#include "stages/bedo/blocks.h"
#include "stages/bedo/lasers.h"
#include "stages/bedo/orbs.h"
#include "stages/bedo/save.h"
#include "stages/bedo/spikes.h"
#include "stages/bedo/wheels.h"

using namespace engine;

namespace {

// Loads the rooms by name through the real room table and compares what stands in them with tables
// written into the tests. Each test calls enter first, then looks instances up by kind and exact
// place with at, or counts them with count. Every enter begins with a reset, so an instance
// pointer taken earlier must not be used after it; look the instance up again. Most checks read
// the room just after its start, while moving things still stand where they were placed; only the
// tests about the Kid and the wheel rates run steps.
class BedoRooms : public fx::EngineTest {
 protected:
  // The order matters: the globals are replaced after the reset, then gameStarted and difficulty
  // are set before the room starts, because the room's contents depend on them: at difficulty 2
  // the save points are gone. The ASSERT needs a void function and on failure leaves only enter,
  // so the calling test still runs its next line.
  void enter(const char* name, double difficulty = 0) {
    fx::reset();
    // Wipes whatever the previous room or case left behind, so it has to come before the two
    // assignments below, which it would otherwise undo.
    global = Globals{};
    global.gameStarted = 1;
    global.difficulty = difficulty;
    ASSERT_TRUE(fx::start(room_get_index(name)));
  }
  // Finds the first instance of the kind whose position equals x and y exactly, with no tolerance.
  // That suits placed coordinates, but a moving kind such as a bouncing orb matches only until the
  // first step carries it away. The result is null when nothing stands there.
  static Instance* at(int kind, double x, double y) {
    for (Instance* i : instances_of(kind))
      if (i->x == x && i->y == y) return i;
    return nullptr;
  }
  static size_t count(int kind) { return instances_of(kind).size(); }
};

// Each room is entered twice: at difficulty 0 for the frame, start and save points, then at
// difficulty 2 to see that the save points are gone.
TEST_F(BedoRooms, FrameStartsAndSavePoints) {
  const struct {
    const char* room;
    double sx, sy;  // player start, -1 for none
    std::vector<std::pair<double, double>> saves;
  } rooms[] = {
      {"rstage0", 192, 416, {{384, 416}}},
      {"rstage1", 32, 352, {{32, 352}}},
      {"rstage2", 32, 352, {{32, 352}, {368, 320}}},
      {"rstage3", 64, 544, {{64, 544}, {496, 544}}},
      {"rstage4", 32, 96, {{48, 96}, {544, 544}, {320, 160}}},
      {"rstage5", 704, 560, {{704, 560}, {176, 352}}},
      {"rstage6", 48, 256, {{48, 256}, {512, 288}}},
      {"rstage7", -1, -1, {{80, 560}, {160, 96}, {224, 240}}},
      {"rstageEnd", 24, 480, {}},
      {"rstageFin", 384, 416, {}},
  };
  // The index is needed as well as the row, since the expected background direction depends on the
  // row's place in the table.
  for (size_t i = 0; i < std::size(rooms); ++i) {
    const auto& c = rooms[i];
    SCOPED_TRACE(c.room);
    enter(c.room);
    EXPECT_TRUE(scrIsBedoRoom());
    EXPECT_EQ(room_width, 800);
    EXPECT_EQ(room_height, 608);
    EXPECT_EQ(count(objPlayMusic::kIndex), 0u) << "the room table plays the track";
    // The background is read from the room's definition, not from an instance; room is the current
    // room that enter has just set.
    const RoomDef& def = *room_def(room);
    EXPECT_EQ(def.backgrounds[0].index, bgBedo2);
    // Rows 0 to 3, rstage0 to rstage3, expect a background speed of -1, and rows 4 to 9, rstage4
    // to rstageFin, expect 1. Inserting or reordering rows shifts this boundary.
    EXPECT_EQ(def.backgrounds[0].hspeed, i < 4 ? -1 : 1);
    // Only sx marks a room without a start, as in the rstage7 row, where no start may exist at
    // all. The else belongs to this test, because a gtest check expands to a complete statement.
    if (c.sx < 0) EXPECT_EQ(count(objPlayerStart::kIndex), 0u);
    else EXPECT_NE(at(objPlayerStart::kIndex, c.sx, c.sy), nullptr);
    // The count and the positions work together: with three distinct places listed for rstage4 and
    // exactly three save points present, a misplaced or extra one fails one of the two checks. The
    // order of the list does not matter.
    EXPECT_EQ(count(objBedozSaveHB::kIndex), c.saves.size());
    for (const auto& [x, y] : c.saves) EXPECT_NE(at(objBedozSaveHB::kIndex, x, y), nullptr) << x << "," << y;
    // The two hardest difficulties have no save point anywhere.
    enter(c.room, 2);
    EXPECT_EQ(count(objBedozSaveHB::kIndex), 0u);
  }
}

// Eight joins are listed from both sides, sixteen rows in all. The two sides of a join need not
// span the same range: rstage7 opens from 352 to 512 on its right, while rstageEnd's left side
// opens from 288 to 512.
TEST_F(BedoRooms, EdgeExitsJoinTheRoomsBothWays) {
  const struct {
    const char* room;
    char edge;  // L R T B
    double from, to;
    const char* target;
  } exits[] = {
      {"rstage0", 'R', 224, 384, "rstage1"},   {"rstage1", 'L', 224, 384, "rstage0"},
      {"rstage1", 'R', 224, 384, "rstage2"},   {"rstage2", 'L', 224, 384, "rstage1"},
      {"rstage2", 'R', 480, 579, "rstage3"},   {"rstage3", 'L', 480, 576, "rstage2"},
      {"rstage3", 'R', 32, 128, "rstage4"},    {"rstage4", 'L', 32, 128, "rstage3"},
      {"rstage4", 'T', 672, 768, "rstage5"},   {"rstage5", 'B', 672, 768, "rstage4"},
      {"rstage5", 'R', 192, 288, "rstage6"},   {"rstage6", 'L', 192, 288, "rstage5"},
      {"rstage6", 'T', 32, 160, "rstage7"},    {"rstage7", 'B', 32, 160, "rstage6"},
      {"rstage7", 'R', 352, 512, "rstageEnd"}, {"rstageEnd", 'L', 288, 512, "rstage7"},
  };
  for (const auto& e : exits) {
    SCOPED_TRACE(std::string(e.room) + " " + e.edge);
    enter(e.room);
    bool found = false;
    // Changers on other edges or with another starting point are passed over, not failed, since a
    // room can have several. A changer that starts at the wrong place therefore shows up as found
    // staying false.
    for (Instance* i : instances_of(objOutsideRoomChanger::kIndex)) {
      auto* x = static_cast<objOutsideRoomChanger*>(i);
      // Left and right exits run along y, top and bottom ones along x, so the start and the scale
      // are taken from the matching axis.
      const bool side = e.edge == 'L' || e.edge == 'R';
      const double lo = side ? x->y : x->x;
      // One unit of scale covers 32 pixels: rstage0's right exit from 224 to 384 is 160 pixels, a
      // scale of 5. The 99 pixels of rstage2's right exit need 3.09375.
      const double len = 32 * (side ? x->image_yscale : x->image_xscale);
      // An exit lies just outside the 800 by 608 room: a negative coordinate for left and top, at
      // least 800 for right and at least 608 for bottom.
      const bool onEdge = e.edge == 'L' ? x->x < 0 : e.edge == 'R' ? x->x >= 800 : e.edge == 'T' ? x->y < 0 : x->y >= 608;
      if (!onEdge || lo != e.from) continue;
      found = true;
      // The start was matched exactly above, but the end is a product with a scale that may be
      // fractional, so it gets a small tolerance.
      EXPECT_NEAR(lo + len, e.to, 1e-9);
      EXPECT_EQ(x->roomTo, room_get_index(e.target));
      EXPECT_EQ(x->smoothTransition, 1);
    }
    EXPECT_TRUE(found);
  }
}

// rstage2's right exit reaches 579, rstage3's left one 576: at every height
// both allow, the Kid running right out of rstage2 arrives in rstage3 alive.
TEST_F(BedoRooms, KidCrossesWhereBothSpansAllow) {
  // All three heights lie inside 480 to 576, the part the two spans share: one near its top, one
  // in the middle and one near its bottom.
  for (double y : {495.0, 530.0, 567.0}) {
    SCOPED_TRACE(y);
    enter("rstage2");
    objPlayer* k = first<objPlayer>();  // the start's Kid, moved to the exit
    ASSERT_NE(k, nullptr);
    // He is put 10 pixels short of the right edge at 800. The previous position moves along with
    // him, so nothing that looks back a step sees a leap from the start.
    k->x = k->xprevious = 790;
    k->y = k->yprevious = y;
    // The slight upward speed counters the start of his fall, so he reaches the edge close to the
    // height under test.
    k->vspeed = -0.4;
    keyboard_key_press(global.rightButton[0]);
    // Stops as soon as the room changes, so he does not run on into rstage3. The limit of 10 steps
    // ends the loop when he is blocked or dies, and the room check below then fails.
    for (int s = 0; s < 10 && room == room_get_index("rstage2"); ++s) fx::step();
    // The key is let go before the next step and the next case, which would otherwise begin with
    // it held.
    keyboard_key_release(global.rightButton[0]);
    EXPECT_EQ(room, room_get_index("rstage3"));
    // One step inside the new room gives anything deadly at the arrival point its chance to kill
    // him before he is checked.
    fx::step();
    ASSERT_TRUE(instance_exists<objPlayer>());
    // He must come in at the left side, within the first 32 pixels. The height may differ by up to
    // 12 pixels, which leaves room for the fall on the way.
    EXPECT_LT(first<objPlayer>()->x, 32);
    EXPECT_NEAR(first<objPlayer>()->y, y, 12);
  }
}

// The last room's way rests on its poles' thin middles and its fake floor
// gives way: a Kid set down on a pole stays on it, one set just beside its
// six solid columns or on the fake floor falls to the spikes.
TEST_F(BedoRooms, EndRoomPolesHoldAndFakeFloorGives) {
  // The x values are written as a cell's left edge plus an offset: 224 + 16 is the middle of the
  // first pole's cell, 224 + 27 the same cell away from its middle. These two rows share the
  // height 471, so only the sideways offset decides between holding and falling.
  const struct {
    double x, y;
    bool holds;
  } cases[] = {
      {224 + 16, 471, true},   // the first pole's top
      {608 + 16, 423, true},   // the pole under the gap to the middle lane
      {64 + 16, 279, true},    // the pole up to the top lane
      {224 + 27, 471, false},  // inside the pole's cell, clear of its middle
      {208, 503, false},       // the fake floor past the start ledge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    enter("rstageEnd");
    objPlayer* k = first<objPlayer>();
    ASSERT_NE(k, nullptr);
    k->x = k->xprevious = c.x;
    k->y = k->yprevious = c.y;
    // No key is pressed, so he moves only by what the room does to him. The loop ends early when
    // he dies, which is an expected result for the rows that do not hold.
    for (int s = 0; s < 20 && instance_exists<objPlayer>(); ++s) fx::step();
    if (c.holds) {
      ASSERT_TRUE(instance_exists<objPlayer>());
      EXPECT_NEAR(first<objPlayer>()->y, c.y, 1);
    } else {
      // Either outcome counts as falling: he is dead, or more than 24 pixels lower, below 495 for
      // the row at 471. The existence test comes first because first must not be dereferenced once
      // he is gone.
      EXPECT_TRUE(!instance_exists<objPlayer>() || first<objPlayer>()->y > c.y + 24);
    }
  }
}

// An equality pins an exact number, while a greater-than-zero check only asks that the kind is
// present, so adding or removing some of those instances passes as long as one remains.
TEST_F(BedoRooms, KindCountsOfEachRoom) {
  enter("rstage0");
  EXPECT_EQ(count(objBedozLazVer::kIndex), 5u);
  for (Instance* l : instances_of(objBedozLazVer::kIndex)) EXPECT_EQ(l->x, 0) << "along the left edge";
  EXPECT_EQ(count(objBedozLazerSwitch::kIndex), 0u);
  enter("rstage1");
  EXPECT_GT(count(objBedozSpikeBlue::kIndex), 0u);
  enter("rstage2");
  EXPECT_GT(count(objBedozNotCherry::kIndex), 0u);
  EXPECT_GT(count(objBedozOrbBounceVert::kIndex), 0u);
  enter("rstage3");
  EXPECT_EQ(count(objBedozJumpRef::kIndex), 6u);
  enter("rstage4");
  // The 31 is the sum over four wheel kinds, so swapping one of these kinds for another passes
  // here. The table in WheelHallRates has 31 rows as well and pins kind and place; a wheel added
  // to or taken from the hall has to be changed in both.
  EXPECT_EQ(count(objBedozSpiningLaz::kIndex) + count(objBedozSpiningLazSoloHor::kIndex) +
                count(objBedozSpiningLazSoloVer::kIndex) + count(objBedozSpiningLazSomething::kIndex),
            31u);
  EXPECT_EQ(count(objBedozJumpRef::kIndex), 1u);
  EXPECT_GT(count(objBedozFloorIsLavaBottom::kIndex), 0u);
  enter("rstage5");
  EXPECT_EQ(count(objBedozLazerSwitch::kIndex), 3u);
  EXPECT_EQ(count(objRedBulletCannon::kIndex), 3u);
  EXPECT_GT(count(objBedozLazVer::kIndex), 0u);
  EXPECT_GT(count(objBedozLazHorOff::kIndex), 0u);
  enter("rstage6");
  EXPECT_EQ(count(objBedozSpikeSwitch::kIndex), 3u);
  EXPECT_EQ(count(objBedozJumpRef::kIndex), 4u);
  // Exactly one wheel in the whole room, whichever of the five kinds it is. The duo kind is part
  // of this sum, though not of the one for rstage4.
  EXPECT_EQ(count(objBedozSpiningLaz::kIndex) + count(objBedozSpiningLazSoloHor::kIndex) +
                count(objBedozSpiningLazSoloVer::kIndex) + count(objBedozSpiningLazDuoVer::kIndex) +
                count(objBedozSpiningLazSomething::kIndex),
            1u);
  enter("rstage7");
  EXPECT_EQ(count(objBedozLazerSwitch::kIndex), 1u);
  EXPECT_EQ(count(objBedozBbLazWall::kIndex), 12u);
  EXPECT_GT(count(objBedozLazHor::kIndex), 0u);
}

// Checks values that differ between instances of the same kind, so each is looked up by its place:
// the vertical orbs at (576, 512) and (672, 416) in rstage3 have speeds 4 and 3.
TEST_F(BedoRooms, CreationCodeSettings) {
  struct Setting {
    const char* room;
    int kind;
    double x, y;
    const char* var;
    double value;
  };
  const Setting settings[] = {
      {"rstage3", objBedozOrbBounceVert::kIndex, 576, 512, "speed", 4},
      {"rstage3", objBedozOrbBounceVert::kIndex, 672, 416, "speed", 3},
      {"rstage3", objBedozBblockGif1::kIndex, 256, 512, "image_speed", 0.3},
      {"rstage5", objBedozOrbBounceVert::kIndex, 416, 192, "speed", 3},
      {"rstage5", objBedozOrbBounceVert::kIndex, 480, 192, "speed", 3},
      {"rstage6", objBedozOrbBounceVert::kIndex, 512, 160, "speed", 3},
      {"rstage7", objBedozBbLazWall::kIndex, 320, 544, "image_index", 30},
      {"rstage7", objBedozBbLazWall::kIndex, 768, 352, "image_speed", 0.52},
      {"rstage7", objBedozBbLazWall::kIndex, 768, 192, "image_speed", 0.52},
      {"rstage7", objBedozBbLazWall::kIndex, 512, 352, "image_speed", 0.8},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(std::string(s.room) + " " + s.var + " at " + std::to_string(s.x) + "," + std::to_string(s.y));
    // The room is loaded afresh for each row and no step is run, so orbs that already have a speed
    // are still at their placed spot when at looks for them.
    enter(s.room);
    Instance* i = at(s.kind, s.x, s.y);
    ASSERT_NE(i, nullptr);
    const std::string v = s.var;
    // The name is held as a string because comparing two character pointers would compare
    // addresses. Any name other than speed and image_speed reads image_index, so a row for another
    // variable needs its own branch here.
    const double got = v == "speed" ? i->speed : v == "image_speed" ? i->image_speed : i->image_index;
    EXPECT_DOUBLE_EQ(got, s.value);
  }
  enter("rstage3");
  // The first row of the table has already asserted that an orb stands at this spot, so the result
  // is used without a further null check.
  EXPECT_EQ(at(objBedozOrbBounceVert::kIndex, 576, 512)->image_xscale, 2);
  enter("rstage5");
  const struct {
    double x, y, dir, delay;
  } cannons[] = {{48, 560, 0, 80}, {592, 48, 180, 103}, {48, 496, 0, 80}};
  // The cannon at (592, 48) is the odd one of the three, with dir 180 and delay 103 against 0 and
  // 80 for the two at x 48.
  for (const auto& c : cannons) {
    // The cast relies on at returning only instances of the kind asked for. A null result stays
    // null through it and is caught by the assertion below.
    auto* k = static_cast<objRedBulletCannon*>(at(objRedBulletCannon::kIndex, c.x, c.y));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->dir, c.dir);
    EXPECT_EQ(k->delay, c.delay);
  }
  enter("rstage7");
  auto* ring = static_cast<objBedozNotCherryCircle*>(at(objBedozNotCherryCircle::kIndex, 448, 96));
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->numCherries, 3);
  EXPECT_EQ(ring->radius, 50);
  // Beside the configured number, the list itself must hold three members: the ring is filled
  // during the room's start, without any step, so its creation code has to have set numCherries by
  // then.
  EXPECT_EQ(ring->cherries.size(), 3u);
  // This wall is mirrored on both axes. Only the signs are checked, not the size; its image_speed
  // of 0.52 is covered by a row of the table above.
  Instance* low = at(objBedozBbLazWall::kIndex, 768, 352);
  EXPECT_LT(low->image_xscale, 0);
  EXPECT_LT(low->image_yscale, 0);
  enter("rstageEnd");
  auto* w = static_cast<objBedozWarp*>(at(objBedozWarp::kIndex, 712, 376));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->roomTo, rstageFin);
  EXPECT_EQ(w->image_xscale, 1.5);
  enter("rstageFin");
  // Cell (384, 288) has its centre at (400, 304), which is where the lookup must search. The
  // clearing warp is a shared kind, so its sprite is checked too: here it has to show this stage's
  // own warp.
  Instance* clear = at(objWarpStageClear::kIndex, 384 + 16, 288 + 16);  // it keeps its cell's centre
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->sprite_index, sprBedoWarp);
}

// Every wheel of the hall that the description names keeps its rate and scale.
TEST_F(BedoRooms, WheelHallRates) {
  // The rate is measured, not read from a field: the angle is noted for each wheel, one step is
  // run, and the change must equal the rate. This treats all the wheel kinds alike through the
  // base instance.
  struct W {
    int kind;
    double x, y, xs, ys, rate;
  };
  const int four = objBedozSpiningLaz::kIndex, hor = objBedozSpiningLazSoloHor::kIndex,
            ver = objBedozSpiningLazSoloVer::kIndex;
  const W wheels[] = {
      {four, 144, 16, 1, 1, -2},      {four, 672, 464, 2.02, 2.02, 2.5}, {four, 752, 208, 1, 1, -2},
      {four, 752, 80, 1, 1, -2},      {hor, 272, 560, 1, 1, 3},          {hor, 208, 560, 1, 1, 3},
      {hor, 306, 306, 1, 1, 5},       {hor, 238, 238, -1, 1, 5},         {ver, 238, 306, 1, 1, 5},
      {ver, 306, 238, 1, -1, 5},      {hor, 400, 577, 1, 1, -3},         {hor, 464, 577, 1, 1, -3},
      {ver, 528, 208, 1, 1, 0},       {ver, 464, 176, 1, 1, 0},          {ver, 656, 304, 1, 1, 0},
      {ver, 592, 240, 1, 1, 0},       {ver, 496, 48, 1, -1, 0},          {ver, 560, 80, 1, -0.958, 0},
      {ver, 640, 304, 0.833, 0.833, 0}, {ver, 672, 304, 0.833, 0.833, 0}, {ver, 624, 112, 0.917, -1, 0},
      {objBedozSpiningLazSomething::kIndex, 498, 368, 1, 1, 4},
      {four, 144, 144, 1, 1, 2},      {four, 368, 80, 1, 1, 2},          {four, 368, 240, 1, 1, 2},
      {four, 368, 304, 1, 1, 2},      {four, 369, 431, 1, 1, 2},         {hor, 209, 464, 1, 1, 3},
      {hor, 272, 464, 1, 1, 3},       {hor, 400, 497, 1, 1, 3},          {hor, 464, 497, 1, 1, 3},
  };
  enter("rstage4");
  // Filled in the order of the table, so entry n belongs to row n. A missing wheel ends the test
  // at the assertion, which keeps the two lists in line for the loop after the step.
  std::vector<std::pair<Instance*, double>> before;
  for (const W& w : wheels) {
    SCOPED_TRACE(std::to_string(w.x) + "," + std::to_string(w.y));
    Instance* i = at(w.kind, w.x, w.y);
    ASSERT_NE(i, nullptr);
    // Scales are compared exactly, so fractions such as 2.02 or -0.958 must be written here with
    // the same digits as in the room. A negative scale is a mirrored wheel.
    EXPECT_EQ(i->image_xscale, w.xs);
    EXPECT_EQ(i->image_yscale, w.ys);
    before.emplace_back(i, i->image_angle);
  }
  // Exactly one step, because the rates are degrees per step: two steps would turn a wheel of rate
  // -2 by -4. The difference is not wrapped at 360, so the angle has to run on past zero, from 0
  // to -3 for example. Wheels with rate 0 must not move at all.
  fx::step();
  for (size_t n = 0; n < before.size(); ++n)
    EXPECT_NEAR(before[n].first->image_angle - before[n].second, wheels[n].rate, 1e-9) << wheels[n].x << "," << wheels[n].y;
}

}  // namespace
