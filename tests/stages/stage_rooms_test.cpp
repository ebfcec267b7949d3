// The three small stages' rooms against their anchors: each room's start and
// music, the room order the castle's passage relies on, the dream world's
// first save, and the volcano's views, deep spikes and way out.
#include <vector>

#include "assets/ids/davok.h"
#include "assets/ids/duud.h"
#include "assets/ids/teku.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"

namespace {

using namespace engine;

// Adds nothing to hz::Test but a name for these tests. The global state is shared by the whole
// process, so the tests that start a room first assign a fresh Globals.
class StageRooms : public hz::Test {};

// What a room must show right after it starts. The start is compared exactly, so moving
// objPlayerStart by a single pixel fails the row.
struct Anchor {
  int room;
  double startX, startY;
  int music;  // -1: the room has no music object
};

TEST_F(StageRooms, EveryRoomHasItsStartAndMusic) {
  // Only room54 has -1, and there the test demands that no music object exists, rather than
  // skipping the check.
  const std::vector<Anchor> rooms = {
      {DAVOKGray1, 32, 512, DAVOKGrayMusic},    {DAVOKGray2, 0, 64, DAVOKGrayMusic},
      {DAVOKGray3, 0, 224, DAVOKGrayMusic},     {DAVOKGray4, 0, 64, DAVOKGrayMusic},
      {DAVOKGray5, 0, 64, DAVOKGrayMusic},      {DAVOKEndGray, 0, 544, DAVOKGrayMusic},
      {DAVOKStartRed, 384, 112, DAVOKRedMusic}, {DAVOKRed5, 768, 544, DAVOKRedMusic},
      {DAVOKRed4, 768, 64, DAVOKRedMusic},      {DAVOKRed3, 768, 64, DAVOKRedMusic},
      {DAVOKRed2, 768, 224, DAVOKRedMusic},     {DAVOKRed1, 768, 64, DAVOKRedMusic},
      {DAVOKItem, 160, 480, DAVOKItemMusic},    {GGroom, 384, 384, DAVOKItemMusic},
      {rDuud1, 64, 160, trackSnowWorld},        {room45, 0, 256, trackSnowWorld},
      {room46, 672, 384, trackAAAAAA},          {room47, 544, 352, trackSnowWorld},
      {room48, 704, 0, trackSnowWorld},         {room49, 768, 96, trackSnowWorld},
      {room51, 32, 416, trackAAAAAA},           {room60, 32, 480, trackSnowWorld},
      {room56, 32, 0, trackSnowWorld},          {room52, 256, 512, trackAAAAAA},
      {room61, 128, 544, trackSnowWorld},       {room57, 0, 224, trackSnowWorld},
      {room68, 64, 512, trackAAAAAA},           {room62, 32, 544, trackSnowWorld},
      {room58, 416, 544, trackSnowWorld},       {room53, 96, 416, trackAAAAAA},
      {room63, 384, 384, trackSnowWorld},       {room59, 0, 128, trackSnowWorld},
      {room54, 96, 320, -1},                    {room64, 352, 0, trackFloatingTileWorld},
      {room55, 704, 32, soundNihrou},           {room65, 0, 96, trackFloatingTileWorld},
      {room66, 0, 96, trackFloatingTileWorld},  {room67, 0, 64, trackFloatingTileWorld},
      {room69, 0, 128, trackFloatingTileWorld}, {room70, 0, 64, trackFloatingTileWorld},
      {room71, 0, 512, trackTheLads},           {room50, 0, 384, trackOnsen},
      {room72, 0, 480, trackAdream},            {room74, 640, 128, trackHisHouse},
      {room75, 32, 0, trackHELP},               {room73, 416, 256, trackHisHouse},
      {rArea1, 64, 480, bgm},                   {rArea2, 352, 0, bgm2},
  };
  for (const Anchor& a : rooms) {
    SCOPED_TRACE(room_get_name(a.room));
    // Reset before every room, so a save, a trigger or a difficulty left by the previous row
    // cannot change how this one starts.
    global = Globals{};
    ASSERT_TRUE(fx::start(a.room));
    auto* s = first<objPlayerStart>();
    // The start is read before any step has run, and the test stops here if it is missing, since
    // its position is used next.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, a.startX);
    EXPECT_EQ(s->y, a.startY);
    auto* m = first<objPlayMusic>();
    if (a.music < 0) {
      EXPECT_EQ(m, nullptr);
    } else {
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->BGM, a.music);
    }
    // A start inside a wall or a hazard does no harm until the game runs, so a few steps pass
    // before the Kid is looked for.
    fx::step(3);
    EXPECT_NE(first<objPlayer>(), nullptr) << "the Kid stands, not stuck in a wall or dead";
  }
}

