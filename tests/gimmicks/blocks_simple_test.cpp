// The template solids, classic and balance platforms, the push block, the wheel
// and the still water, in tiny rooms stepped one step at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

class BlocksSimple : public fx::EngineTest {
 protected:
  void begin(double g, const std::function<void(RoomDef&)>& setup) {
    fx::reset();
    global = Globals{};
    global.grav = g;
    int r = fx::room("rSimple", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);
    });
    ASSERT_TRUE(fx::start(r));
    if (!instance_exists<objBetterBlockCtrl>()) instance_create<objBetterBlockCtrl>(0, 0);
  }
  static void floor(RoomDef& d, double y) {
    for (int i = 0; i < 25; ++i) d.place<objBlock>(i * 32, y);
  }
  static bool in_solid(Instance& i) { return !place_free(i, i.x, i.y); }
};

// Classic platforms turn back the step before they would enter a solid, on both axes.
TEST_F(BlocksSimple, ClassicPlatformsBounceWithoutEnteringSolids) {
  struct Case {
    double h, v;
  } cases[] = {{5, 0}, {-3, 0}, {0, 2}, {0, -3}, {3, 1.5}, {2.5, -2.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "h " << c.h << " v " << c.v);
    begin(1, [&](RoomDef& d) {
      for (int i = 0; i < 8; ++i) {
        d.place<objBlock>(192, 192 + i * 32);  // walls
        d.place<objBlock>(416, 192 + i * 32);
        d.place<objBlock>(192 + i * 32, 160);  // ceiling and floor
        d.place<objBlock>(192 + i * 32, 448);
      }
      d.place<objMovingPlatform>(300, 300, [&](objMovingPlatform& p) {
        p.hspeed = c.h;
        p.vspeed = c.v;
      });
    });
    auto* p = first<objMovingPlatform>();
    double lo_x = p->x, hi_x = p->x, lo_y = p->y, hi_y = p->y;
    for (int s = 0; s < 200; ++s) {
      fx::step(1);
      ASSERT_FALSE(in_solid(*p)) << "step " << s;
      lo_x = std::min(lo_x, p->x), hi_x = std::max(hi_x, p->x);
      lo_y = std::min(lo_y, p->y), hi_y = std::max(hi_y, p->y);
      EXPECT_GE(p->vspeed, 0);
      EXPECT_LE(p->yspeed, 0);
    }
    // Moving on one axis it reaches (within one step) both walls of that axis.
    if (c.h != 0 && c.v == 0) {
      EXPECT_LE(lo_x - 224, std::fabs(c.h));
      EXPECT_LE(416 - (hi_x + 32), std::fabs(c.h));
    }
    if (c.v != 0 && c.h == 0) {
      EXPECT_LE(lo_y - 192, std::fabs(c.v));
      EXPECT_LE(448 - (hi_y + 16), std::fabs(c.v));
    }
  }
}

