// The tower room as laid out: what it holds by kind and screen by screen, the
// settings its anchors carry, and that it opens on the top screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "assets/ids/fenk.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "game_fixture.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/fenk/tower_frame.h"
#include "stages/fenk/tower_hazards.h"
#include "stages/fenk/tower_scenery.h"

using namespace engine;

namespace {

// Starts the real tower room, not a small fixture room, and wakes the whole of it, so that a test
// can look up an instance on a screen far from the player. A test that needs the camera's own cull
// or view has to start the room again, as OpensOnTheTopScreen does.
class FenkRoom : public gamefx::GameTest {
 protected:
  FenkRoom() : gamefx::GameTest("fenk_room") {}
  void SetUp() override {
    gamefx::GameTest::SetUp();
    global.gameStarted = 1;
    // A fatal failure here ends SetUp and keeps the test body from running, so the bodies can rely
    // on a started room.
    ASSERT_TRUE(fx::start(rFenkStage));
    // The camera keeps only the top screen awake; the checks look at every screen.
    instance_activate_all();
  }
  // Screens are 608 pixels tall: y 1632 gives 2. Things placed above the room, such as y -32,
  // floor to -1 and are raised to screen 0. There is no upper limit here, so y 7296 would give 12
  // and a caller that indexes an array must cap it.
  static int screenOf(const Instance& i) { return std::max(0, static_cast<int>(std::floor(i.y / 608))); }
};

// Counts the placements in the room definition, not live instances, so nothing that happens when
// the room starts can change the numbers.
TEST_F(FenkRoom, HoldsEveryKindInItsNumber) {
  const RoomDef* def = room_def(rFenkStage);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->instances.size(), 1510u);
  EXPECT_EQ(def->width, 800);
  // Twelve screens of 608 pixels, which is where the twelve rows of the next test come from.
  EXPECT_EQ(def->height, 7296);
  std::map<int, int> n;
  for (const Placement& p : def->instances) ++n[p.object];
  struct Kind {
    int object, count;
  } kinds[] = {{objFenkBlock::kIndex, 1126},      {objFenkSpikeUp::kIndex, 110},   {objFenkSpikeDown::kIndex, 44},
               {objFenkSpikeRight::kIndex, 27},   {objFenkSpikeLeft::kIndex, 20},  {objFenkCatharsisWater::kIndex, 63},
               {objFenkCherry::kIndex, 57},       {objFenkYellowDown::kIndex, 23}, {objFenkYellowUp::kIndex, 3},
               {objFenkYellowLeft::kIndex, 2},    {objFenkYellowRight::kIndex, 2}, {objFenkSave::kIndex, 7},
               {objFenkMiniUp::kIndex, 4},        {objFenkMiniRight::kIndex, 2},   {objFenkMiniLeft::kIndex, 2},
               {objFenkJR::kIndex, 3},            {objFenkOutside::kIndex, 3},     {objFenkOutsideBlock::kIndex, 3},
               {objPlayerStart::kIndex, 1},       {objFenkCamera::kIndex, 1},      {objPlayMusic::kIndex, 1},
               {objFenkInstructions::kIndex, 1},  {objFenkClouds::kIndex, 1},      {objCherryBounce::kIndex, 1},
               {objFenkStopMusic::kIndex, 1},     {objVashmereSecretItem::kIndex, 1}, {objFenkZoomOut::kIndex, 1}};
  // A kind with no placement reads as 0 from the map and fails its count. The listed counts sum to
  // 1510, the size checked above, so a kind missing from this list cannot slip in unnoticed.
  for (const Kind& k : kinds) EXPECT_EQ(n[k.object], k.count) << object_get_name(k.object);
  int half = 0;
  // A block halved on both axes still counts once.
  for (const Placement& p : def->instances)
    if (p.object == objFenkBlock::kIndex && (p.xscale == 0.5 || p.yscale == 0.5)) ++half;
  EXPECT_EQ(half, 9);
}