TEST_F(StageRooms, CastleRunsInItsOrderWithTheItemRoomAfterTheLastRedRoom) {
  const std::vector<int> order = {DAVOKGray1, DAVOKGray2, DAVOKGray3, DAVOKGray4, DAVOKGray5,
                                  DAVOKEndGray, DAVOKStartRed, DAVOKRed5, DAVOKRed4, DAVOKRed3,
                                  DAVOKRed2, DAVOKRed1, DAVOKItem, GGroom};
  // Compares neighbours, so 14 rooms give 13 checks. The red rooms run from 5 down to 1, so the
  // order of their names is not the order of play, and inserting a room between two of these
  // breaks a pair.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_EQ(room_next(order[i - 1]), order[i]) << room_get_name(order[i]);
}

TEST_F(StageRooms, DreamWorldsFirstRoomSavesOnlyWhenItMakesTheKid) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rDuud1));
  EXPECT_EQ(global.saveRoom, "rDuud1");
  // A marker that no save would write, so if the room saved again on the restart, it would be
  // overwritten with the room's name.
  global.saveRoom = "elsewhere";
  room_restart();  // the Kid is persistent: he is still there
  // The restart is checked only after a step, so that the room has been entered again by then.
  fx::step();
  EXPECT_EQ(global.saveRoom, "elsewhere");
}

TEST_F(StageRooms, VolcanoViewsFollowTheKidAndItsDeepSpikesKeepTheirDepth) {
  for (int r : {rArea1, rArea2}) {
    const RoomDef* d = room_def(r);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->views[0].visible);
    EXPECT_EQ(d->views[0].object, objPlayer::kIndex);
    // Borders of 400 and 304 are half of an 800 by 608 view, which leaves no slack: the view moves
    // as soon as the Kid does and keeps him in the middle, except where the room's edge stops it.
    EXPECT_EQ(d->views[0].hborder, 400);
    EXPECT_EQ(d->views[0].vborder, 304);
  }
  global = Globals{};
  ASSERT_TRUE(fx::start(rArea2));
  int deep = 0, deepest = 0;
  for (Instance* i : instances_of(objPlayerKiller::kIndex)) {
    if (i->depth == 1200000000) ++deep;
    // Twelve billion does not fit in a 32 bit integer, whose largest value is 2147483647, but a
    // double holds it exactly. Narrowing the depth anywhere on its way from the room data would
    // lose this one, while the 1200000000 of the other nine would still fit.
    if (i->depth == 12000000000.0) ++deepest;
  }
  EXPECT_EQ(deep, 9);
  EXPECT_EQ(deepest, 1) << "the one ten times deeper, kept exactly";
}

TEST_F(StageRooms, VolcanoEndsOnlyBeyondTheRightEdgeInTheStrip) {
  struct Case {
    double x, y;
    bool clears;
  };
  // Each failing case differs from the clearing one in a single coordinate: 790 against 806 is not
  // far enough right, and 1380 against 1450 is too high. Together they show that both conditions
  // are needed.
  for (Case c : {Case{790, 1450, false}, Case{806, 1450, true}, Case{806, 1380, false}}) {
    // The sums 2240, 2256 and 2186 are all different, so one number is enough to tell which case
    // failed.
    SCOPED_TRACE(c.x + c.y);
    global = Globals{};
    global.edgeDeath = 0;  // so the Kid outside the room is not lost before the strip can see him
    ASSERT_TRUE(fx::start(rArea2));
    auto* k = first<objPlayer>();
    // Must stop the test when there is no Kid, as he is moved by hand next instead of walking to
    // the edge.
    ASSERT_NE(k, nullptr);
    k->x = c.x;
    k->y = c.y;
    k->frozen = 1;
    fx::step(2);
    // Either object counts as the stage being cleared, so the check does not depend on how far the
    // clearing has got after two steps.
    EXPECT_EQ(instance_exists<objWarpStageClear>() || instance_exists<objStageClearUI>(), c.clears);
  }
}

}  // namespace
