// The bouncy-ball stage's six rooms against their description: size, stored
// speed, camera, the number of every placed kind, the anchored instances, the
// way out of each room and the speed the tower is played at.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/ids/wexa.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_water.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/wexa/balls.h"
#include "stages/wexa/flow.h"
#include "stages/wexa/scenery.h"

namespace {

using namespace engine;

// The name must belong to a registered room, because the pointer from room_def is dereferenced
// here with no test for null. A misspelt name therefore does not show up as a failed expectation.
const RoomDef& def(const std::string& room) { return *room_def(room_get_index(room)); }

// Tallies placements by their exact object index, with no walk up the parents. A refresher of the
// left kind is not added to the right kind, and blocks of a derived kind would not swell the count
// of objBlock.
std::map<int, int> counts(const RoomDef& r) {
  std::map<int, int> n;
  // A kind seen for the first time starts from 0, since the map creates the missing entry before
  // the increment.
  for (const Placement& p : r.instances) ++n[p.object];
  return n;
}

// Position must match exactly, the scales to within 1e-6. Leaving the scales out is a check too:
// the instance must then stand at scale 1 by 1. The first match ends the search, so a second copy
// on the same spot goes unnoticed here and shows only in the counts.
bool placedAt(const RoomDef& r, int object, double x, double y, double xs = 1, double ys = 1) {
  for (const Placement& p : r.instances)
    if (p.object == object && p.x == x && p.y == y && std::abs(p.xscale - xs) < 1e-6 &&
        std::abs(p.yscale - ys) < 1e-6)
      return true;
  return false;
}

// One room's expected numbers. `total` takes in every placement, also of kinds that `kinds` leaves
// out, so the listed counts may add up to less: rWexa_MyBalls lists 338 instances of its 340.
struct RoomCase {
  const char* room;
  double w, h, speed;
  int total;
  std::vector<std::pair<int, int>> kinds;  // object, count
};

// When a room's layout changes, its total and the count of the kind must be changed together. The
// rows of rWexa_Intro add up to its full 127, so there each instance is accounted for by kind. In
// the other rooms the unlisted rest, such as the player start, is held by the total alone.
TEST(WexaRooms, EveryRoomHoldsItsCountsOfEveryKind) {
  const std::vector<RoomCase> rooms = {
      {"rWexa_Intro", 800, 608, 50, 127,
       {{objBlock::kIndex, 42}, {objWexa_SpikeUp::kIndex, 20}, {objWexa_SpikeDown::kIndex, 15},
        {objWexa_SpikeLeft::kIndex, 12}, {objWexa_SpikeRight::kIndex, 9}, {objWexa_MiniLeft::kIndex, 3},
        {objWexa_MiniRight::kIndex, 3}, {objWexa_Bouncy::kIndex, 10}, {objWexa_VineL::kIndex, 2},
        {objWexa_VineR::kIndex, 3}, {objWexa_Water3::kIndex, 1}, {objWexa_Save::kIndex, 2},
        {objSaveBlocker::kIndex, 1}, {objWexa_Spotlight::kIndex, 1}, {objWarpAutosaveNext::kIndex, 1},
        {objWexa_BG::kIndex, 1}, {objPlayerStart::kIndex, 1}}},
      {"rWexa_Outside", 2400, 1216, 50, 515,
       {{objBlock::kIndex, 114}, {objWexa_DarkUp::kIndex, 92}, {objWexa_DarkDown::kIndex, 64},
        {objWexa_DarkRight::kIndex, 33}, {objWexa_DarkLeft::kIndex, 33}, {objWexa_DarkMini::kIndex, 17},
        {objWexa_DarkMiniDown::kIndex, 11}, {objWexa_DarkMiniRight::kIndex, 9}, {objWexa_DarkMiniLeft::kIndex, 8},
        {objWexa_Bouncy::kIndex, 65}, {objWexa_Star::kIndex, 35}, {objWexa_ShootRefresherL::kIndex, 7},
        {objWexa_ShootRefresherR::kIndex, 2}, {objWexa_TJumpL::kIndex, 4}, {objWexa_TJumpR::kIndex, 3},
        {objWexa_DarkVineL::kIndex, 2}, {objWexa_DarkVineR::kIndex, 1}, {objJumpRefresher::kIndex, 1},
        {objWexa_SaveDark::kIndex, 4}, {objSaveBlocker::kIndex, 4}, {objSign::kIndex, 1},
        {objOutsideRoomChanger::kIndex, 1}, {objCamera::kIndex, 1}, {objWexa_DarkPlat::kIndex, 1}}},
      {"rWexa_MyBalls", 1600, 1216, 50, 340,
       {{objBlock::kIndex, 53}, {objWexa_Bouncy::kIndex, 188}, {objWexa_Star::kIndex, 94},
        {objWexa_MusicFade::kIndex, 1}, {objWexa_TransitionWarp::kIndex, 1}, {objCamera::kIndex, 1}}},
      {"rWexa_FurryPorn", 800, 1216, 50, 327,
       {{objBlock::kIndex, 26}, {objWexa_Bouncy::kIndex, 276}, {objWexa_SpikeUp::kIndex, 10},
        {objWexa_TowerSpikeDown::kIndex, 10}, {objWexa_Spotlight::kIndex, 1}, {objSmoothCamera::kIndex, 1}}},
      {"rWexa_Tower", 800, 2496, 30, 658,
       {{objBlock::kIndex, 74}, {objWexa_TowerSpikeUp::kIndex, 81}, {objWexa_TowerSpikeDown::kIndex, 51},
        {objWexa_TowerSpikeLeft::kIndex, 40}, {objWexa_TowerSpikeRight::kIndex, 37},
        {objWexa_TowerMiniLeft::kIndex, 25}, {objWexa_TowerMiniRight::kIndex, 23},
        {objWexa_TowerMiniUp::kIndex, 18}, {objWexa_TowerMiniDown::kIndex, 14}, {objWexa_TowerCherry::kIndex, 127},
        {objWexa_TowerCherryBounce::kIndex, 3}, {objWexa_Bouncy::kIndex, 96}, {objWexa_VBouncy::kIndex, 18},
        {objWexa_HBouncy::kIndex, 5}, {objWexa_BouncyMini::kIndex, 1}, {objWexa_BouncyMini2::kIndex, 1},
        {objWexa_ShootRefresherR::kIndex, 6}, {objWexa_ShootRefresherL::kIndex, 5}, {objWexa_TJumpR::kIndex, 4},
        {objWexa_TJumpL::kIndex, 2}, {objWexa_VineR::kIndex, 2}, {objWexa_VineL::kIndex, 2},
        {objWexa_WaterSpikeRight::kIndex, 5}, {objWexa_WaterSpikeUp::kIndex, 2},
        {objWexa_WaterSpikeLeft::kIndex, 2}, {objWexa_Save::kIndex, 4}, {objSaveBlocker::kIndex, 6}}},
      {"rWexa_Champ", 800, 1216, 50, 678,
       {{objBlock::kIndex, 22}, {objWexa_Bouncy::kIndex, 378}, {objWexa_TowerCherry::kIndex, 225},
        {objWexa_Star::kIndex, 46}, {objWexa_TowerGlow::kIndex, 1}, {objWexa_MusicFade::kIndex, 1},
        {objWexa_TransitionWarp2::kIndex, 1}, {objWarpStageClear::kIndex, 1}, {objSave::kIndex, 0},
        {objWexa_Save::kIndex, 0}}},
  };
  for (const RoomCase& c : rooms) {
    SCOPED_TRACE(c.room);
    const RoomDef& r = def(c.room);
    EXPECT_EQ(r.width, c.w);
    EXPECT_EQ(r.height, c.h);
    // This is the speed stored in the room, which need not be the one in play: the tower stores
    // 30, and the play test further down expects 50 once it runs.
    EXPECT_EQ(r.speed, c.speed);
    EXPECT_EQ(static_cast<int>(r.instances.size()), c.total);
    // Not const, because n[object] inserts a 0 for a kind the room lacks. That is what lets the
    // two zero rows of rWexa_Champ state that it holds neither kind of save.
    std::map<int, int> n = counts(r);
    for (auto [object, count] : c.kinds) EXPECT_EQ(n[object], count) << object_get_name(object);
  }
}

// Reads the stored definitions only, no room is started. It pins single instances by place and
// scale, where the counts would still agree after one had been moved.
TEST(WexaRooms, AnchoredInstancesStandWhereTheRoomsPutThem) {
  const RoomDef& intro = def("rWexa_Intro");
  EXPECT_TRUE(placedAt(intro, objPlayerStart::kIndex, 32, 320));
  EXPECT_TRUE(placedAt(intro, objWexa_Water3::kIndex, 416, 368, 2.5, 1));
  EXPECT_TRUE(placedAt(intro, objWexa_Save::kIndex, 96, 352));
  EXPECT_TRUE(placedAt(intro, objWexa_Save::kIndex, 496, 304));
  EXPECT_TRUE(placedAt(intro, objSaveBlocker::kIndex, 528, 304));
  // The tolerance of 1e-6 makes the four decimals matter: a stored 3.90625 would differ by 0.00005
  // and fail.
  EXPECT_TRUE(placedAt(intro, objWarpAutosaveNext::kIndex, 175, -32, 3.9062, 1.0938));
  const RoomDef& out = def("rWexa_Outside");
  EXPECT_TRUE(placedAt(out, objPlayerStart::kIndex, 192, 1152));
  EXPECT_TRUE(placedAt(out, objWexa_DarkPlat::kIndex, 192, 1184));
  EXPECT_TRUE(placedAt(out, objJumpRefresher::kIndex, 592, 896));
  // Only the first element names the pair type, and the braces after it take theirs from it. With
  // four places here and a count of 4 in the table, every dark save is pinned.
  for (auto [x, y] : {std::pair{480.0, 1088.0}, {896.0, 832.0}, {1632.0, 1152.0}, {1680.0, 288.0}})
    EXPECT_TRUE(placedAt(out, objWexa_SaveDark::kIndex, x, y)) << x << "," << y;
  EXPECT_TRUE(placedAt(out, objSign::kIndex, 1664, 1152));
  // At x 2400, the width of the room, the changer begins right at the right-hand edge. The exits
  // of the other rooms stand above the top, at a negative y.
  EXPECT_TRUE(placedAt(out, objOutsideRoomChanger::kIndex, 2400, 1104, 1, 2));
  EXPECT_TRUE(placedAt(def("rWexa_MyBalls"), objPlayerStart::kIndex, 0, 1136));
  EXPECT_TRUE(placedAt(def("rWexa_MyBalls"), objWexa_MusicFade::kIndex, 32, 1072));
  EXPECT_TRUE(placedAt(def("rWexa_MyBalls"), objWexa_TransitionWarp::kIndex, 1080, -36, 5.5, 1));
  EXPECT_TRUE(placedAt(def("rWexa_FurryPorn"), objPlayerStart::kIndex, 384, 1184));
  EXPECT_TRUE(placedAt(def("rWexa_FurryPorn"), objOutsideRoomChanger::kIndex, 320, -36, 5, 1));
  const RoomDef& tower = def("rWexa_Tower");
  EXPECT_TRUE(placedAt(tower, objPlayerStart::kIndex, 384, 2464));
  for (double x : {720.0, 752.0, 784.0}) EXPECT_TRUE(placedAt(tower, objWexa_TowerCherryBounce::kIndex, x, 536));
  EXPECT_TRUE(placedAt(tower, objWexa_BouncyMini::kIndex, 48, 1216));
  EXPECT_TRUE(placedAt(tower, objWexa_BouncyMini2::kIndex, 64, 1216));
  // Both refreshers share one spot. Since placedAt compares exact kinds, neither line can be met
  // by the other's placement.
  EXPECT_TRUE(placedAt(tower, objWexa_ShootRefresherR::kIndex, 404, 416));
  EXPECT_TRUE(placedAt(tower, objWexa_ShootRefresherL::kIndex, 404, 416));
  EXPECT_TRUE(placedAt(tower, objWexa_WaterSpikeRight::kIndex, 352, 184, 0.5, 0.5));
  EXPECT_TRUE(placedAt(tower, objWexa_WaterSpikeLeft::kIndex, 432, 184, 0.5, 0.5));
  for (auto [x, y] : {std::pair{80.0, 1136.0}, {688.0, 920.0}, {736.0, 1792.0}, {320.0, 2016.0}})
    EXPECT_TRUE(placedAt(tower, objWexa_Save::kIndex, x, y)) << x << "," << y;
  EXPECT_TRUE(placedAt(tower, objOutsideRoomChanger::kIndex, 344, -36, 3.5, 1));
  const RoomDef& champ = def("rWexa_Champ");
  EXPECT_TRUE(placedAt(champ, objPlayerStart::kIndex, 384, 1184));
  EXPECT_TRUE(placedAt(champ, objWexa_TowerGlow::kIndex, 0, 0, 1, 2.7586));
  EXPECT_TRUE(placedAt(champ, objWexa_MusicFade::kIndex, 480, 1024));
  EXPECT_TRUE(placedAt(champ, objWexa_TransitionWarp2::kIndex, 344, -36, 3.5, 1));
  EXPECT_TRUE(placedAt(champ, objWarpStageClear::kIndex, 456, -128, 5, 1));
}

// The tests on this fixture run the rooms, because they look at values of live instances: where a
// changer leads, a sign's text, depths, sprites and speeds.
class WexaRoomPlay : public sfx::StageflowTest {};

TEST_F(WexaRoomPlay, TheRoomsCarryTheirSettingsAndTheTowerPlaysAt50) {
  ASSERT_TRUE(play("rWexa_Outside"));
  fx::step();
  // All flags start false, so an instance that is missing fails its expectation instead of being
  // passed over by an empty loop.
  bool changerLeadsOn = false, signSays = false, deepMini = false, deepUp = false;
  for (Instance* i : instances_of(objOutsideRoomChanger::kIndex))
    changerLeadsOn = static_cast<objOutsideRoomChanger*>(i)->roomTo == rWexa_MyBalls;
  for (Instance* i : instances_of(objSign::kIndex))
    signSays = static_cast<objSign*>(i)->signText == "Gold vines give#you + 1 jump,#to a max of 3,#until you land.";
  // One instance out of nine is meant, told by its position, so the results are or-ed together; a
  // plain assignment would keep only the last one's. The changer and the sign above can do
  // without, as the room holds one of each.
  for (Instance* i : instances_of(objWexa_DarkMiniRight::kIndex))
    deepMini = deepMini || (i->x == 2112 && i->y == 1104 && i->depth == -1000000);
  for (Instance* i : instances_of(objWexa_DarkUp::kIndex)) deepUp = deepUp || (i->x == 1696 && i->y == 736 && i->depth == -1000);
  EXPECT_TRUE(changerLeadsOn);
  EXPECT_TRUE(signSays);
  EXPECT_TRUE(deepMini);
  EXPECT_TRUE(deepUp);

  ASSERT_TRUE(play("rWexa_Tower"));
  fx::step();
  // The stored speed of the tower is 30, so this holds only if something sets 50 when the room is
  // played.
  EXPECT_EQ(room_speed, 50);
  int bouncing = 0, secondLook = 0;
  // Looked at after a single step, while the cherries still travel the way they started. After a
  // turn the sign of vspeed flips and the comparison with 2.5 would fail.
  for (Instance* i : instances_of(objWexa_TowerCherryBounce::kIndex)) bouncing += i->vspeed == 2.5;
  // One of the 18 tall balls wears the second sprite.
  for (Instance* i : instances_of(objWexa_VBouncy::kIndex)) secondLook += i->sprite_index == sprWexa_VBouncy2;
  EXPECT_EQ(bouncing, 3);
  EXPECT_EQ(secondLook, 1);
  // The loop checks nothing if there is no changer; that one stands at 344, -36 is asserted with
  // the anchored instances.
  for (Instance* i : instances_of(objOutsideRoomChanger::kIndex))
    EXPECT_EQ(static_cast<objOutsideRoomChanger*>(i)->roomTo, rWexa_Champ);
}

// The ball shaft carries a Kid who has not touched a key yet straight up: a
// restart must leave him a second to start steering before a stone meets him.
TEST_F(WexaRoomPlay, AKidWhoWaitsInTheBallShaftLivesItsFirstSecond) {
  ASSERT_TRUE(play("rWexa_FurryPorn"));
  // Taken after the room has started, so only deaths within the steps below count.
  const double deaths = global.death;
  // 50 steps are one second at the room's speed of 50.
  for (int i = 0; i < 50; ++i) fx::step();
  // Must be an ASSERT, since the last line reads the Kid's position through this pointer.
  ASSERT_NE(kid(), nullptr) << "the Kid died in the shaft without a key pressed";
  EXPECT_EQ(global.death, deaths);
  // y grows downwards and he starts at 1184, so he must have risen more than 100 pixels, to above
  // 1084.
  EXPECT_LT(kid()->y, 1184 - 100) << "the balls carry him up";
}

}  // namespace
