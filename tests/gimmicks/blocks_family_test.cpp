// The scripted block and platform against the Kid, in both gravities: standing,
// carrying, pushing, crushing and the controller's pass order, one step at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/blocks.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

// A scripted block and a scripted platform that move by a set speed in their step.
class objFamBlock : public objBetterBlock {
  QLMR_OBJECT(objFamBlock, objBetterBlock, 94010)
 public:
  double dx = 0, dy = 0;
  void ev_step() override {
    x += dx;
    y += dy;
  }
};
QLMR_REGISTER(objFamBlock, d.sprite = sprBlockMask; d.visible = false;);

class objFamPlatform : public objBetterMovingPlatform {
  QLMR_OBJECT(objFamPlatform, objBetterMovingPlatform, 94011)
 public:
  double dx = 0, dy = 0;
  void ev_step() override {
    x += dx;
    y += dy;
  }
};
QLMR_REGISTER(objFamPlatform, d.sprite = sprMovingPlatform;);

struct Mover {
  Instance* inst = nullptr;
  void set(double dx, double dy) {
    if (auto* b = dynamic_cast<objFamBlock*>(inst)) b->dx = dx, b->dy = dy;
    if (auto* p = dynamic_cast<objFamPlatform*>(inst)) p->dx = dx, p->dy = dy;
  }
};

class BlocksFamily : public fx::EngineTest {
 protected:
  // Starts a room with whatever `setup` places, in gravity `g`, and the controller.
  void begin(double g, const std::function<void(RoomDef&)>& setup) {
    fx::reset();
    global = Globals{};
    global.grav = g;
    int r = fx::room("rFam", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
    if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  }
  objPlayer* spawn(double x, double y) { return instance_create<objPlayer>(x, y); }
  static bool alive() { return instance_exists<objPlayer>(); }
  // The Kid's y that stands him on `m`'s standing side in gravity g.
  static double stand_y(const Instance& m, double g) { return g == 1 ? m.bbox_top() - 9 : m.bbox_bottom() + 9; }
};

// Every moving kind carries a standing Kid with its motion, whole or fractional,
// in both gravities (dy is given in the direction of gravity).
TEST_F(BlocksFamily, CarriersHoldAStandingKidInBothGravities) {
  struct Case {
    bool platform;
    double dx, dy;
  } cases[] = {
      {false, 0, -2},   {false, 0, 4},   {false, 3, 0},      {false, -1.5, 0}, {false, 0.75, -0.75},
      {false, 0, 2.5},  {false, -2.25, 1.5}, {true, 0, -3}, {true, 0, 4},     {true, 2.5, 0},
      {true, -0.5, -1.25}, {true, 1.75, 2.5},
  };
  for (double g : {1.0, -1.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "grav " << g << (c.platform ? " platform" : " block") << " dx " << c.dx
                                        << " dy " << c.dy);
      begin(g, [&](RoomDef& d) {
        if (c.platform)
          d.place<objFamPlatform>(320, 320);
        else
          d.place<objFamBlock>(320, 320);
      });
      Mover m{c.platform ? static_cast<Instance*>(first<objFamPlatform>()) : first<objFamBlock>()};
      ASSERT_TRUE(m.inst);
      objPlayer* k = spawn(336, stand_y(*m.inst, g));
      fx::step(2);
      ASSERT_TRUE(alive());
      ASSERT_EQ(k->riding, m.inst->id);
      m.set(c.dx, c.dy * g);
      double kx0 = k->x, mx0 = m.inst->x;
      for (int s = 1; s <= 8; ++s) {
        fx::step(1);
        ASSERT_TRUE(alive()) << "step " << s;
        EXPECT_EQ(k->riding, m.inst->id) << "step " << s;
        EXPECT_NEAR(k->y, stand_y(*m.inst, g), 1e-9) << "step " << s;
        EXPECT_NEAR(k->x - kx0, m.inst->x - mx0, 1e-9) << "step " << s;
        EXPECT_EQ(k->djump, 1);
        EXPECT_EQ(k->onPlatform, 1);
      }
    }
  }
}

