// The test beds as set out: what each room holds, the settings its instances
// get, a few behaviours those settings make, and a walk from each start to its warp.
#include <map>
#include <optional>

#include "assets/ids/stageflow.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_spikes.h"
#include "stageflow/objSave.h"
#include "stageflow/objTestWarp.h"
#include "stageflow/objTransitions.h"
#include "stageflow/objWarps.h"
#include "stageflow_fixture.h"

using namespace engine;

namespace {

// Key codes for hold() and release(). A key passed to hold() is let go by a matching release(), so
// each walk below releases what it pressed before going on.
constexpr int kRight = 39, kJump = 16;

// A position in room pixels, with y growing downwards. Placements are compared with it exactly, so
// it holds the placed coordinates and not where the Kid ends up standing.
struct Spot {
  double x, y;
};

// What one test room should hold. The start, save and warp positions are those of the placements,
// and `to` is the room the walk must end in. Both the layout test and the walk test read these
// rows, so a changed warp position or destination is edited here once.
struct TestRoom {
  const char* name;
  double width;
  Spot start, save, warp;
  const char* to;
  int blocks;
  // Every kind beyond the start, save, warp and blocks, with its count. The list has to be
  // complete: the layout test compares whole maps, so a gimmick added to a room but not listed
  // here fails it.
  std::vector<std::pair<const char*, int>> kinds;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// rows follow the chain of warps: each `to` names the next row's room, and the last leads to
// rTestHub.
const std::vector<TestRoom>& testRooms() {
  static const std::vector<TestRoom> rooms = {
      {"rTest1", 800, {384, 448}, {352, 448}, {672, 448}, "rTest2", 19,
       {{"objJumpSpike_UpIn", 1}, {"objJumpSpike_UpOut", 1}, {"objJumpSpike_DownIn", 1},
        {"objJumpSpikeDownOut", 1}, {"objJumpSpike_LeftIn", 1}, {"objJumpSpike_LeftOut", 1},
        {"objJumpSpike_RightIn", 1}, {"objJumpSpike_RightOut", 1}, {"objJumpSpikesBehindTiles", 1},
        {"objShurikenRotate", 1}, {"objSpikeUp", 1}}},
      {"rTest2", 800, {384, 448}, {384, 448}, {672, 448}, "rTest3", 19,
       {{"objRedBeam", 1}, {"objGreenBeam", 1}, {"objBlueBeam", 1}, {"objYellowBeam", 1}, {"objPurpleBeam", 1},
        {"objSingleJumpStar", 1}, {"objDoubleJumpStar", 1}, {"objTripleJumpStar", 1},
        {"objHighGravityField", 4}, {"objLowGravityField", 4}, {"objHighSpeedField", 4},
        {"objLowSpeedField", 4}, {"objJumpRefresher", 2}}},
      {"rTest3", 800, {384, 448}, {352, 448}, {672, 448}, "rTestWrap", 30,
       {{"objBreakableBlock", 3}, {"objPushBlock", 3}, {"objDotkidSwap", 4}, {"objGravityUp", 1},
        {"objGravityDown", 1}, {"objWaterUnrefreshing", 9}, {"objWindField", 12}}},
      {"rTestWrap", 800, {384, 448}, {288, 448}, {672, 448}, "rTest4", 19,
       {{"objScreenWrapFull", 1}, {"objMovingPlatform", 2}, {"objSampleOscillator", 3}}},
      {"rTest4", 800, {384, 448}, {448, 448}, {672, 448}, "rTest5", 19,
       {{"objScreenWrap", 4}, {"objMagnetField", 3}, {"objDotkidSwap", 1}, {"objRoomStartDotkid", 1},
        {"objToggleBlockFull", 1}, {"objToggleBlockEmpty", 1}, {"objToggleSpike_Up", 1},
        {"objToggleSpike_UpEmpty", 1}, {"objToggleSpike_Down", 1}, {"objToggleSpike_DownEmpty", 1},
        {"objToggleSpike_Left", 1}, {"objToggleSpike_LeftEmpty", 1}, {"objToggleSpike_Right", 1},
        {"objToggleSpike_RightEmpty", 1}}},
      {"rTest5", 800, {384, 448}, {352, 448}, {672, 448}, "rTest6", 21,
       {{"objLaserOnH", 3}, {"objLaserOffH", 3}, {"objLaserOnV", 2}, {"objLaserOffV", 2}, {"objLaserSwitch", 2},
        {"objRedBulletCannon", 3}, {"objRedBulletHolder", 2}}},
      {"rTest6", 800, {384, 448}, {352, 448}, {672, 448}, "rTest7", 20,
       {{"objBalancePlatform", 4}, {"objGravityUp", 1}, {"objGravityDown", 1}}},
      {"rTest7", 800, {384, 448}, {416, 448}, {672, 448}, "rTest8", 52,
       {{"objBlackVineL", 2}, {"objBlueVineL", 3}, {"objBlueVineR", 2}, {"objFireVineR", 3}, {"objIceVineL", 5},
        {"objPurpleVineL", 3}, {"objPurpleVineR", 3}, {"objRedVineR", 3}, {"objWhiteVineR", 2},
        {"objYellowVineR", 2}, {"objWalljumpL", 2}}},
      {"rTest8", 800, {384, 448}, {384, 448}, {672, 448}, "rTest9", 43,
       {{"objCLaserOnV", 5}, {"objCLaserOffH", 4}, {"objCLaserSwitch", 1}, {"objLaserOnV", 3},
        {"objLaserSwitch", 1}, {"objSpikeSwitch", 1}, {"objGreenSpikeUp", 2}, {"objGreenSpikeDown", 4},
        {"objOrangeSpikeUp", 3}, {"objOrangeSpikeLeft", 1}, {"objKidBlockUp", 1}, {"objKidBlockDown", 1},
        {"objRotateKidUp", 1}, {"objRotateKidDown", 1}}},
      {"rTest9", 800, {384, 448}, {352, 448}, {576, 448}, "rTest10", 59,
       {{"objPastelBlackUp", 3}, {"objPastelBlackDown", 1}, {"objPastelBlueUp", 1}, {"objPastelBlueDown", 1},
        {"objPastelBlueLeft", 1}, {"objPastelBlueRight", 1}, {"objPastelGreenUp", 1},
        {"objPastelGreenDown", 1}, {"objPastelGreenRight", 2}, {"objSpikeUp", 2}, {"objSpikeDown", 2}}},
      {"rTest10", 800, {384, 448}, {384, 448}, {672, 448}, "rTest11", 30,
       {{"objYoshi", 1}, {"objSign", 1}, {"objSlopeDownRight", 3}, {"objSlopeDownLeft", 3}, {"objMuncher", 5},
        {"objSaw", 3}, {"objPushBlock", 1}, {"objMagnetField", 1}, {"objScreenWrapFull", 1}, {"objSpikeUp", 1}}},
      {"rTest11", 800, {384, 448}, {352, 448}, {672, 448}, "rTest12", 41,
       {{"objVCoinA", 1}, {"objVCoinB", 1}, {"objDotkidSwap", 1}, {"objGravityUp", 1}, {"objGravityDown", 1}}},
      {"rTest12", 800, {288, 448}, {256, 448}, {672, 448}, "rTest13", 19, {{"objCherryCircle", 4}}},
      {"rTest13", 1600, {288, 448}, {320, 448}, {1376, 416}, "rTest14", 40,
       {{"objCamera", 1}, {"objChompTrap", 3}, {"objSheepBlockR", 17}, {"objSheepBlockG", 20},
        {"objSheepBlockB", 17}, {"objSheepBlockY", 8}, {"objSheepSpikeR", 12}, {"objSheepSpikeG", 9},
        {"objSheepSpikeB", 12}}},
      {"rTest14", 800, {288, 448}, {352, 448}, {672, 448}, "rTest15", 20,
       {{"objYoshi", 1}, {"objThwomp", 4}, {"objCameraGimmick", 2}}},
      {"rTest15", 800, {288, 448}, {352, 448}, {672, 448}, "rTest16", 64,
       {{"objColoredWarp", 4}, {"objBoosterBlock", 9}, {"objElevatorBlockUp", 9}, {"objElevatorBlockDown", 3},
        {"objFlipBlockUp", 3}, {"objFlipBlockDown", 3}, {"objSidewaysPlatform", 4}, {"objBlockRefresher", 5},
        {"objShootRefresherR", 2}, {"objShootRefresherL", 1}, {"objToggleShootRefresherR", 1},
        {"objToggleShootRefresherL", 1}, {"objMiniLeft", 2}, {"objSpikeDown", 2}}},
      {"rTest16", 800, {288, 448}, {352, 448}, {608, 448}, "rTestHub", 19,
       {{"objBetterBlockDonutBlock", 4}, {"objBetterBlockScalingBlock", 2}, {"objBetterBlockExpandCtrl", 2},
        {"objBetterBlockWheelCtrl", 1}, {"objBetterBlockHammerBro", 1}, {"objBetterBlockHammerBrosBlock", 1}}},
  };
  return rooms;
}

const RoomDef& def(const char* name) {
  const RoomDef* d = room_def(room_get_index(name));
  EXPECT_NE(d, nullptr) << name;
  static RoomDef none;
  return d ? *d : none;
}

// Collects the placements whose object has exactly this name, in the order of the definition; none
// gives an empty vector. The pointers lead into d.instances, so they hold only as long as that
// list is left alone.
std::vector<const Placement*> placed(const RoomDef& d, const std::string& kind) {
  std::vector<const Placement*> out;
  for (const Placement& p : d.instances)
    if (object_get_name(p.object) == kind) out.push_back(&p);
  return out;
}

// Reads the room definitions without entering the rooms, so creation code and moving gimmicks play
// no part in these checks.
TEST(TestRooms, EachHoldsItsFrameFloorAndGimmicks) {
  for (const TestRoom& t : testRooms()) {
    SCOPED_TRACE(t.name);
    const RoomDef& d = def(t.name);
    EXPECT_EQ(d.width, t.width);
    EXPECT_EQ(d.height, 608);
    EXPECT_EQ(d.speed, 50);
    EXPECT_FALSE(d.persistent);
    EXPECT_FALSE(d.creation_code);
    // An even grey with 192 in each channel, 12632256 in all; with equal channels the order of red
    // and blue makes no difference.
    EXPECT_EQ(d.colour, 192 * 65536 + 192 * 256 + 192);
    EXPECT_TRUE(d.views_enabled && d.views[0].visible);
    EXPECT_EQ(d.views[0].wview, 800);
    EXPECT_EQ(d.views[0].hport, 608);

    // Checks that a kind is placed once and at the given spot. The ASSERT leaves just this lambda
    // when the count is wrong, which keeps ps[0] from being read on an empty vector while the
    // checks after the call still run.
    auto one = [&](const char* kind, Spot at) {
      auto ps = placed(d, kind);
      ASSERT_EQ(ps.size(), 1u) << kind;
      EXPECT_EQ(ps[0]->x, at.x) << kind;
      EXPECT_EQ(ps[0]->y, at.y) << kind;
    };
    one("objPlayerStart", t.start);
    one("objSave", t.save);
    one("objWarp", t.warp);

    // Every block has its tile, and nothing else does.
    auto blocks = placed(d, "objBlock");
    EXPECT_EQ(static_cast<int>(blocks.size()), t.blocks);
    EXPECT_EQ(d.tiles.size(), blocks.size());
    // The path spike of rTest1 is set to depth 1000001, one more than this, which is what puts it
    // behind the tiles. Changing the tile depth would undo that.
    for (const TileDef& tile : d.tiles) EXPECT_EQ(tile.depth, 1000000);

    // Exactly the listed kinds, in the listed numbers.
    std::map<std::string, int> want = {{"objPlayerStart", 1}, {"objSave", 1}, {"objWarp", 1}, {"objBlock", t.blocks}};
    // Adds to the four common kinds already in the map. For rTest1 this gives 3 single objects, 19
    // blocks and 11 gimmicks, 33 instances together.
    for (auto& [k, n] : t.kinds) want[k] += n;
    std::map<std::string, int> got;
    for (const Placement& p : d.instances) ++got[object_get_name(p.object)];
    // Map equality works both ways: a missing kind, an extra kind and a wrong count each fail. A
    // kind gets an entry in `got` only when it is placed, so a row listing a count of 0 could not
    // match.
    EXPECT_EQ(got, want);
  }
}

// Reads a named variable or built-in of an instance.
struct VarReader : VarSink {
  std::string want;
  std::optional<double> got;
  // Keeps a number whose name is the wanted one and lets the rest pass. `got` is optional so that
  // a variable that was never offered can be told from one that is 0.
  void put(std::string_view n, double v) override {
    if (n == want) got = v;
  }
  void put(std::string_view, const std::string&) override {}
  void put(std::string_view, const std::vector<double>&) override {}
  void put(std::string_view, const std::vector<std::string>&) override {}
  void put(std::string_view, const std::vector<std::vector<double>>&) override {}
};

// Built-ins are read straight from the instance, with visible turned into 1 or 0 so that it
// compares like the others; any other name is looked for in what dump_vars hands to the reader.
double read(Instance& i, const std::string& var) {
  if (var == "hspeed") return i.hspeed;
  if (var == "vspeed") return i.vspeed;
  if (var == "visible") return i.visible ? 1 : 0;
  if (var == "depth") return i.depth;
  if (var == "image_xscale") return i.image_xscale;
  if (var == "image_yscale") return i.image_yscale;
  if (var == "path_index") return i.path_index;
  if (var == "path_speed") return i.path_speed;
  VarReader r;
  r.want = var;
  i.dump_vars(r);
  EXPECT_TRUE(r.got.has_value()) << var;
  // An unknown name has already failed the expectation above. The fallback avoids reading an empty
  // optional, and as no listed setting has this value, the caller's comparison fails too.
  return r.got.value_or(-12345);
}

// One placement, found by room, kind and exact position, and the values its variables should have
// once its creation code has run.
struct Setting {
  const char* room;
  const char* kind;
  Spot at;
  std::vector<std::pair<const char*, double>> vars;
};

// Needs the engine alone: the placements are recreated in an empty bench room, so none of the test
// rooms is entered.
class TestRoomSettings : public fx::EngineTest {};

// Each placement's creation code, run after the create event as room entry does.
TEST_F(TestRoomSettings, InstanceSettingsReplaceTheDefaults) {
  // One three-hundredth, cut after fifteen significant digits. The comparison allows 1e-12, so the
  // digits left off do not matter.
  const double third = 0.00333333333333333;
  const std::vector<Setting> settings = {
      {"rTest1", "objShurikenRotate", {224, 272}, {{"image_angle_speed", -10}}},
      {"rTest1", "objSpikeUp", {288, 448}, {{"path_index", path32DownUpClosed}, {"path_speed", 0.5}, {"depth", 1000001}}},
      {"rTest3", "objPushBlock", {256, 384}, {{"grav", -0.2}}},
      {"rTest3", "objPushBlock", {192, 384}, {{"grav", 0.2}}},
      {"rTestWrap", "objSampleOscillator", {304, 352}, {{"type", 1}}},
      {"rTestWrap", "objSampleOscillator", {400, 352}, {{"type", 2}}},
      {"rTestWrap", "objSampleOscillator", {496, 352}, {{"type", 3}}},
      {"rTestWrap", "objMovingPlatform", {96, 416}, {{"hspeed", 5}}},
      {"rTestWrap", "objMovingPlatform", {704, 352}, {{"hspeed", -3}}},
      {"rTest5", "objRedBulletCannon", {112, 432}, {{"dir", 120}, {"delay", 60}, {"followPlayer", 0}}},
      {"rTest5", "objRedBulletCannon", {320, 112}, {{"followPlayer", 1}, {"delay", 100}, {"bulletSpeed", 5}}},
      {"rTest5", "objRedBulletCannon", {64, 192}, {{"delay", 32}, {"bulletSpeed", 1}, {"dir", 0}}},
      {"rTest6", "objBalancePlatform", {352, 352}, {{"pid", 1}}},
      {"rTest6", "objBalancePlatform", {64, 416}, {{"pid", 1}}},
      {"rTest9", "objPastelGreenRight", {640, 416}, {{"destroy", 1}, {"waterSpeed", 2}}},
      {"rTest9", "objPastelBlueLeft", {640, 448}, {{"destroy", 1}, {"waterSpeed", 5}}},
      {"rTest9", "objPastelBlueDown", {672, 448}, {{"destroy", 0}, {"waterSpeed", 1}}},
      {"rTest10", "objSlopeDownRight", {448, 384}, {{"visible", 1}}},
      {"rTest10", "objSlopeDownRight", {480, 352}, {{"visible", 1}}},
      {"rTest10", "objSlopeDownRight", {512, 320}, {{"visible", 1}}},
      {"rTest10", "objSlopeDownLeft", {352, 288}, {{"visible", 1}}},
      {"rTest10", "objSlopeDownLeft", {320, 256}, {{"visible", 1}}},
      {"rTest10", "objSlopeDownLeft", {288, 224}, {{"visible", 1}}},
      {"rTest12", "objCherryCircle", {160, 288}, {{"motion", 1}, {"numCherries", 10}, {"radius", 80}, {"dt", 0.005}}},
      {"rTest12", "objCherryCircle", {320, 288}, {{"motion", 2}, {"numCherries", 4}, {"dt", third}}},
      {"rTest12", "objCherryCircle", {480, 384}, {{"motion", 3}, {"radius", 120}, {"numCherries", 2}, {"dt", third}}},
      {"rTest12", "objCherryCircle", {640, 256}, {{"motion", 4}, {"numCherries", 4}, {"radius", 120}}},
      {"rTest15", "objColoredWarp", {736, 128}, {{"num", 3}}},
      {"rTest15", "objColoredWarp", {96, 448}, {{"num", 3}}},
      {"rTest15", "objToggleShootRefresherL", {416, 192}, {{"active", 0}}},
      {"rTest15", "objSidewaysPlatform", {464, 96}, {{"vspeed", 2}}},
      {"rTest15", "objSidewaysPlatform", {480, 96}, {{"vspeed", 2}}},
      {"rTest15", "objBlockRefresher", {160, 128}, {{"refreshTime", 30}}},
      {"rTest15", "objBlockRefresher", {128, 128}, {{"refreshTime", 30}}},
      {"rTest15", "objBlockRefresher", {96, 128}, {{"refreshTime", 30}}},
      {"rTest16", "objBetterBlockExpandCtrl", {640, 256}, {{"horizontal", 0}}},
  };
  // Large enough for every position in the table. Instances from earlier rows stay in the room,
  // which does not disturb the readings because no step is run between creating an instance and
  // reading it.
  fx::start(fx::room("rSfSettingsBench", [](RoomDef& r) { r.width = r.height = 2000; }));
  for (const Setting& s : settings) {
    SCOPED_TRACE(std::string(s.room) + " " + s.kind);
    const Placement* p = nullptr;
    for (const Placement* q : placed(def(s.room), s.kind))
      if (q->x == s.at.x && q->y == s.at.y) p = q;
    // Stops the test when no placement stands at the listed spot, since p is used right below. A
    // placement moved in the room therefore needs its row moved as well.
    ASSERT_NE(p, nullptr);
    Instance* i = instance_create(p->x, p->y, p->object);
    ASSERT_NE(i, nullptr);
    // The order matters: the create event has set the defaults by now, and the code replaces some
    // of them. Run the other way round, the defaults would win. A placement without code is
    // compared with its defaults.
    if (p->code) p->code(*i);
    for (auto& [var, v] : s.vars) EXPECT_NEAR(read(*i, var), v, 1e-12) << var;
  }

  // The sign's text, word for word.
  for (const Placement* q : placed(def("rTest10"), "objSign")) {
    Instance* i = instance_create(q->x, q->y, q->object);
    ASSERT_TRUE(q->code);
    q->code(*i);
    // The cast relies on the placement having been picked by the name objSign.
    EXPECT_EQ(static_cast<objSign*>(i)->signText,
              "Gimmicks NOT to use with Yoshi: Gravity flipping, Platforms, Vines, Dotkid");
  }
  // The other expand controller stays horizontal; the other coloured warps keep their number.
  for (const Placement* q : placed(def("rTest16"), "objBetterBlockExpandCtrl")) {
    // The controller at x 640 is the one the table above expects to have horizontal 0.
    if (q->x == 640) continue;
    Instance* i = instance_create(q->x, q->y, q->object);
    if (q->code) q->code(*i);
    EXPECT_EQ(read(*i, "horizontal"), 1);
  }
}

// Runs the whole game through play(), so the Kid, the room's own placements and their creation
// code act together.
class TestRoomPlay : public sfx::StageflowTest {};

TEST_F(TestRoomPlay, SettingsAtWork) {
  // rTest3: the upside-down push block falls to the ceiling, the others to the floor.
  ASSERT_TRUE(play("rTest3"));
  fx::step(80);
  // Keyed by starting column, because y is what changes. Three entries show that no two blocks
  // share a column, and asserting the size first keeps the lookups below from quietly adding a 0
  // for a missing block.
  std::map<double, double> pushY;
  with<objPushBlock>([&](objPushBlock& b) { pushY[b.xstart] = b.y; });
  ASSERT_EQ(pushY.size(), 3u);
  EXPECT_NEAR(pushY[256], 256, 1);  // under the ceiling row at y 224
  EXPECT_NEAR(pushY[192], 448, 1);
  EXPECT_NEAR(pushY[320], 448, 1);

  // rTest1: the path spike sinks 32 pixels and comes back every 128 steps, behind the tiles.
  ASSERT_TRUE(play("rTest1"));
  objSpikeUp* spike = nullptr;
  with<objSpikeUp>([&](objSpikeUp& s) { spike = &s; });
  ASSERT_NE(spike, nullptr);
  std::vector<double> ys;
  // Because y grows downwards, `low` is the largest y reached and `high` the smallest.
  double low = spike->y, high = spike->y;
  // At 0.5 pixels a step, 128 steps cover 64 pixels: 32 down and 32 back up, once round the closed
  // path.
  for (int i = 0; i < 128; ++i) {
    fx::step();
    low = std::max(low, static_cast<double>(spike->y));
    high = std::min(high, static_cast<double>(spike->y));
    ys.push_back(spike->y);
  }
  EXPECT_EQ(high, 448);
  EXPECT_EQ(low, 480);
  // The first and last readings are 127 steps apart, one short of the cycle. If the first is 448.5
  // on the way down, the last is 448, which is 0.5 less.
  EXPECT_NEAR(ys.back(), ys.front() - 0.5, 1e-9);  // one full cycle on from the first step
  EXPECT_GT(spike->depth, 1000000);

  // rTest15: the down elevators send a Kid in them down to the floor at 3 a step,
  // and he walks away from under them.
  ASSERT_TRUE(play("rTest15"));
  ASSERT_NE(kid(), nullptr);
  // Sets the Kid inside the column of down elevators instead of walking him there, so a single
  // step shows the speed they give him.
  kid()->x = 150;
  kid()->y = 400;
  fx::step();
  EXPECT_NEAR(kid()->vspeed, 3 + 0.4, 1e-9);
  // Long enough to land: he has 71 pixels to fall from y 400, and at 3 a step that takes about 24
  // steps.
  fx::step(30);
  // The floor height follows from the start offset: a start placed at y 448 puts the Kid at 448 +
  // 23 = 471, just as the hub's 512 gives 535.
  EXPECT_NEAR(kid()->y, 471, 1) << "on the floor under the elevators";
  hold(kRight);
  fx::step(30);
  release(kRight);
  EXPECT_GT(kid()->x, 192 + 17) << "walked out from under them";

  // rTest6: the pid-1 pair and the default pair.
  ASSERT_TRUE(play("rTest6"));
  // Finds a platform by where it was placed, since its current position may have changed. It
  // returns null when there is none, so the results are asserted before they are used.
  auto at = [](double x, double y) {
    objBalancePlatform* found = nullptr;
    with<objBalancePlatform>([&](objBalancePlatform& p) {
      if (p.xstart == x && p.ystart == y) found = &p;
    });
    EXPECT_NE(found, nullptr) << x << "," << y;
    return found;
  };
  // The first two are the placements whose creation code sets pid to 1; the other two keep the
  // default. With both pairs in one room, linking without regard to pid would show up as a wrong
  // partner.
  auto *a = at(352, 352), *b = at(64, 416), *c = at(512, 352), *d = at(640, 288);
  ASSERT_TRUE(a && b && c && d);
  EXPECT_EQ(a->other_platform, b->id);
  EXPECT_EQ(b->other_platform, a->id);
  EXPECT_EQ(c->other_platform, d->id);
  EXPECT_EQ(d->other_platform, c->id);
}

// The Kid, driven by the keys alone, crosses each room from where he is set down
// to the warp: he holds right, jumps when a wall stops him, and in the cherry
// room waits for the swinging pair to clear the floor.
TEST_F(TestRoomPlay, EachRoomIsWalkedFromItsStartToItsWarp) {
  for (const TestRoom& t : testRooms()) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(play(t.name));
    ASSERT_NE(kid(), nullptr);
    // The Kid stands 17 pixels right of the start placement, so a start at 384 gives 401.
    EXPECT_NEAR(kid()->x, t.start.x + 17, 1);
    if (std::string(t.name) == "rTest12") fx::step(36);
    hold(kRight);
    double lastX = kid()->x;
    int still = 0, jumpFor = 0;
    // The condition also drives the keys. stepUntil calls it before each step, so a key pressed or
    // released in it takes effect in the step that follows, and both counters count steps.
    bool arrived = stepUntil(
        [&] {
          // Checked before the Kid is looked at, since after a room change he is no longer the one
          // being followed. Any other room ends the walk; whether it is the right one is checked
          // afterwards.
          if (roomName() != t.name) return true;
          objPlayer* k = kid();
          // Without a Kid the walk just waits, and the step limit then makes it fail.
          if (!k) return false;
          still = req(k->x, lastX) ? still + 1 : 0;
          lastX = k->x;
          // The counter starts at 15 and drops by one on each call, so the jump key stays down for
          // 15 steps. It runs before the next test, so a new jump can start on the very call that
          // ends the last one.
          if (jumpFor > 0 && --jumpFor == 0) release(kJump);
          // Three calls in a row with the same x mean a wall. Testing for exactly 3 gives one jump
          // per stop: while he stays stuck the count runs past 3, and it has to return to 0 by his
          // moving before he jumps again.
          if (still == 3 && jumpFor == 0) {
            hold(kJump);
            jumpFor = 15;
          }
          return false;
        },
        600);
    // Both keys are let go whatever the outcome, as he may reach the warp in mid-jump and the next
    // room must start with no key held.
    release(kRight);
    release(kJump);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(roomName(), t.to);
    // Reaching the warp is not enough: a walk that got there after a death on the way fails here.
    EXPECT_EQ(global.death, 0);
  }
}

}  // namespace

