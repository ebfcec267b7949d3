// The second star stage's orbits in a small room: who kills in a figure-eight
// ring, the places on the circle, destroyed members skipped, and Yoshis let go
// once grappled.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/globals.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazards_fixture.h"
#include "star/level2/orbits.h"

namespace {

using namespace engine;

class StarOrbits : public hz::Test {};

TEST_F(StarOrbits, FigureEightRingKillsWithEverySixthAndShowsTheRestFaint) {
  hz::start([](RoomDef& d) {
    d.place<objStarInfinity>(400, 300, [](objStarInfinity& o) {
      o.motion = 5;
      o.numCherries = 30;
    });
  });
  auto* o = first<objStarInfinity>();
  ASSERT_EQ(o->cherries.size(), 30u);
  int colour = -1;
  for (int i = 0; i < 30; ++i) {
    Instance* c = find_instance(o->cherries[static_cast<size_t>(i)]);
    ASSERT_NE(c, nullptr);
    bool killer = c->object_index == objCherryNotDestroyOutsideRoom::kIndex;
    EXPECT_EQ(killer, i % 6 == 0) << i;
    if (!killer) {
      EXPECT_DOUBLE_EQ(c->image_alpha, 0.18);
    }
    if (colour < 0) colour = c->image_blend;
    EXPECT_EQ(c->image_blend, colour);  // one colour for the whole ring
    // On the sideways eight at d = i / 30 (room start ran one step).
    double d = i / 30.0;
    EXPECT_NEAR(c->x, 400 + 80 * std::sin(2 * M_PI * d), 1e-9);
    EXPECT_NEAR(c->y, 300 + 32 * std::sin(4 * M_PI * d), 1e-9);
  }
  EXPECT_DOUBLE_EQ(o->t, 0.005);
}

TEST_F(StarOrbits, CircleRunsBothWaysAndSkipsAMemberThatIsGone) {
  hz::start([](RoomDef& d) {
    d.place<objStarInfinity>(400, 300, [](objStarInfinity& o) {
      o.numCherries = 4;
      o.dt = -0.25;
    });
  });
  auto* o = first<objStarInfinity>();
  Instance* m1 = find_instance(o->cherries[1]);  // a quarter turn: straight up
  EXPECT_NEAR(m1->x, 400, 1e-9);
  EXPECT_NEAR(m1->y, 220, 1e-9);
  find_instance(o->cherries[0])->instance_destroy();
  fx::step();  // t was -0.25: member 1 is back on the right
  EXPECT_NEAR(m1->x, 480, 1e-9);
  EXPECT_NEAR(m1->y, 300, 1e-9);
  fx::step(3);
  EXPECT_EQ(instance_number<objCherryNotDestroyOutsideRoom>(), 3);
}

TEST_F(StarOrbits, YoshiOrbitLetsAGrappledYoshiGoForGood) {
  hz::start([](RoomDef& d) { d.place<objYoshiCircle>(400, 300); });
  auto* o = first<objYoshiCircle>();
  ASSERT_EQ(instance_number<objYoshi>(), 3);
  auto* y1 = static_cast<objYoshi*>(find_instance(o->cherries[1]));
  y1->grappled = 1;
  fx::step();
  EXPECT_EQ(o->cherries[1], -4);
  EXPECT_EQ(instance_number<objYoshi>(), 3);  // let go, not destroyed
  auto* y0 = find_instance(o->cherries[0]);
  y0->vspeed = 5;
  o->ev_step();  // the orbit holds its Yoshis against their own gravity
  EXPECT_EQ(y0->vspeed, 0);
  double d = o->t - 0.005;
  EXPECT_NEAR(y0->x, 400 + 80 * dcos(360 * d), 1e-6);
  EXPECT_NEAR(y0->y, 300 - 80 * dsin(360 * d), 1e-6);
}

}  // namespace