// A block moving sideways into a standing Kid pushes him flush ahead of it; with a
// wall behind him he is crushed. Mirrored under flipped gravity (he stands on a ceiling).
TEST_F(BlocksFamily, SidewaysBlockPushesOrCrushes) {
  struct Case {
    double speed;  // the block's x speed (negative: it comes from his right)
    bool wall;     // a solid flush on his far side
  } cases[] = {{-2, false}, {-0.5, false}, {-3.25, false}, {2, false}, {1.75, false}, {-2, true}, {3, true}};
  for (double g : {1.0, -1.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "grav " << g << " speed " << c.speed << " wall " << c.wall);
      const double ground = g == 1 ? 384 : 192;  // floor top, or ceiling top
      const double kid_y = g == 1 ? ground - 9 : ground + 31 + 9;
      const double block_y = g == 1 ? ground - 32 : ground + 32;
      const double kid_x = 400;
      begin(g, [&](RoomDef& d) {
        for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, ground);
        d.place<objFamBlock>(c.speed < 0 ? kid_x + 6 + 20 : kid_x - 6 - 20 - 31, block_y);
        if (c.wall) d.place<objBlock>(c.speed < 0 ? kid_x - 6 - 31 : kid_x + 6, block_y);
      });
      auto* b = first<objFamBlock>();
      objPlayer* k = spawn(kid_x, kid_y);
      fx::step(1);
      b->dx = c.speed;
      bool touched = false;
      for (int s = 1; s <= 60 && alive(); ++s) {
        fx::step(1);
        if (!alive()) break;
        double flush = c.speed < 0 ? b->bbox_left() - 6 : b->bbox_right() + 6;
        if (std::fabs(k->x - kid_x) > 1e-9) {
          touched = true;
          EXPECT_NEAR(k->x, flush, 1e-9) << "step " << s;
          EXPECT_NEAR(k->y, kid_y, 0.4 + 1e-9) << "step " << s;  // resting within his gravity of the ground
        }
      }
      if (c.wall)
        EXPECT_FALSE(alive());
      else {
        EXPECT_TRUE(alive());
        EXPECT_TRUE(touched);
      }
    }
  }
}

// The vertical push: falling onto the standing side stops him there; a block that
// meets his head sets him flush against it and drives him away at least as fast.
TEST_F(BlocksFamily, VerticalPushOntoTheTopAndAgainstTheHead) {
  struct Case {
    double kid_v;    // the Kid's vspeed before the step, in the direction of gravity
    double block_v;  // the block's speed, in the direction of gravity
    bool head;       // the block meets his head (else he lands on it)
    double out_v[2];  // his vspeed after the step against gravity, for grav 1 and -1
  } cases[] = {
      {9, 0, false, {0, 0}},
      {6.5, 0, false, {0, 0}},
      {-2, 3, true, {3, 3}},  // rising into a block that comes down faster
      // A half-pixel position covers the pixels from its floor, so a 1.5 move
      // shifts the bottom edge by 1 going down and the top edge by 2 going up.
      {-2, 1.5, true, {1, 2}},
      {-2, 0.5, true, {0, 1}},
  };
  for (double g : {1.0, -1.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "grav " << g << " kid_v " << c.kid_v << " block_v " << c.block_v);
      begin(g, [&](RoomDef& d) { d.place<objFamBlock>(320, 288); });
      auto* b = first<objFamBlock>();
      // Start 3 pixels away from contact on the side being tested.
      double kid_y;
      if (!c.head)
        kid_y = g == 1 ? b->bbox_top() - 9 - c.kid_v + 1 : b->bbox_bottom() + 9 - c.kid_v * g + 1 * g;
      else
        kid_y = g == 1 ? b->bbox_bottom() + 13 + 1 : b->bbox_top() - 13 - 1;
      objPlayer* k = spawn(336, kid_y);
      k->vspeed = c.kid_v * g;
      b->dy = c.block_v * g;
      fx::step(1);
      ASSERT_TRUE(alive());
      if (!c.head) {
        EXPECT_NEAR(k->y, stand_y(*b, g), 1e-9);
        EXPECT_NEAR(k->vspeed, 0, 1e-9);
        EXPECT_EQ(k->riding, b->id);
        EXPECT_EQ(k->djump, 1);
        EXPECT_EQ(k->onPlatform, 1);
      } else {
        EXPECT_NEAR(k->y, g == 1 ? b->bbox_bottom() + 13 : b->bbox_top() - 13, 1e-9);
        EXPECT_NEAR(k->vspeed * g, c.out_v[g == 1 ? 0 : 1], 1e-9);
        EXPECT_EQ(k->riding, noone);
      }
    }
  }
}

