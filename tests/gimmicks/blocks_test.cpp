// The block family against the Kid: crushing, pushing, carrying, and the
// self-moving variants, in tiny rooms stepped one step at a time.
#include <gtest/gtest.h>

#include "assets/ids/blocks.h"
#include "assets/ids/plim.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

class Blocks : public fx::EngineTest {
 protected:
  void SetUp() override {
    fx::EngineTest::SetUp();
    global = Globals{};
  }
  // A room with a floor of blocks along y = 384 and nothing else.
  int floor_room(const std::string& name, std::function<void(RoomDef&)> extra = {}) {
    return fx::room(name, [extra](RoomDef& r) {
      for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 384);
      if (extra) extra(r);
    });
  }
  objPlayer* kid() { return first<objPlayer>(); }
};

// Moves the scripted block by a fixed speed every step.
class objTestMover : public objBetterBlock {
  QLMR_OBJECT(objTestMover, objBetterBlock, 94001)
 public:
  double dx = 0, dy = 0;
  void ev_step() override {
    x += dx;
    y += dy;
  }
};
QLMR_REGISTER(objTestMover, d.sprite = sprBlockMask; d.visible = false;);

TEST_F(Blocks, CrushTestNudgesHalfPixelBlocksAwayFromTheKid) {
  // The Kid's mask reaches 5 pixels either side of x; at x = 95 his rightmost
  // covered pixel is 100.
  struct Case {
    double block_x, kid_x;
    bool dies;
  } cases[] = {
      {100.0, 95, true},    // whole pixel: overlapping pixel 100
      {100.5, 95, false},   // tested at 100.6: edge to edge only
      {100.5, 94, false},
      {101.0, 95, false},
      {-40.5, -46, true},   // negative remainder: no nudge
  };
  for (const auto& c : cases) {
    fx::reset();
    global = Globals{};
    int r = fx::room("rCrush", [&](RoomDef& d) { d.place<objBlock>(c.block_x, 200); });
    ASSERT_TRUE(fx::start(r));
    auto* ctrl = instance_create<objBetterBlockCtrl>(0, 0);
    auto* k = instance_create<objPlayer>(c.kid_x, 216);
    ASSERT_TRUE(ctrl && k);
    ctrl->ev_end_step();
    EXPECT_EQ(instance_exists<objPlayer>(), !c.dies) << "block x " << c.block_x << ", kid x " << c.kid_x;
  }
}

TEST_F(Blocks, SecondControllerDoesNotSurvive) {
  ASSERT_TRUE(fx::start(floor_room("rCtrl")));
  int before = instance_number<objBetterBlockCtrl>();
  instance_create<objBetterBlockCtrl>(0, 0);
  instance_create<objBetterBlockCtrl>(0, 0);
  EXPECT_EQ(instance_number<objBetterBlockCtrl>(), before == 0 ? 1 : before);
}

TEST_F(Blocks, ScriptedBlockCarriesAStandingKidAndStopsAtWalls) {
  struct Case {
    double speed;
    double wall_gap;  // free pixels between the Kid and a wall on his right; -1: no wall
    double moved;     // the Kid's displacement in the step
  } cases[] = {{3, -1, 3}, {3, 1, 1}, {-2, -1, -2}, {1.5, -1, 1.5}};
  for (const auto& c : cases) {
    fx::reset();
    global = Globals{};
    objTestMover* m = nullptr;
    int r = fx::room("rCarry", [&](RoomDef& d) {
      d.place<objTestMover>(320, 320);
      if (c.wall_gap >= 0) d.place<objBlock>(336 + 6 + c.wall_gap, 280);  // Kid at 336: right pixel 341
    });
    ASSERT_TRUE(fx::start(r));
    if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
    m = first<objTestMover>();
    auto* k = instance_create<objPlayer>(336, 320 - 9);
    ASSERT_TRUE(m && k);
    fx::step(2);  // settle: stand on the block, rider found
    double x0 = k->x;
    m->dx = c.speed;
    fx::step(1);
    ASSERT_TRUE(instance_exists<objPlayer>());
    EXPECT_NEAR(k->x - x0, c.moved, 1e-9) << "speed " << c.speed << " gap " << c.wall_gap;
    EXPECT_NEAR(k->y, m->bbox_top() - 9, 1e-9);
    EXPECT_EQ(k->riding, m->id);
  }
}

