// The switch-block stage's sliding blocks on fixture rooms: the motion table
// with the second switch overriding, the slow creep back, stopping short of
// walls and passing platforms, the travel limit, the kill, and the stop blocks
// that break a step after the last spike switch is taken.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/ids/wimbola.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/wimbola/wimbo_blocks.h"

using namespace engine;

namespace {

int voices(int snd) {
  int n = 0;
  for (const auto& v : audio_voices()) n += v.sound == snd;
  return n;
}

class WimbolaBlocks : public gamefx::GameTest {
 protected:
  WimbolaBlocks() : gamefx::GameTest("wimbola") {}
  void start(const std::function<void(RoomDef&)>& setup = {}) {
    int r = fx::room("rWimbolaFixture", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      // A floor under the switches, so a Kid put on one stays there.
      for (int i = 0; i < 6; ++i) d.place<objBlock>(64 + 32 * i, 532);
      if (setup) setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    global.grav = 1;
    global.noDeath = 1;
  }
};

TEST_F(WimbolaBlocks, TheMotionTableWithTheSecondSwitchOverriding) {
  struct Case {
    bool first, second;
    double dx, dy;  // of an up block, per step
  } cases[] = {{false, false, 0, 0.05}, {true, false, 0, -1}, {false, true, 0, 1}, {true, true, 0, 1}};
  for (const auto& c : cases) {
    start([](RoomDef& d) {
      d.place<Obj_WimboSwitch>(100, 500);
      d.place<Obj_WimboSwitch2>(200, 500);
      d.place<Obj_WimboBlockUp>(400, 200);
      d.place<Obj_WimboBlockLeft>(600, 200);
    });
    if (c.first) instance_create<objPlayer>(117, 523);
    if (c.second) instance_create<objPlayer>(217, 523);
    fx::step(2);
    auto* up = first<Obj_WimboBlockUp>();
    auto* left = first<Obj_WimboBlockLeft>();
    double y0 = up->y, x0 = left->x;
    fx::step(10);
    EXPECT_NEAR(up->y - y0, 10 * c.dy, 1e-9) << c.first << c.second;
    EXPECT_NEAR(left->x - x0, 10 * c.dy, 1e-9) << "a left block mirrors it: " << c.first << c.second;
  }
}

TEST_F(WimbolaBlocks, ABlockStopsShortOfAWallAndPassesPlatforms) {
  start([](RoomDef& d) {
    d.place<Obj_WimboSwitch>(100, 500);
    d.place<Obj_WimboBlockRight>(300, 200);
    d.place<objBlock>(400, 200);
    d.place<Obj_WimboBlockDown>(600, 100);
    d.place<objPlatform>(600, 180);
  });
  instance_create<objPlayer>(117, 523);
  fx::step(120);
  auto* right = first<Obj_WimboBlockRight>();
  EXPECT_GE(right->bbox_right(), 398) << "pushed up to the wall";
  EXPECT_LE(right->bbox_right(), 399);
  auto* down = first<Obj_WimboBlockDown>();
  EXPECT_GT(down->y, 200) << "through the platform";
}

TEST_F(WimbolaBlocks, AnUpBlockWithALimitNeverSinksBelowItsStart) {
  start([](RoomDef& d) { d.place<Obj_WimboBlockUp>(400, 200, [](Obj_WimboBlockUp& b) { b.fenkMaxY = b.y; }); });
  fx::step(100);
  EXPECT_EQ(first<Obj_WimboBlockUp>()->y, 200);
}

TEST_F(WimbolaBlocks, TouchingABlockKills) {
  start([](RoomDef& d) { d.place<Obj_WimboBlockRight>(300, 300); });
  global.noDeath = 0;
  instance_create<objPlayer>(310, 320);
  fx::step(2);
  EXPECT_FALSE(instance_exists<objPlayer>());
}

TEST_F(WimbolaBlocks, StopBlocksBreakOneStepAfterTheLastSpikeSwitch) {
  start([](RoomDef& d) {
    d.place<objSpikeSwitch>(100, 100);
    d.place<objSpikeSwitch>(200, 100);
    d.place<Obj_WimboBlockStop>(400, 300);
    d.place<Obj_WimboBlockStop>(432, 300);
  });
  fx::step(3);
  EXPECT_EQ(instance_number<Obj_WimboBlockStop>(), 2);
  with<objSpikeSwitch>([](objSpikeSwitch& s) { s.instance_destroy(); });
  fx::step();
  EXPECT_EQ(instance_number<Obj_WimboBlockStop>(), 0);
  EXPECT_EQ(voices(sndBreak), 2);
  int debris = 0;
  with<Obj_WimboBlockDestroy>([&](Obj_WimboBlockDestroy& d) {
    ++debris;
    EXPECT_NEAR(d.speed, 3, 0.2);
    EXPECT_EQ(d.gravity, 0.1);
    EXPECT_EQ(d.image_alpha, 0.5);
  });
  EXPECT_EQ(debris, 2);
  fx::step(400);
  EXPECT_EQ(instance_number<Obj_WimboBlockDestroy>(), 0) << "debris leaves with the room";
}

TEST_F(WimbolaBlocks, TheStageSpikesStartAsTheirParents) {
  start([](RoomDef& d) {
    d.place<Obj_WimboSpikeUp>(100, 100);
    d.place<Obj_WimboSpikeUp2>(200, 100);
  });
  EXPECT_EQ(first<Obj_WimboSpikeUp>()->killer, 0);
  EXPECT_EQ(first<Obj_WimboSpikeUp2>()->killer, 1);
}

// The families the stage's code and other stages walk: the grapple hook and
// the route tools take the blocks through their one parent, and a test of a
// first-kind switch must not take in the second kind.
TEST_F(WimbolaBlocks, EachKindHasItsOwnParent) {
  const struct {
    int kind, parent;
  } rows[] = {
      {Obj_WimboSwitch::kIndex, -1},
      {Obj_WimboSwitch2::kIndex, -1},
      {Obj_WimboBlockParent::kIndex, -1},
      {Obj_WimboBlockUp::kIndex, Obj_WimboBlockParent::kIndex},
      {Obj_WimboBlockLeft::kIndex, Obj_WimboBlockParent::kIndex},
      {Obj_WimboBlockRight::kIndex, Obj_WimboBlockParent::kIndex},
      {Obj_WimboBlockDown::kIndex, Obj_WimboBlockParent::kIndex},
      {Obj_WimboBlockStop::kIndex, objBlock::kIndex},
      {Obj_WimboBlockDestroy::kIndex, -1},
      {Obj_WimboSpikeUp::kIndex, objGreenSpikeUp::kIndex},
      {Obj_WimboSpikeLeft2::kIndex, objOrangeSpikeLeft::kIndex},
  };
  for (auto r : rows) EXPECT_EQ(object_get_parent(r.kind), r.parent) << object_get_name(r.kind);
  // Pressing the second kind alone drives the blocks back, not forward.
  start([](RoomDef& d) {
    d.place<Obj_WimboSwitch2>(100, 500);
    d.place<Obj_WimboBlockRight>(400, 300);
  });
  first<Obj_WimboSwitch2>()->image_index = 1;
  fx::step();
  EXPECT_EQ(first<Obj_WimboBlockRight>()->direction, 180);
  EXPECT_EQ(first<Obj_WimboBlockRight>()->speed, 1);
}

}  // namespace