// A rising block lifts him into a ceiling: the push sets him on the block without
// looking at the ceiling, and the crush test kills him there.
TEST_F(BlocksFamily, RisingBlockCrushesAgainstACeiling) {
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "grav " << g);
    begin(g, [&](RoomDef& d) {
      d.place<objFamBlock>(320, 288);
      d.place<objBlock>(320, g == 1 ? 288 - 32 - 21 - 5 : 288 + 32 + 21 + 5);  // 5 free pixels
    });
    auto* b = first<objFamBlock>();
    objPlayer* k = spawn(336, stand_y(*b, g));
    fx::step(1);
    b->dy = -2 * g;
    int died = -1;
    for (int s = 1; s <= 10 && died < 0; ++s) {
      fx::step(1);
      if (!alive()) died = s;
    }
    EXPECT_EQ(died, 3);  // 2, 4 pixels free; the third step rises into the ceiling
    (void)k;
  }
}

// Two blocks under him moving apart: the first in instance order carries him, and
// both count as carrying. With carry off only the vertical motion is passed on.
TEST_F(BlocksFamily, FirstCarrierWinsAndCarryOffKeepsHimInPlaceSideways) {
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "grav " << g);
    begin(g, [&](RoomDef& d) {
      d.place<objFamBlock>(304, 320);
      d.place<objFamBlock>(336, 320);
    });
    auto bs = instances_of(objFamBlock::kIndex);
    auto* a = static_cast<objFamBlock*>(bs[0]);
    auto* b = static_cast<objFamBlock*>(bs[1]);
    objPlayer* k = spawn(336, stand_y(*a, g));
    fx::step(1);
    a->dx = -1;
    b->dx = 1;
    fx::step(1);
    EXPECT_NEAR(k->x, 335, 1e-9);
    EXPECT_EQ(k->riding, a->id);
    EXPECT_EQ(a->wasCarrying, 1);
    EXPECT_EQ(b->wasCarrying, 1);
  }
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "carry 0, grav " << g);
    begin(g, [&](RoomDef& d) { d.place<objFamBlock>(320, 320, [](objFamBlock& f) { f.carry = 0; }); });
    auto* b = first<objFamBlock>();
    objPlayer* k = spawn(336, stand_y(*b, g));
    fx::step(1);
    b->dx = 2;
    b->dy = -1.5 * g;
    for (int s = 0; s < 4; ++s) {
      fx::step(1);
      EXPECT_NEAR(k->x, 336, 1e-9);
      EXPECT_NEAR(k->y, stand_y(*b, g), 1e-9);
    }
  }
}

// Horizontal carry stops at solids: the block's last step is fractional, the
// platform's steps are whole pixels and look up to one pixel beyond.
TEST_F(BlocksFamily, CarryStopsShortOfWalls) {
  struct Case {
    bool platform;
    double speed;
    double free_px;  // free pixels between his right side and a wall; -1 none
    double moved;
  } cases[] = {
      {false, 3, 1, 1}, {false, 2.5, 2, 2.5}, {false, 2.5, 1, 1}, {false, 3, 0, 0},
      {true, 2.5, 2, 2},  {true, 2.5, 3, 2.5}, {true, 2.5, -1, 2.5}, {true, 3, 1, 1},
  };
  for (double g : {1.0, -1.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "grav " << g << (c.platform ? " platform" : " block") << " speed "
                                        << c.speed << " free " << c.free_px);
      const double ky = g == 1 ? 320 - 9 : 320 + (c.platform ? 15 : 31) + 9;
      begin(g, [&](RoomDef& d) {
        if (c.platform)
          d.place<objFamPlatform>(320, 320);
        else
          d.place<objFamBlock>(320, 320);
        if (c.free_px >= 0) d.place<objBlock>(336 + 6 + c.free_px, g == 1 ? ky - 24 : ky - 7);
      });
      Mover m{c.platform ? static_cast<Instance*>(first<objFamPlatform>()) : first<objFamBlock>()};
      objPlayer* k = spawn(336, ky);
      fx::step(1);
      m.set(c.speed, 0);
      fx::step(1);
      ASSERT_TRUE(alive());
      EXPECT_NEAR(k->x - 336, c.moved, 1e-9);
    }
  }
}