TEST_F(Blocks, DonutDropsAfterThirtyFiveRiddenSteps) {
  int r = fx::room("rDonut", [](RoomDef& d) { d.place<objBetterBlockDonutBlock>(320, 320); });
  ASSERT_TRUE(fx::start(r));
  if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  auto* dn = first<objBetterBlockDonutBlock>();
  auto* k = instance_create<objPlayer>(336, 320 - 9);
  ASSERT_TRUE(dn && k);
  int first_ridden = -1, drop_step = -1;
  for (int s = 1; s <= 60 && drop_step < 0; ++s) {
    fx::step(1);
    if (first_ridden < 0 && dn->timer == 35) first_ridden = s;
    if (truth(dn->falling)) drop_step = s;
  }
  // The block controller finds the Kid on it in step 1's end step, after the donut's own
  // end step (the donut was there first), so the donut reads it first in step 2 and sets
  // 35; it reads 0, and drops, exactly 35 ridden steps later.
  EXPECT_EQ(first_ridden, 2);
  EXPECT_EQ(drop_step, first_ridden + 35);
  EXPECT_NEAR(dn->vspeed, 1, 1e-9);
}

TEST_F(Blocks, ToggleBlocksIgnorePressesForFiveStepsAfterASwap) {
  int r = fx::room("rToggle", [](RoomDef& d) {
    d.place<objToggleBlockFull>(64, 64);
    d.place<objToggleBlockEmpty>(128, 64);
  });
  ASSERT_TRUE(fx::start(r));
  auto press = [](int steps_before) {
    fx::step(steps_before);
    keyboard_key_press(global.shootButton[0]);
    fx::step(1);
    keyboard_key_release(global.shootButton[0]);
  };
  press(3);  // fourth step of the room: ignored
  EXPECT_EQ(instance_number<objToggleBlockFull>(), 1);
  EXPECT_TRUE(instance_position(70, 70, objToggleBlockFull::kIndex) != nullptr);
  press(0);  // fifth step: swaps
  EXPECT_TRUE(instance_position(70, 70, objToggleBlockEmpty::kIndex) != nullptr);
  EXPECT_TRUE(instance_position(134, 70, objToggleBlockFull::kIndex) != nullptr);
  press(1);  // two steps later: locked
  EXPECT_TRUE(instance_position(70, 70, objToggleBlockEmpty::kIndex) != nullptr);
}

TEST_F(Blocks, ClassicPlatformSpeedsSplitAtTheEndOfEachStep) {
  int r = fx::room("rPlat", [](RoomDef& d) {
    d.place<objMovingPlatform>(320, 320, [](objMovingPlatform& p) { p.vspeed = -3; });
    d.place<objMovingPlatform>(480, 320, [](objMovingPlatform& p) { p.vspeed = 2; });
  });
  ASSERT_TRUE(fx::start(r));
  auto ps = instances_of(objMovingPlatform::kIndex);
  ASSERT_EQ(ps.size(), 2u);
  fx::step(1);
  EXPECT_NEAR(ps[0]->y, 320, 1e-9);  // -3 went into yspeed before the engine moved it
  EXPECT_NEAR(ps[1]->y, 322, 1e-9);
  fx::step(1);
  EXPECT_NEAR(ps[0]->y, 317, 1e-9);
  EXPECT_NEAR(ps[1]->y, 324, 1e-9);
}

TEST_F(Blocks, ExpandControllerMakesCentredRows) {
  struct Case {
    double blocks;
    std::vector<double> ranges;
  } cases[] = {{5, {-64, -32, 0, 32, 64}}, {2.7, {-16, 16}}, {0, {}}, {1, {0}}};
  for (const auto& c : cases) {
    fx::reset();
    int r = fx::room("rExpand", [&](RoomDef& d) {
      d.place<objBetterBlockExpandCtrl>(320, 320, [&](objBetterBlockExpandCtrl& e) { e.blocks = c.blocks; });
    });
    ASSERT_TRUE(fx::start(r));
    fx::step(2);
    std::vector<double> got;
    with<objBetterBlockExpandBlock>([&](objBetterBlockExpandBlock& b) { got.push_back(b.range); });
    EXPECT_EQ(got, c.ranges) << "blocks " << c.blocks;
    EXPECT_FALSE(instance_exists<objBetterBlockExpandCtrl>());
  }
}

}  // namespace
