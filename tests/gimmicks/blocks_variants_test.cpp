// The hammer brother against bullets and the Kid, and the scaling block's first
// scale and its push, in tiny rooms stepped one step at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

class BlocksVariants : public fx::EngineTest {
 protected:
  void begin(double g, const std::function<void(RoomDef&)>& setup) {
    fx::reset();
    global = Globals{};
    global.grav = g;
    int r = fx::room("rVariants", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
    if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  }
  // A still bullet in the middle of the brother's box, met in the next collision phase.
  static void shoot(Instance& bro) {
    auto* b = instance_create<objBullet>((bro.bbox_left() + bro.bbox_right()) / 2.0,
                                         (bro.bbox_top() + bro.bbox_bottom()) / 2.0);
    b->hspeed = 0;
    b->vspeed = 0;
  }
};

// Each hit protects the brother for 23 steps: a bullet 22 steps after a hit is
// spent without effect, one 23 steps after counts; the fifth counted hit kills.
TEST_F(BlocksVariants, HammerBroTakesFiveHitsWithProtection) {
  struct Case {
    int gap;       // steps between bullets
    int bullets;
    double hp;     // left afterwards
  } cases[] = {{23, 4, 1}, {23, 5, 0}, {22, 5, 2}, {22, 9, 0}, {1, 20, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gap " << c.gap << " bullets " << c.bullets);
    begin(1, [](RoomDef& d) { d.place<objBetterBlockHammerBro>(400, 300); });
    auto* bro = first<objBetterBlockHammerBro>();
    fx::step(1);
    for (int n = 0; n < c.bullets; ++n) {
      if (n > 0) fx::step(c.gap - 1);
      shoot(*bro);
      fx::step(1);
      EXPECT_FALSE(instance_exists<objBullet>()) << "bullet " << n;  // spent, hit or not
    }
    EXPECT_EQ(bro->hp, c.hp);
    EXPECT_EQ(bro->image_yscale, c.hp > 0 ? 1 : -1);
  }
}

// Landing on the brother's head kills it and bounces the Kid at -6 with his double
// jump back; a touch from the side, or any touch under flipped gravity, kills the Kid.
TEST_F(BlocksVariants, HammerBroStompAndTouch) {
  struct Case {
    const char* name;
    double g;
    double dx, dy;  // the Kid's place from the brother's feet
    bool kid_dies;
  } cases[] = {
      {"stomp", 1, 0, -50, false},
      {"side", 1, -30, -10, true},
      {"flipped from above", -1, 0, -50, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin(c.g, [](RoomDef& d) { d.place<objBetterBlockHammerBro>(400, 300); });
    auto* bro = first<objBetterBlockHammerBro>();
    fx::step(1);
    auto* k = instance_create<objPlayer>(bro->x + c.dx, bro->y + c.dy);
    k->djump = 0;
    k->vspeed = 0;
    fx::step(1);
    EXPECT_EQ(instance_exists<objPlayer>(), !c.kid_dies);
    if (!c.kid_dies) {
      EXPECT_EQ(bro->hp, 0);
      EXPECT_EQ(bro->image_yscale, -1);
      EXPECT_EQ(k->vspeed, -6);
      EXPECT_EQ(k->djump, 1);
      fx::step(40);  // the first throw was due 10 steps after creation
      EXPECT_FALSE(instance_exists<objBetterBlockHammer>());
    } else {
      // Before a game is started a death restarts the room: a fresh, whole brother.
      auto* again = first<objBetterBlockHammerBro>();
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(again->hp, 5);
    }
  }
}

// The first step sets the scale to 2.0: one 32-pixel cell covers 64 by 64.
TEST_F(BlocksVariants, ScalingBlockFirstScale) {
  begin(1, [](RoomDef& d) { d.place<objBetterBlockScalingBlock>(400, 200); });
  auto* b = first<objBetterBlockScalingBlock>();
  fx::step(1);
  EXPECT_NEAR(b->image_xscale, 2.0, 1e-9);
  EXPECT_NEAR(b->image_yscale, 2.0, 1e-9);
  EXPECT_EQ(b->bbox_right() - b->bbox_left() + 1, 64);
  EXPECT_EQ(b->bbox_bottom() - b->bbox_top() + 1, 64);
}

// From its smallest the growing block pushes a Kid beside it outward on his own
// side, keeping him clear of it and alive.
TEST_F(BlocksVariants, ScalingBlockPushesTheKidAway) {
  for (double side : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "side " << side);
    begin(1, [](RoomDef& d) {
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      d.place<objBetterBlockScalingBlock>(400, 372);
    });
    auto* b = first<objBetterBlockScalingBlock>();
    fx::step(81);  // the phase reaches three quarters of the cycle: scale 0.5
    ASSERT_NEAR(b->image_xscale, 0.5, 1e-6);
    auto* k = instance_create<objPlayer>(400, 375);
    k->x = side > 0 ? b->bbox_right() + 1 + (400 - k->bbox_left()) : b->bbox_left() - 1 - (k->bbox_right() - 400);
    double start = k->x;
    for (int s = 0; s < 58; ++s) {
      fx::step(1);
      ASSERT_TRUE(instance_exists<objPlayer>()) << "step " << s;
      if (side > 0)
        EXPECT_GT(k->bbox_left(), b->bbox_right()) << "step " << s;
      else
        EXPECT_LT(k->bbox_right(), b->bbox_left()) << "step " << s;
    }
    EXPECT_GT((k->x - start) * side, 25);  // the edge moved out by 32 minus a little
  }
}

// The swing with its defaults: the first end 52 steps after creation, 110.9
// pixels right and 49.4 up; the sweep back to the other end takes 103 steps.
// With rotDir -1 the first end is the left one.
TEST_F(BlocksVariants, SwingingBlockReachesItsEndsOnTime) {
  for (double dir : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "rotDir " << dir);
    begin(1, [dir](RoomDef& d) {
      d.place<objBetterBlockHammerBrosBlock>(400, 300,
                                             [dir](objBetterBlockHammerBrosBlock& b) { b.rotDir = dir; });
    });
    auto* b = first<objBetterBlockHammerBrosBlock>();
    int steps = 0;
    while (b->rotDir == dir && steps < 200) {
      fx::step(1);
      ++steps;
    }
    EXPECT_EQ(steps, 52);
    EXPECT_NEAR(b->x - 400, dir * 110.866, 1e-3);
    EXPECT_NEAR(300 - b->y, 49.385, 1e-3);
    int sweep = 0;
    while (b->rotDir == -dir && sweep < 200) {
      fx::step(1);
      ++sweep;
    }
    EXPECT_EQ(sweep, 103);
    EXPECT_NEAR(b->x - 400, -dir * 110.866, 1e-3);
  }
}

// The blocks come one step after the controller and arm their rest a step later;
// the rest's alarm runs in the step that starts the next move, so the outer
// block opens in steps 97 to 160, closes in 255 to 318 and opens again at 413.
TEST_F(BlocksVariants, ExpandingBlocksKeepTheirCycle) {
  begin(1, [](RoomDef& d) { d.place<objBetterBlockExpandCtrl>(320, 320); });
  fx::step(1);
  objBetterBlockExpandBlock* outer = nullptr;
  with<objBetterBlockExpandBlock>([&](objBetterBlockExpandBlock& e) {
    if (e.range == 64) outer = &e;
  });
  ASSERT_TRUE(outer);
  struct At {
    int step;
    double x;
  };
  const At ats[] = {{96, 320},  {97, 321},  {159, 383}, {160, 384}, {254, 384},
                    {255, 383}, {317, 321}, {318, 320}, {412, 320}, {413, 321}};
  int now = 1;
  for (const At& a : ats) {
    fx::step(a.step - now);
    now = a.step;
    EXPECT_NEAR(outer->x, a.x, 1e-9) << "step " << a.step;
  }
}

}  // namespace