// Jump-through filter: a Kid coming from below is not caught; under normal gravity
// 0.4 pixel of sinking (his gravity) still counts, under flipped gravity it does not.
TEST_F(BlocksFamily, PlatformJumpThroughFilter) {
  struct Case {
    double g;
    double off;  // start-of-step position relative to exact standing, towards the platform
    bool claimed;
  } cases[] = {{1, 0, true}, {1, 0.3, true}, {1, 0.4, true}, {1, 0.5, false}, {1, -1, true},
               {-1, 0, true}, {-1, 0.3, false}, {-1, -1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "grav " << c.g << " off " << c.off);
    begin(c.g, [](RoomDef& d) { d.place<objFamPlatform>(320, 320); });
    auto* p = first<objFamPlatform>();
    objPlayer* k = spawn(336, stand_y(*p, c.g) + c.off * c.g);
    k->xprevious = k->x;
    k->yprevious = k->y;
    k->riding = noone;
    p->ev_user(0);
    EXPECT_EQ(k->riding == p->id, c.claimed);
  }
}

// A Kid jumping up through a platform is not caught on the way up and lands on it
// on the way down; a Kid jumping off a block is not pulled back.
TEST_F(BlocksFamily, JumpingThroughAndOff) {
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "grav " << g);
    begin(g, [](RoomDef& d) { d.place<objFamPlatform>(320, 300); });
    auto* p = first<objFamPlatform>();
    objPlayer* k = spawn(336, g == 1 ? 340 : 300 - 24);
    k->vspeed = -8 * g;
    bool passed = false, landed = false;
    for (int s = 0; s < 60 && !landed; ++s) {
      fx::step(1);
      ASSERT_TRUE(alive());
      if (k->vspeed * g < 0) {
        EXPECT_NE(k->riding, p->id) << "caught on the way up at step " << s;
      }
      if ((g == 1 && k->y < 291) || (g == -1 && k->y > 324)) passed = true;
      landed = k->riding == p->id;
    }
    EXPECT_TRUE(passed);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(k->y, stand_y(*p, g), 1e-9);
  }
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "jump off, grav " << g);
    begin(g, [](RoomDef& d) { d.place<objFamBlock>(320, 320); });
    auto* b = first<objFamBlock>();
    objPlayer* k = spawn(336, stand_y(*b, g));
    fx::step(1);
    keyboard_key_press(global.jumpButton[0]);
    fx::step(1);
    keyboard_key_release(global.jumpButton[0]);
    EXPECT_NEAR((stand_y(*b, g) - k->y) * g, 8.5 - 0.4, 1e-9);
    EXPECT_EQ(k->riding, noone);
  }
}

