// The rainbow-boss stage's laid-out rooms: what each holds by kind, the
// settings of its anchors once built, and that every coloured warp has
// exactly one partner of its number.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "game_fixture.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/bunto/stage_flow.h"

using namespace engine;

namespace {

struct Kind {
  int object, count;
};

struct RoomWant {
  int room;
  std::vector<Kind> kinds;
  // The exit: where it stands, its next room and frame.
  double exitX, exitY;
  int next;
  double frame;
};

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

class BuntoRooms : public gamefx::GameTest {
 protected:
  BuntoRooms() : gamefx::GameTest("bunto_rooms") {}
};

TEST_F(BuntoRooms, HoldEveryKindInItsNumber) {
  for (const RoomWant& w : rooms()) {
    const RoomDef* def = room_def(w.room);
    ASSERT_NE(def, nullptr) << room_get_name(w.room);
    std::map<int, int> n;
    for (const Placement& p : def->instances) ++n[p.object];
    for (const Kind& k : w.kinds)
      EXPECT_EQ(n[k.object], k.count) << room_get_name(w.room) << ": " << object_get_name(k.object);
    size_t listed = 0;
    for (const Kind& k : w.kinds) listed += static_cast<size_t>(k.count);
    EXPECT_EQ(def->instances.size(), listed) << room_get_name(w.room) << " holds something it was not given";
    // Only the frame's blocks stand beyond the edges: a map row one cell too
    // long would push its last cell out of the room.
    for (const Placement& p : def->instances) {
      if (p.object == objBlock::kIndex) continue;
      EXPECT_TRUE(p.x >= 0 && p.x < def->width && p.y >= 0 && p.y < def->height)
          << room_get_name(w.room) << ": " << object_get_name(p.object) << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(BuntoRooms, ExitsAndWarpPairsCarryTheirSettings) {
  for (const RoomWant& w : rooms()) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(w.room)) << room_get_name(w.room);
    auto* exit = first<objWarp>();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->x, w.exitX) << room_get_name(w.room);
    EXPECT_EQ(exit->y, w.exitY) << room_get_name(w.room);
    EXPECT_EQ(exit->roomTo, w.next) << room_get_name(w.room);
    EXPECT_EQ(exit->sprite_index, sprBunto_ColoredWarpExtra);
    EXPECT_EQ(exit->image_index, w.frame);
    EXPECT_EQ(exit->image_speed, 0);
    EXPECT_EQ(first<objPlayMusic>()->BGM, musBunto_BowserStation);
    std::map<double, int> pairs;
    with<objColoredWarp>([&](objColoredWarp& c) { ++pairs[c.num]; });
    for (auto [num, count] : pairs) EXPECT_EQ(count, 2) << room_get_name(w.room) << " warp number " << num;
  }
}

// The anchors of the laid-out rooms: the coloured warps by number, the save
// and its blocker (read from the room's placements: the blocker re-centres
// itself once it runs).
TEST_F(BuntoRooms, AnchorsStandWhereTheyAreGiven) {
  struct Warp {
    double x, y, num;
  };
  struct Anchors {
    int room;
    std::vector<Warp> warps;
    double saveX, saveY, blockerX, blockerY;
  } rooms[] = {
      {rBuntoStage1, {{576, 448, 0}, {320, 304, 0}, {752, 208, 3}, {640, 320, 3}}, 64, 544, 128, 544},
      {rBuntoStage2, {{736, 256, 2}, {128, 448, 2}}, 160, 96, 224, 96},
  };
  for (const Anchors& a : rooms) {
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(a.room)) << room_get_name(a.room);
    for (const Warp& w : a.warps) {
      bool found = false;
      with<objColoredWarp>([&](objColoredWarp& c) { found = found || (c.x == w.x && c.y == w.y && c.num == w.num); });
      EXPECT_TRUE(found) << room_get_name(a.room) << " " << w.x << "," << w.y;
    }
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

}  // namespace