TEST_F(FenkRoom, EachScreenHoldsItsShare) {
  // Columns sum to the room's totals: blocks to 1126, cherries to 57, water to 63, yellow spikes
  // to 30. Spikes sum to 209, the 201 full-size ones plus 8 minis. Moving something across a
  // screen border therefore changes two rows and no total.
  struct Screen {
    int blocks, spikes, cherries, water, yellow, saves, refreshers;
  } want[12] = {{107, 30, 1, 7, 3, 1, 0},  {117, 17, 0, 11, 3, 1, 0}, {87, 15, 13, 1, 2, 1, 1},
                {97, 21, 1, 8, 2, 0, 1},   {105, 12, 2, 1, 4, 1, 0},  {84, 21, 4, 13, 3, 1, 0},
                {78, 16, 16, 8, 2, 0, 0},  {87, 20, 2, 6, 5, 1, 0},   {95, 24, 7, 0, 2, 1, 0},
                {110, 13, 4, 1, 2, 0, 0},  {105, 19, 7, 6, 2, 0, 1},  {54, 1, 0, 1, 0, 0, 0}};
  Screen got[12] = {};
  // Matches exact kinds, four full-size and three mini; yellow spikes have their own column.
  auto spike = [](const Instance& i) {
    for (int k : {objFenkSpikeUp::kIndex, objFenkSpikeDown::kIndex, objFenkSpikeRight::kIndex,
                  objFenkSpikeLeft::kIndex, objFenkMiniUp::kIndex, objFenkMiniRight::kIndex, objFenkMiniLeft::kIndex})
      if (i.object_index == k) return true;
    return false;
  };
  // Walks live instances, so the saves column depends on a difficulty that keeps save points;
  // FenkSave expects none at 2 and 3.
  for (Instance* i : all_instances()) {
    // The cap puts anything below the last screen into row 11 instead of past the end of the
    // array.
    Screen& s = got[std::min(11, screenOf(*i))];
    if (i->object_index == objFenkBlock::kIndex) ++s.blocks;
    if (spike(*i)) ++s.spikes;
    if (i->object_index == objFenkCherry::kIndex) ++s.cherries;
    if (i->object_index == objFenkCatharsisWater::kIndex) ++s.water;
    // Asks for the shared ancestor because the four yellow kinds have different indexes.
    if (i->is_a(objFenkYellowSpike::kIndex)) ++s.yellow;
    if (i->object_index == objFenkSave::kIndex) ++s.saves;
    if (i->object_index == objFenkJR::kIndex) ++s.refreshers;
  }
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(got[k].blocks, want[k].blocks) << "screen " << k;
    EXPECT_EQ(got[k].spikes, want[k].spikes) << "screen " << k;
    EXPECT_EQ(got[k].cherries, want[k].cherries) << "screen " << k;
    EXPECT_EQ(got[k].water, want[k].water) << "screen " << k;
    EXPECT_EQ(got[k].yellow, want[k].yellow) << "screen " << k;
    EXPECT_EQ(got[k].saves, want[k].saves) << "screen " << k;
    EXPECT_EQ(got[k].refreshers, want[k].refreshers) << "screen " << k;
  }
}

TEST_F(FenkRoom, AnchorsCarryTheirSettings) {
  struct Spike {
    double x, y, h, v;
  } spikes[] = {{320, 160, 0, -2}, {608, 352, 0, 1.6}, {352, 2096, -4, 0}, {256, 3168, 1.75, 0},
                {384, 5312, 0, 5}, {288, 6432, 0, 3}};
  for (const Spike& s : spikes) {
    // The half-width spike at x 352 covers 16 pixels, so a probe 4 pixels in can still hit it
    // where one at 16 would not. If the probe misses, the nearest spike is taken, and the position
    // checks below then reject a wrong one.
    auto* k = static_cast<objFenkYellowSpike*>(instance_position(s.x + 4, s.y + 16, objFenkYellowSpike::kIndex));
    if (!k) k = static_cast<objFenkYellowSpike*>(instance_nearest(s.x, s.y, objFenkYellowSpike::kIndex));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->x, s.x);
    EXPECT_EQ(k->y, s.y);
    EXPECT_EQ(k->h, s.h) << s.x << "," << s.y;
    EXPECT_EQ(k->v, s.v) << s.x << "," << s.y;
    EXPECT_EQ(k->reuse, 0);
  }
  auto* half = static_cast<objFenkYellowSpike*>(instance_nearest(352, 2096, objFenkYellowLeft::kIndex));
  EXPECT_EQ(half->image_xscale, 0.5);
  auto* secret = first<objVashmereSecretItem>();
  ASSERT_NE(secret, nullptr);
  EXPECT_EQ(secret->itemID, 28);
  EXPECT_EQ(secret->x, 640);
  EXPECT_EQ(secret->y, 6928);
  auto* bounce = first<objCherryBounce>();
  ASSERT_NE(bounce, nullptr);
  // Compares the size of the speed, leaving the starting direction open.
  EXPECT_EQ(std::fabs(bounce->hspeed), 1);
  EXPECT_EQ(bounce->image_xscale, 0.5);
  EXPECT_EQ(first<objPlayMusic>()->BGM, musFenkEggEngines2);
  // The twelve hidden spikes stand left of the room, eleven at x -96 and one at x -64.
  int invisible = 0;
  with<objFenkSpikeDown>([&](objFenkSpikeDown& s) { invisible += s.visible ? 0 : 1; });
  EXPECT_EQ(invisible, 12);
  with<objFenkOutsideBlock>([](objFenkOutsideBlock& c) { EXPECT_EQ(c.image_yscale, 250); });
}

// The opening in the right wall is the only way out of the shaft, and it stands beside the goal.
TEST_F(FenkRoom, TheRightWallIsWholeButForItsOpening) {
  // Probes the middle of each 32-pixel row, from two rows above the room down to its last row at
  // 7264.
  for (double y = -64; y < 7296; y += 32) {
    bool open = y == 7072 || y == 7104;
    // Comparing with `open` fails both ways: on a hole where the wall should be whole and on a
    // block inside the 64-pixel opening.
    EXPECT_EQ(instance_position(560, y + 16, objFenkBlock::kIndex) == nullptr, open) << "right wall at y " << y;
    EXPECT_NE(instance_position(240, y + 16, objFenkBlock::kIndex), nullptr) << "left wall at y " << y;
  }
}

TEST_F(FenkRoom, OpensOnTheTopScreen) {
  // Started afresh because SetUp has woken all the screens; the step then lets the camera set the
  // view.
  ASSERT_TRUE(fx::start(rFenkStage));
  fx::step();
  EXPECT_EQ(view_yview[0], 0);
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_LT(kid->y, 608);
}

}  // namespace