// A classic platform carries the Kid standing on its standing side (the underside
// under flipped gravity) by exactly its own motion, and not the Kid on the other side.
TEST_F(BlocksSimple, ClassicPlatformCarriesOnTheStandingSideOnly) {
  struct Case {
    double h, v;
  } cases[] = {{2, 0}, {-1.5, 0}, {0, -1}, {0, 2}, {1, -2}};
  for (double g : {1.0, -1.0}) {
    for (bool standing_side : {true, false}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grav " << g << " standing side " << standing_side << " h " << c.h
                                          << " v " << c.v);
        begin(g, [&](RoomDef& d) {
          d.place<objMovingPlatformNoBounce>(320, 320, [&](objMovingPlatformNoBounce& p) {
            p.hspeed = c.h;
            p.vspeed = c.v * g;
          });
        });
        auto* p = first<objMovingPlatformNoBounce>();
        bool top = (g == 1) == standing_side;
        auto* k = instance_create<objPlayer>(336, standing_side ? (top ? 320 - 9 : 320 + 16 + 9) : (top ? 320 - 13 : 320 + 16 + 13));
        // Hold the Kid still on the other side: no gravity of his own.
        fx::step(2);
        if (!standing_side) {
          k->gravity = 0;
          k->vspeed = 0;
          // He has fallen away meanwhile: put him back flush against the platform, so a
          // carry on the wrong side would find him.
          if (top)
            k->y += (p->bbox_top() - 1) - k->bbox_bottom();
          else
            k->y += (p->bbox_bottom() + 1) - k->bbox_top();
          ASSERT_FALSE(place_meeting(*k, k->x, k->y, p->id));
          ASSERT_TRUE(place_meeting(*k, k->x, k->y + (top ? 1 : -1), p->id));
        }
        double kx = k->x, ky = k->y, px = p->x, py = p->y;
        fx::step(1);
        if (standing_side) {
          EXPECT_NEAR(k->x - kx, p->x - px, 1e-9);
          EXPECT_NEAR(k->y - ky, p->y - py, 0.4 + 1e-9);  // plus or minus his own gravity
        } else {
          EXPECT_NEAR(k->x, kx, 1e-9);
        }
      }
    }
  }
}

// Carried sideways into a wall, the Kid stays against it while the platform goes on.
TEST_F(BlocksSimple, ClassicPlatformSlidesOnUnderAKidAtAWall) {
  begin(1, [](RoomDef& d) {
    d.place<objMovingPlatformNoBounce>(320, 320, [](objMovingPlatformNoBounce& p) { p.hspeed = 2; });
    d.place<objBlock>(346, 280);  // 4 free pixels right of the Kid, above the platform
  });
  auto* p = first<objMovingPlatformNoBounce>();
  auto* k = instance_create<objPlayer>(336, 311);
  fx::step(1);
  for (int s = 0; s < 6; ++s) fx::step(1);
  EXPECT_NEAR(k->x, 340, 1e-9);  // flush: right pixel 345
  EXPECT_GT(p->x, 330);
}

// The rising block starts when the Kid stands on it and not when he touches its side.
TEST_F(BlocksSimple, RiseAndFallBlocksStartUnderTheKidOnly) {
  struct Case {
    bool rise, on_top;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rise " << c.rise << " on top " << c.on_top);
    begin(1, [&](RoomDef& d) {
      floor(d, 384);
      if (c.rise)
        d.place<objBlockRise>(320, 320);
      else
        d.place<objBlockFall>(320, 320);
    });
    Instance* b = first<objMovingPlatform>();
    // On top of it, or on the floor touching its left side.
    auto* k = instance_create<objPlayer>(c.on_top ? 336 : 314, c.on_top ? 311 : 375);
    fx::step(5);
    auto& mp = static_cast<objMovingPlatform&>(*b);
    if (!c.on_top) {
      EXPECT_NEAR(b->y, 320, 1e-9);
      continue;
    }
    if (c.rise) {
      EXPECT_EQ(mp.yspeed, -2);
      EXPECT_LT(b->y, 320);
    } else {
      EXPECT_EQ(mp.vspeed, 2);
      EXPECT_GT(b->y, 320);
    }
    EXPECT_NEAR(k->y, b->y - 9, 0.4 + 1e-9);
  }
}

