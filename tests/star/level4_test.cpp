// The fourth star level's own pieces in small rooms: where the asteroid loops
// are laid, how the boxed spheres rebound, which tool a trigger leaves, and
// that the rainbow overlay ends outside its level.
#include <gtest/gtest.h>

#include <set>

#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stages/kuvo/hazards.h"
#include "stages/vopp/controls.h"
#include "star/level4/level4.h"

namespace {

using namespace engine;

class StarLevel4 : public hz::Test {};

TEST_F(StarLevel4, SpawnerLaysOneOrTwoLoopsAndLeaves) {
  // The loop spans about 1254 x 662 from its first point, which sits at its left end.
  for (double index : {0.0, 1.0}) {
    SCOPED_TRACE(index);
    global = Globals{};
    int r = fx::room("rStar4Spawn" + std::to_string(static_cast<int>(index)), [index](RoomDef& d) {
      d.width = 5000;
      d.height = 6500;
      d.place<objStarStage4Asteroid>(3000, 1000, [index](objStarStage4Asteroid& a) { a.index = index; });
    });
    ASSERT_TRUE(fx::start(r));
    EXPECT_EQ(instance_number<objStarStage4Asteroid>(), 0);
    ASSERT_EQ(instance_number<objAstroid_Kuvo>(), index == 1 ? 2 : 1);
    std::set<double> speeds;
    int near = 0, far = 0;
    with<objAstroid_Kuvo>([&](objAstroid_Kuvo& a) {
      EXPECT_DOUBLE_EQ(a.pathFollower, 1);
      EXPECT_GE(a.spd, 1);
      EXPECT_LE(a.spd, 2.5);
      EXPECT_DOUBLE_EQ(a.path_speed, a.spd);
      speeds.insert(a.spd);
      // Relative placement: each track hangs off where its asteroid appeared.
      if (a.x >= 3150 - 4 && a.x <= 3150 + 1256 && a.y >= 1000 - 340 && a.y <= 1000 + 340) ++near;
      if (a.x >= 600 - 4 && a.x <= 600 + 1256 && a.y >= 2248 - 340 && a.y <= 2248 + 340) ++far;
    });
    EXPECT_EQ(near, 1);
    EXPECT_EQ(far, index == 1 ? 1 : 0);
    EXPECT_EQ(speeds.size(), static_cast<size_t>(instance_number<objAstroid_Kuvo>()));
  }
}

enum Walls { kSide, kCorner, kDiagonal };

struct Rebound {
  const char* what;
  Walls walls;
  double scale, x, y, hs, vs;
  double want_x, want_y, want_hs, want_vs;
};

// One shape per case, so a single collision event must get both axes right: a
// wall right of x 400, one block filling the quarter right of and below
// (400, 400), or a block whose corner only the diagonal move reaches.
TEST_F(StarLevel4, SphereTestsBothAxesBeforeFlippingEither) {
  const Rebound cases[] = {
      {"side wall", kSide, 0.3, 391, 300, 6, 2, 385, 302, -6, 2},
      {"corner: both flip, straight back", kCorner, 1, 388, 388, 6, 6, 382, 382, -6, -6},
      {"diagonal only: no flip", kDiagonal, 0.3, 386, 386, 6, 6, 392, 392, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&c](RoomDef& d) {
      if (c.walls == kSide) d.place<objStarStage4BounceBlock>(400, 0).yscale = 19;
      if (c.walls == kCorner) {
        auto& b = d.place<objStarStage4BounceBlock>(400, 400);
        b.xscale = 10;
        b.yscale = 6;
      }
      if (c.walls == kDiagonal) d.place<objStarStage4BounceBlock>(392, 392);
    });
    auto* s = hz::make<objStarStage4KuvoBounce>(c.x, c.y);
    EXPECT_DOUBLE_EQ(s->image_xscale, 0.3);
    EXPECT_DOUBLE_EQ(s->speed, 1);
    s->image_xscale = s->image_yscale = c.scale;  // a larger sphere reaches round the corner
    s->hspeed = c.hs;
    s->vspeed = c.vs;
    fx::step();
    EXPECT_NEAR(s->x, c.want_x, 1e-9);
    EXPECT_NEAR(s->y, c.want_y, 1e-9);
    EXPECT_NEAR(s->hspeed, c.want_hs, 1e-9);
    EXPECT_NEAR(s->vspeed, c.want_vs, 1e-9);
  }
}

struct ToolCase {
  const char* what;
  double held;  // -1: no tool
  double active, w;
  double want;  // -1: no tool after
};

TEST_F(StarLevel4, ToolTriggerGivesOnlyToEmptyHandsAndTakesAlways) {
  const ToolCase cases[] = {
      {"give the pen", -1, 1, 1, 1},
      {"give the eraser", -1, 1, 2, 2},
      {"give while holding the other", 2, 1, 1, 2},
      {"take", 1, 0, 0, -1},
      {"take with nothing held", -1, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&c](RoomDef& d) {
      d.place<objStarStage4VoppTrigger>(384, 288, [&c](objStarStage4VoppTrigger& t) {
        t.active = c.active;
        t.w = c.w;
        t.image_xscale = t.image_yscale = 2;
      });
    });
    if (c.held >= 0) hz::make<objVopp_Select>(0, 0)->w = c.held;
    auto* kid = hz::make<objPlayer>(400, 310);
    kid->frozen = 1;
    global.grav = 0;
    fx::step();
    ASSERT_EQ(instance_number<objVopp_Select>(), c.want >= 0 ? 1 : 0);
    if (c.want >= 0) {
      EXPECT_DOUBLE_EQ(first<objVopp_Select>()->w, c.want);
    }
  }
}

TEST_F(StarLevel4, RainbowOverlayEndsAndFreesItsSurfaceOutsideTheLevel) {
  hz::start();
  auto* o = hz::make<objStarStage4VoppRaimbow>(0, 0);
  EXPECT_DOUBLE_EQ(o->surfW, view_wview[0]);
  double surf = o->surf;
  double id = o->id;
  ASSERT_TRUE(surface_exists(surf));
  fx::step();
  ASSERT_TRUE(fx::alive(id));  // persistent, and this room start has passed
  int other = fx::room("rStar4After", [](RoomDef&) {});
  room_goto(other);
  fx::step(2);
  EXPECT_FALSE(fx::alive(id));
  EXPECT_FALSE(surface_exists(surf));
}

}  // namespace