// A platform descending past a solid under part of the Kid sets him down on it;
// a platform rising under a ceiling stops him flush under it and he falls through.
TEST_F(BlocksFamily, PlatformSetsDownOnSolidsAndStopsAtCeilings) {
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "set down, grav " << g);
    // The solid's standing side lies 2 pixels beyond the platform's.
    begin(g, [&](RoomDef& d) {
      d.place<objFamPlatform>(320, 320);
      d.place<objBlock>(340, g == 1 ? 322 : 320 + 15 - 2 - 31);
    });
    auto* p = first<objFamPlatform>();
    Instance* solid = instances_of(objBlock::kIndex)[0];  // plain solids come first
    ASSERT_TRUE(solid != p);
    objPlayer* k = spawn(336, stand_y(*p, g));
    fx::step(1);
    p->dx = 2;
    p->dy = 4 * g;
    fx::step(1);
    ASSERT_TRUE(alive());
    EXPECT_EQ(k->riding, solid->id);
    EXPECT_EQ(k->onPlatform, 0);
    EXPECT_NEAR(k->y, stand_y(*solid, g), 1e-9);
    EXPECT_NEAR(k->x, 336, 1e-9);
  }
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "ceiling, grav " << g);
    begin(g, [&](RoomDef& d) {
      d.place<objFamPlatform>(320, 320);
      d.place<objBlock>(320, g == 1 ? 320 - 9 - 12 - 7 - 32 : 320 + 15 + 9 + 12 + 8);  // 7 free pixels
    });
    auto* p = first<objFamPlatform>();
    Instance* ceil = instances_of(objBlock::kIndex)[0];
    objPlayer* k = spawn(336, stand_y(*p, g));
    fx::step(1);
    p->dy = -3 * g;
    const double flush = g == 1 ? ceil->bbox_bottom() + 13 : ceil->bbox_top() - 13;
    bool stopped = false, through = false;
    for (int s = 0; s < 40; ++s) {
      fx::step(1);
      ASSERT_TRUE(alive()) << "step " << s;
      EXPECT_GE((k->y - flush) * g, -1e-9) << "inside the ceiling at step " << s;
      if (std::fabs(k->y - flush) < 1e-9 && k->riding == p->id) {
        stopped = true;
        EXPECT_NEAR(k->vspeed, 0, 1e-9);
      }
      if (stopped && (k->y - stand_y(*p, g)) * g > 1) through = true;
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(through);
  }
}

// Pass order: a scripted platform in pass 5 takes the Kid over from a scripted
// block that claimed him in pass 3, and carries him with its own motion.
TEST_F(BlocksFamily, PlatformTakesOverFromABlock) {
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "grav " << g);
    begin(g, [&](RoomDef& d) {
      d.place<objFamBlock>(300, 320);
      d.place<objFamPlatform>(336, g == 1 ? 320 : 320 + 16);  // standing sides level
    });
    auto* b = first<objFamBlock>();
    auto* p = first<objFamPlatform>();
    ASSERT_NEAR(stand_y(*b, g), stand_y(*p, g), 1e-9);
    objPlayer* k = spawn(334, stand_y(*b, g));  // covers 329..339: over both
    fx::step(1);
    b->dx = -1;
    p->dx = 2;
    fx::step(1);
    EXPECT_EQ(k->riding, p->id);
    EXPECT_EQ(b->wasCarrying, 1);
    EXPECT_NEAR(k->x, 335, 1e-9);  // -1 from the block, then +2 from the platform
  }
}

// Controller bookkeeping: the Kid's push values are reset only when a scripted
// member exists; without a Kid every member forgets that it was carrying.
TEST_F(BlocksFamily, ControllerBookkeeping) {
  for (bool scripted : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "scripted member " << scripted);
    begin(1, [&](RoomDef& d) {
      for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, 384);
      if (scripted) d.place<objFamBlock>(640, 320);
    });
    objPlayer* k = spawn(100, 375);
    fx::step(1);
    k->hPush = 5;
    fx::step(1);
    EXPECT_EQ(k->hPush, scripted ? 0 : 5);
  }
  for (bool platform : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "dead Kid, platform " << platform);
    begin(1, [&](RoomDef& d) {
      if (platform)
        d.place<objFamPlatform>(320, 320);
      else
        d.place<objFamBlock>(320, 320);
    });
    Instance* m = platform ? static_cast<Instance*>(first<objFamPlatform>()) : first<objFamBlock>();
    objPlayer* k = spawn(336, 311);
    fx::step(2);
    double* was = platform ? &static_cast<objFamPlatform*>(m)->wasCarrying : &static_cast<objFamBlock*>(m)->wasCarrying;
    EXPECT_EQ(*was, 1);
    k->instance_destroy();
    fx::step(1);
    EXPECT_EQ(*was, 0);
  }
}

}  // namespace