// Push block: the Kid running into it with the key held moves it 2 pixels a step,
// up to a wall or another push block and never into them; off a ledge it falls
// and lands flush; with the key let go it stays.
TEST_F(BlocksSimple, PushBlock) {
  struct Case {
    const char* name;
    bool hold;
    double wall_x;   // a wall on the floor at this x; 0 none
    bool second;     // a second push block at wall_x instead of a wall
    bool ledge;      // the floor ends at x = 384, a lower one from there
    double end_x;    // block's x after the run
    double end_y;
    int held = 31;   // steps with the key held
  } cases[] = {
      {"free", true, 0, false, false, 320 + 2 * 31, 352},
      {"released", false, 0, false, false, 320, 352},
      {"wall", true, 374, false, false, 374 - 32, 352},
      {"second block", true, 374, true, false, 374 - 32, 352},
      // 31 pushed steps leave it at 382, still on two pixels of ground: one more is needed.
      {"ledge short", true, 0, false, true, 320 + 2 * 31, 352},
      {"ledge", true, 0, false, true, 384, 384, 32},
      {"ledge held on", true, 0, false, true, 384, 384, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    begin(1, [&](RoomDef& d) {
      for (int i = 0; i < 25; ++i)
        if (!c.ledge || i * 32 < 384) d.place<objBlock>(i * 32, 384);
      if (c.ledge)
        for (int i = 0; i < 12; ++i) d.place<objBlock>(384 + i * 32, 416);
      d.place<objPushBlock>(320, 352);
      if (c.wall_x > 0) {
        if (c.second)
          d.place<objPushBlock>(c.wall_x, 352);
        else
          d.place<objBlock>(c.wall_x, 352);
      }
    });
    auto* pb = first<objPushBlock>();
    auto* k = instance_create<objPlayer>(314, 375);  // flush against its left side
    if (c.hold) keyboard_key_press(global.rightButton[0]);
    fx::step(1);
    double prev = pb->x;
    for (int s = 0; s < c.held - 1; ++s) {
      fx::step(1);
      ASSERT_FALSE(in_solid(*pb)) << "step " << s;
      double dx = pb->x - prev;
      prev = pb->x;
      EXPECT_TRUE(dx == 0 || dx == 2 || c.ledge) << "step " << s << " dx " << dx;
    }
    if (c.hold) keyboard_key_release(global.rightButton[0]);
    for (int s = 0; s < 30; ++s) fx::step(1);
    EXPECT_NEAR(pb->x, c.end_x, 1e-9);
    EXPECT_EQ(pb->bbox_top(), c.end_y);  // flush on the ground, maybe a fraction of a pixel in
    EXPECT_TRUE(instance_exists<objPlayer>());
    (void)k;
  }
}

// A falling push block speeds up by its gravity up to 9 and lands flush; with its
// gravity negated it falls upwards onto a ceiling. Once landed, or placed resting,
// it stays exactly where it is with `v` back at 0 every step: its fall of 0.2 a
// step meets the ground at once.
TEST_F(BlocksSimple, PushBlockFallsAndLandsFlush) {
  for (double sgn : {1.0, -1.0}) {
    for (bool resting : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "grav sign " << sgn << (resting ? " placed resting" : " falling"));
      const double rest_y = sgn > 0 ? 576 - 32 : 32;
      begin(1, [&](RoomDef& d) {
        floor(d, 576);
        floor(d, 0);
        d.place<objPushBlock>(320, resting ? rest_y : 300, [sgn](objPushBlock& p) { p.grav *= sgn; });
      });
      auto* pb = first<objPushBlock>();
      double last_v = 0;
      for (int s = 0; s < 80; ++s) {
        fx::step(1);
        ASSERT_FALSE(in_solid(*pb));
        if (pb->v != 0) {
          EXPECT_NEAR(std::fabs(pb->v), std::min(9.0, std::fabs(last_v) + 0.2), 1e-9);
        }
        last_v = pb->v;
      }
      EXPECT_EQ(pb->bbox_top(), rest_y);
      const double landed_y = pb->y;
      if (resting) {
        EXPECT_EQ(landed_y, rest_y);
      }
      for (int s = 0; s < 10; ++s) {
        fx::step(1);
        ASSERT_EQ(pb->y, landed_y) << "step " << s;
        ASSERT_EQ(pb->v, 0) << "step " << s;
      }
    }
  }
}