namespace {

class DebugHub : public sfx::StageflowTest {};

// From the hub's start the Kid walks onto a test warp, lights it, walks off and
// back, and the up key takes him straight into the stage with nothing else done.
TEST_F(DebugHub, WalkOntoATestWarpAndGoUpIntoTheStage) {
  constexpr int kLeft = 37, kUp = 38;
  ASSERT_TRUE(play("rTestHub"));
  ASSERT_NE(kid(), nullptr);
  EXPECT_NEAR(kid()->x, 32 + 17, 1);
  EXPECT_NEAR(kid()->y, 512 + 23, 1);
  objTestWarp* ghost = nullptr;
  // The pointer is good only while the hub lasts; nothing below reads it once the room has
  // changed.
  with<objTestWarp>([&](objTestWarp& w) {
    if (w.stage == 29) ghost = &w;
  });
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->image_alpha, 0.5);

  hold(kRight);
  ASSERT_TRUE(stepUntil([&] { return ghost->touching == 1; }, 100));
  EXPECT_EQ(ghost->image_alpha, 1);
  ASSERT_TRUE(stepUntil([&] { return kid()->x > 170; }, 100));
  release(kRight);
  // One more step with the key up, so that the warp has taken note of his leaving before it is
  // read.
  fx::step();
  EXPECT_EQ(ghost->touching, 0);
  EXPECT_EQ(ghost->image_alpha, 0.5);
  EXPECT_EQ(roomName(), "rTestHub");  // touching alone never sends him

  hold(kLeft);
  ASSERT_TRUE(stepUntil([&] { return ghost->touching == 1; }, 100));
  release(kLeft);
  // Marker values unlike the expected results: stage must turn from 42 into 29, while attemptDeath
  // must still be 5. Starting from the expected values would prove nothing.
  global.attemptDeath = 5;
  global.stage = 42;
  // The id is kept, not the pointer, because the instance is expected to be gone after the room
  // change and an id can still be looked up then.
  double before = kid()->id;
  press(kUp);
  fx::step();
  EXPECT_EQ(roomName(), "nuldraproom1");
  EXPECT_EQ(global.stage, 29);
  EXPECT_EQ(find_instance(before), nullptr);  // the persistent Kid did not come along
  EXPECT_EQ(global.attemptDeath, 5);          // no stage reset
  EXPECT_FALSE(instance_exists<objMirvoStageIntro>());
  EXPECT_FALSE(instance_exists<objMirvoMusicFadeTransition>());
}

}  // namespace
