// The space and card rooms as built: their block and spike counts by kind,
// the anchored pieces where they stand, low gravity in every space life, and
// a Kid who stands at each start.
#include <string>
#include <vector>

#include "assets/ids/dream.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "game_fixture.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/dream/beds.h"
#include "stages/dream/gim/blocks.h"
#include "stages/dream/gim/cards.h"
#include "stages/dream/globals_dream.h"
#include "stages/dream/space.h"
#include "stages/dream/transition.h"

namespace {

using namespace engine;

// Starts the game's own space and card rooms and compares what stands in them with tables written
// out here. Each table row names a room; the test resets the world, starts that room, counts its
// blocks and spikes or looks up single pieces by place, and in two tests runs a few steps to see
// the Kid appear. The three static helpers do the looking by walking all_instances(), so they see
// whichever room was started last, and a start must come before any of them. The last test leaves
// the tables and drives the space overlay by hand for one step.
class DreamSpaceCardRooms : public gamefx::GameTest {
 protected:
  DreamSpaceCardRooms() : GameTest("dream_rooms") {}
  void SetUp() override {
    GameTest::SetUp();
    // Set before the test body starts its first room, so that room start already finds the dream
    // stage selected.
    global.stage = dream::kStage;
  }
  // Instances of exactly this object (children not counted).
  static int exact(int object) {
    // The comparison is on object_index itself, which keeps a child kind out of its parent's
    // count. Instances already marked destroyed are skipped too.
    int n = 0;
    for (Instance* i : all_instances())
      if (i->object_index == object && !i->destroyed()) ++n;
    return n;
  }
  // Counts the live instances of the given kinds that are stretched or mirrored: either axis
  // differing from 1 is enough, so a scale of -1 counts as well. A kind listed twice would be
  // counted twice.
  static int scaled(const std::vector<int>& kinds) {
    int n = 0;
    for (Instance* i : all_instances())
      for (int k : kinds)
        if (i->object_index == k && !i->destroyed() && (i->image_xscale != 1 || i->image_yscale != 1)) ++n;
    return n;
  }
  // Compares the place of creation, xstart and ystart, not the current x and y, so a piece that
  // has moved since the room started is still found. The match is exact, with no tolerance.
  static bool at(int object, double x, double y) {
    for (Instance* i : all_instances())
      if (i->object_index == object && i->xstart == x && i->ystart == y) return true;
    return false;
  }
};

// One table row, filled by position, so the field order is the order of the numbers.
// {rDulvaVisuals_1_Fenk, 84, 7, 17, 6, 3, 0} reads as 84 walls, 7 spikes down, 17 up, 6 right, 3
// left and none scaled. The scaled number is a part of the four spike counts, not an addition to
// them.
struct Counts {
  int room;
  int walls, down, up, right, left, scaled;
};

// A piece and the exact place it was created at, in the form at() takes.
struct Anchor {
  int object;
  double x, y;
};

TEST_F(DreamSpaceCardRooms, SpaceRoomsHoldTheirCountsAndSharedStartAndPlayInLowGravity) {
  // The order down, up, right, left matters: kinds[0] to kinds[3] are compared with the fields of
  // the same direction in Counts.
  const std::vector<int> kinds = {objDulvaSpikeDown::kIndex, objDulvaSpikeUp::kIndex, objDulvaSpikeRight::kIndex,
                                  objDulvaSpikeLeft::kIndex};
  const Counts rooms[] = {
      {rDulvaVisuals_1_Fenk, 84, 7, 17, 6, 3, 0},
      {rDulvaVisuals_2_Tibbo, 82, 1, 15, 7, 5, 0},
      {rDulvaVisuals_3_Mokebbo, 78, 2, 10, 5, 4, 0},
      {rDulvaVisuals_4_Durbi, 86, 6, 11, 15, 13, 0},
  };
  // These pieces stand at the same place in all four space rooms, so they are listed once and
  // checked for each room.
  const Anchor shared[] = {
      {objPlayerStart::kIndex, 192, 512}, {objFenkBed::kIndex, 208, 512},         {objSaveBlocker::kIndex, 256, 512},
      {objRedBeam::kIndex, 160, 480},     {objFenkBetterBlockTrigger::kIndex, 576, 512},
      {objDulvaBackground::kIndex, 32, -32}, {objPlayMusic::kIndex, 0, -32},
  };
  struct Point {
    double x, y;
  };
  // Paired with rooms by index: n = 1 is rDulvaVisuals_2_Tibbo with its warp at (160, 160). A room
  // added or moved above needs the same change here.
  const Point warps[] = {{192, 96}, {160, 160}, {192, 96}, {192, 112}};  // in the rooms' order
  for (size_t n = 0; n < std::size(rooms); ++n) {
    const Counts& c = rooms[n];
    SCOPED_TRACE(room_get_name(c.room));
    // A reset before each start keeps the instances of the previous room out of the counts.
    fx::reset();
    ASSERT_TRUE(fx::start(c.room));
    EXPECT_EQ(exact(objBlock::kIndex), c.walls);
    EXPECT_EQ(exact(kinds[0]), c.down);
    EXPECT_EQ(exact(kinds[1]), c.up);
    EXPECT_EQ(exact(kinds[2]), c.right);
    EXPECT_EQ(exact(kinds[3]), c.left);
    for (const Anchor& a : shared) EXPECT_TRUE(at(a.object, a.x, a.y)) << object_get_name(a.object);
    EXPECT_TRUE(at(objFenkTwistWarp::kIndex, warps[n].x, warps[n].y));
    EXPECT_EQ(first<objPlayMusic>()->BGM, bgmDulvaForest);
    // The Kid is looked up only after these steps, which also give the beam at (160, 480) time to
    // act on him at his start, (192, 512).
    fx::step(3);
    objPlayer* kid = first<objPlayer>();
    ASSERT_NE(kid, nullptr) << "the Kid stands at the start";
    EXPECT_EQ(kid->lowGrav, 1) << "he starts inside the red beam";
  }
}

TEST_F(DreamSpaceCardRooms, CardRoomsHoldTheirExactWallsAndSpikes) {
  const std::vector<int> kinds = {obj_dorvimma_sDown::kIndex, obj_dorvimma_sUp::kIndex, obj_dorvimma_sRight::kIndex,
                                  obj_dorvimma_sLeft::kIndex};
  // The first room has 45 + 23 + 13 + 7 = 88 spikes, of which 36 are scaled. The Joker and Queen
  // rooms hold four walls and no spikes of these kinds.
  const Counts rooms[] = {
      {rTibboVisuals_1_Ebbo, 48, 45, 23, 13, 7, 36}, {rTibboVisuals_2_Fenk, 47, 44, 26, 14, 3, 43},
      {rTibboVisuals_2_Joker, 4, 0, 0, 0, 0, 0},     {rTibboVisuals_3_Durbi, 48, 41, 31, 16, 14, 38},
      {rTibboVisuals_4_Dulva, 59, 27, 29, 16, 11, 36}, {rTibboVisuals_4_Queen, 4, 0, 0, 0, 0, 0},
  };
  for (const Counts& c : rooms) {
    SCOPED_TRACE(room_get_name(c.room));
    fx::reset();
    ASSERT_TRUE(fx::start(c.room));
    EXPECT_EQ(exact(objBlock::kIndex), c.walls);
    EXPECT_EQ(exact(kinds[0]), c.down);
    EXPECT_EQ(exact(kinds[1]), c.up);
    EXPECT_EQ(exact(kinds[2]), c.right);
    EXPECT_EQ(exact(kinds[3]), c.left);
    // One number for all four directions together, so a scale lost on one spike and gained on
    // another would still match.
    EXPECT_EQ(scaled(kinds), c.scaled);
    fx::step(3);
    EXPECT_NE(first<objPlayer>(), nullptr) << "the Kid stands at the start";
  }
}

TEST_F(DreamSpaceCardRooms, CardRoomsPlaceTheirAnchoredPieces) {
  struct Case {
    int room;
    std::vector<Anchor> anchors;
  };
  // The start, bed, blocker and door that four of the six rooms have in common. The Joker and
  // Queen rooms start the Kid at (80, 544) instead and so list their pieces without it.
  const std::vector<Anchor> frame = {{objPlayerStart::kIndex, 400, 288}, {objFenkBed::kIndex, 416, 288},
                                     {objSaveBlocker::kIndex, 352, 288}, {obj_dorvimma_door::kIndex, 128, 528}};
  // Takes the room's own pieces by value and appends the frame to that copy, which leaves frame
  // itself unchanged for the next room.
  auto framed = [&frame](std::vector<Anchor> more) {
    more.insert(more.end(), frame.begin(), frame.end());
    return more;
  };
  // A kind may appear more than once: in rTibboVisuals_2_Fenk a blocker is wanted both at (432,
  // 288) and, from the frame, at (352, 288). Negative coordinates are valid too, for pieces placed
  // outside the room.
  const Case cases[] = {
      {rTibboVisuals_1_Ebbo,
       framed({{obj_dorvimma_crown::kIndex, 688, 464},
             {obj_dorvimma_gravcontrol::kIndex, 32, 0},
             {objRotateKidUpFenk::kIndex, 416, 560},
             {objRotateKidUpFenk::kIndex, 280, 16},
             {objRotateKidUpFenk::kIndex, 752, 336}})},
      {rTibboVisuals_2_Fenk,
       framed({{obj_dorvimma_crown::kIndex, 752, 496},
             {objSaveBlocker::kIndex, 432, 288},
             {objFenkNoSave::kIndex, 448, 288},
             {obj_dorvimma_queencontrol::kIndex, 32, 0},
             {obj_dorvimma_queenofclubs::kIndex, 32, 464},
             {obj_dorvimma_queenofdiamonds::kIndex, 288, 48},
             {obj_dorvimma_sUpred::kIndex, 736, 512},
             {obj_dorvimma_sUpblack::kIndex, 288, 528},
             {obj_dorvimma_sRightred::kIndex, 48, 448},
             {obj_dorvimma_sRight_CrownFly::kIndex, 448, 192}})},
      {rTibboVisuals_2_Joker,
       {{obj_dorvimma_joker::kIndex, 400, 304},
        {obj_dorvimma_door::kIndex, 2592, 512},
        {objPlayerStart::kIndex, 80, 544},
        {obj_dorvimma_crownbow::kIndex, 80, 544}}},
      {rTibboVisuals_3_Durbi,
       framed({{obj_dorvimma_crown::kIndex, 688, 464},
             {obj_dorvimma_kingcontrol::kIndex, 32, 0},
             {obj_dorvimma_kingcontroldoor::kIndex, 48, 0},
             {obj_dorvimma_kingofheartsdoor::kIndex, 144, 88},
             {obj_dorvimma_kingofheartsdoor::kIndex, -152, -64},
             {obj_dorvimma_block::kIndex, 614, 448},
             {obj_dorvimma_sLeft::kIndex, 448, 128}})},
      {rTibboVisuals_4_Dulva,
       framed({{obj_dorvimma_crown::kIndex, 688, 464},
             {objFenkNoSave::kIndex, 448, 288},
             {obj_dorvimma_togglespikesprites::kIndex, 32, 40}})},
      {rTibboVisuals_4_Queen,
       {{obj_dorvimma_her::kIndex, 416, 256},
        {obj_dorvimma_sword::kIndex, 96, 0},
        {objSaveBlocker::kIndex, 64, 576},
        {objSaveBlocker::kIndex, 96, 576},
        {objPlayerStart::kIndex, 80, 544}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(room_get_name(c.room));
    fx::reset();
    ASSERT_TRUE(fx::start(c.room));
    for (const Anchor& a : c.anchors)
      EXPECT_TRUE(at(a.object, a.x, a.y)) << object_get_name(a.object) << " at " << a.x << ", " << a.y;
  }
  // The counts the rooms give of their cards.
  struct Many {
    int room, object, n;
  };
  // The room is started afresh for each row, seven times for rTibboVisuals_4_Dulva. Its toggle
  // spikes come to 8 + 7 + 3 + 3 + 2 + 2 = 25, with the Empty kinds counted apart because exact()
  // compares the very object.
  for (Many m : {Many{rTibboVisuals_3_Durbi, obj_dorvimma_kingofhearts::kIndex, 10},
                 Many{rTibboVisuals_3_Durbi, obj_dorvimma_block::kIndex, 5},
                 Many{rTibboVisuals_4_Dulva, obj_dorvimma_aceofspades::kIndex, 11},
                 Many{rTibboVisuals_4_Dulva, objToggleSpike_Up::kIndex, 8},
                 Many{rTibboVisuals_4_Dulva, objToggleSpike_UpEmpty::kIndex, 7},
                 Many{rTibboVisuals_4_Dulva, objToggleSpike_Down::kIndex, 3},
                 Many{rTibboVisuals_4_Dulva, objToggleSpike_DownEmpty::kIndex, 3},
                 Many{rTibboVisuals_4_Dulva, objToggleSpike_Left::kIndex, 2},
                 Many{rTibboVisuals_4_Dulva, objToggleSpike_Right::kIndex, 2}}) {
    fx::reset();
    ASSERT_TRUE(fx::start(m.room));
    EXPECT_EQ(exact(m.object), m.n) << room_get_name(m.room) << " " << object_get_name(m.object);
  }
}

// The overlay drifts 0.8 and 0.6 pixels a step and wraps at its tile's size.
TEST_F(DreamSpaceCardRooms, SpaceOverlayDriftsAndWrapsAtItsTile) {
  ASSERT_TRUE(fx::start(rDulvaVisuals_1_Fenk));
  auto* o = first<objDulvaBackground>();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->w, 400);
  EXPECT_EQ(o->h, 300);
  // Set just short of the tile's width: 399.5 + 0.8 = 400.3 passes 400, and the overlay goes to 0
  // instead of keeping the 0.3 left over. The other axis only moves on, from 10 to 10.6, which
  // shows that the two wrap separately.
  o->xx = 399.5;
  o->yy = 10;
  fx::step();
  EXPECT_EQ(o->xx, 0);
  EXPECT_DOUBLE_EQ(o->yy, 10.6);
}

}  // namespace