// Balance pans: the Kid's pan goes down 2 a step with him, its partner up 2;
// at a floor the pan closes the last gap once and both stop. Flipped gravity mirrors it.
TEST_F(BlocksSimple, BalancePlatforms) {
  for (double g : {1.0, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "grav " << g);
    // A floor 7 pixels beyond the Kid's pan in the direction of gravity.
    begin(g, [&](RoomDef& d) {
      d.place<objBalancePlatform>(200, 300, [](objBalancePlatform& p) { p.pid = 3; });
      d.place<objBalancePlatform>(400, 300, [](objBalancePlatform& p) { p.pid = 3; });
      d.place<objBalancePlatform>(600, 300, [](objBalancePlatform& p) { p.pid = 4; });  // unpaired
      d.place<objBlock>(200, g == 1 ? 300 + 16 + 7 : 300 - 7 - 32);
    });
    auto pans = instances_of(objBalancePlatform::kIndex);
    ASSERT_EQ(pans.size(), 3u);
    Instance *a = pans[0], *b = pans[1], *lone = pans[2];
    auto* k = instance_create<objPlayer>(216, g == 1 ? 300 - 9 : 300 + 15 + 9);
    fx::step(12);
    // 7 free pixels: three moves of 2, then the pan closes the last pixel alone.
    EXPECT_NEAR(a->y, 300 + 7 * g, 1e-9);
    EXPECT_NEAR(b->y, 300 - 6 * g, 1e-9);
    double ay = a->y, by = b->y;
    fx::step(5);
    EXPECT_NEAR(a->y, ay, 1e-9);
    EXPECT_NEAR(b->y, by, 1e-9);
    EXPECT_NEAR(k->y, g == 1 ? a->bbox_top() - 9 : a->bbox_bottom() + 9, 0.4 + 1e-9);
    // The unpaired pan never moves, even under the Kid.
    k->x = 616;
    k->y = g == 1 ? 300 - 9 : 300 + 15 + 9;
    fx::step(5);
    EXPECT_NEAR(lone->y, 300, 1e-9);
  }
}

// The wheel turns under the Kid on its left-level platform, 0.1 degrees per step
// per step at first; on the top platform the push is nil and it stays at rest.
// Flipped gravity reverses the push of a Kid hanging under a level platform.
TEST_F(BlocksSimple, WheelTurnsUnderTheKid) {
  struct Case {
    int spoke;  // 1 top, 2 left, 3 bottom, 4 right (angle 0)
    double g;
    double first_spd;
  } cases[] = {{2, 1, 0.1},   {4, 1, -0.1}, {1, 1, 0},  {3, 1, 0},
               {2, -1, -0.1}, {4, -1, 0.1}, {3, -1, 0}, {1, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "spoke " << c.spoke << " grav " << c.g);
    begin(c.g, [](RoomDef& d) {
      d.place<objBetterBlockWheelCtrl>(400, 300, [](objBetterBlockWheelCtrl& w) { w.move = 0; });
    });
    auto* w = first<objBetterBlockWheelCtrl>();
    // The Kid exists while the wheel is built, as in a real room: the platforms'
    // recorded boxes (taken at the hub when they are made) are renewed by the
    // carry pass of that step only when he is there.
    auto* k = instance_create<objPlayer>(40, 300);
    fx::step(1);  // the wheel builds its platforms
    Instance* p = find_instance(w->platform[static_cast<size_t>(c.spoke)]);
    ASSERT_TRUE(p);
    k->x = p->x + 16;
    k->y = c.g == 1 ? p->bbox_top() - 9 : p->bbox_bottom() + 9;
    k->hspeed = 0;
    k->vspeed = 0;
    fx::step(2);  // found by the carry pass, then pushes in the platform's next end step
    EXPECT_NEAR(w->rotSpd, c.first_spd, 1e-9);
    double top = 0;
    for (int s = 0; s < 200 && instance_exists<objPlayer>(); ++s) {
      fx::step(1);
      top = std::max(top, std::fabs(w->rotSpd));
      EXPECT_LE(std::fabs(w->rotSpd), 4.5 + 1e-9);
    }
    if (c.first_spd == 0) {
      EXPECT_EQ(top, 0);
    }
    (void)k;
  }
}

// Without the Kid a wheel at full speed slows by 0.032 a step and stops.
TEST_F(BlocksSimple, WheelSlowsToAStop) {
  begin(1, [](RoomDef& d) { d.place<objBetterBlockWheelCtrl>(400, 300); });
  auto* w = first<objBetterBlockWheelCtrl>();
  fx::step(1);
  w->rotSpd = 4.5;
  int steps = 0;
  double x0 = w->x;
  while (w->rotSpd != 0 && steps < 500) {
    fx::step(1);
    ++steps;
  }
  EXPECT_EQ(steps, 141);  // 4.5 / 0.032 = 140.6: 140 slowing steps, then the dead zone
  EXPECT_LT(w->x, x0);    // turning counterclockwise rolled it left
}

// The invisible block shows itself to a Kid within one pixel; the fake block
// vanishes at the first touch.
TEST_F(BlocksSimple, InvisibleFakeAndBreakable) {
  struct Case {
    double gap;
    bool shown;
  } cases[] = {{0, true}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gap " << c.gap);
    begin(1, [&](RoomDef& d) {
      floor(d, 384);
      d.place<objBlockInvis>(336 + 6 + c.gap, 352);
    });
    instance_create<objPlayer>(336, 375);
    fx::step(2);
    EXPECT_EQ(first<objBlockInvis>()->visible, c.shown);
  }
  {
    SCOPED_TRACE("falling onto a hidden block");
    begin(1, [](RoomDef& d) { d.place<objBlockInvis>(320, 320); });
    auto* k = instance_create<objPlayer>(336, 280);
    fx::step(30);
    EXPECT_NEAR(k->y, 311, 0.4 + 1e-9);
    EXPECT_TRUE(first<objBlockInvis>()->visible);
  }
  {
    SCOPED_TRACE("fake block");
    begin(1, [](RoomDef& d) { d.place<objBlockFake>(320, 320); });
    auto* k = instance_create<objPlayer>(336, 315);  // overlapping its top
    fx::step(1);
    EXPECT_FALSE(instance_exists<objBlockFake>());
    fx::step(10);
    EXPECT_GT(k->y, 320);  // fell through where it stood
  }
}

// A bullet breaks the breakable block it hits and vanishes with it; the
// neighbour stays. Disabled: the bullet's own collision with blocks destroys
// it first, and the engine then skips the block's side of the same pair.
TEST_F(BlocksSimple, BreakableBlockBreaksWithTheBullet) {
  {
    begin(1, [](RoomDef& d) {
      d.place<objBreakableBlock>(320, 320);
      d.place<objBreakableBlock>(352, 320);
    });
    auto* bl = instance_create<objBullet>(316, 336);
    bl->hspeed = 16;
    fx::step(2);
    EXPECT_EQ(instance_number<objBreakableBlock>(), 1);
    EXPECT_EQ(first<objBreakableBlock>()->x, 352);
    EXPECT_FALSE(instance_exists<objBullet>());
  }
}

// Unrefreshing water caps his fall at 2 in the direction of gravity and leaves
// rising alone.
TEST_F(BlocksSimple, UnrefreshingWaterCapsTheFall) {
  struct Case {
    double v, out;
  } cases[] = {{9, 2}, {2.2, 2}, {1.5, 1.9}, {-5, -4.6}};
  for (double g : {1.0, -1.0}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << "grav " << g << " v " << c.v);
      begin(g, [](RoomDef& d) { d.place<objWaterUnrefreshing>(300, 300, [](objWaterUnrefreshing& w) {
                   w.image_xscale = 4;
                   w.image_yscale = 4;
                 }); });
      auto* k = instance_create<objPlayer>(364, 364);
      k->vspeed = c.v * g;
      k->djump = 0;
      fx::step(1);
      EXPECT_NEAR(k->vspeed * g, c.out, 1e-9);
      EXPECT_EQ(k->djump, 0);
    }
  }
}

}  // namespace
