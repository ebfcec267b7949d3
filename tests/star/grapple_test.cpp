// The second star stage's grapple pick-ups and the swinging Yoshi in a small
// room: saves near a pick-up go, one controller at most, the take-away
// resets the Kid's swing, and the rope holds its Yoshi on the arc.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/guk/control.h"
#include "star/level2/grapple.h"

namespace {

using namespace engine;

class StarGrapple : public hz::Test {};

TEST_F(StarGrapple, PickUpRemovesSavesWithin100AndMakesOneController) {
  hz::start([](RoomDef& d) {
    d.place<objStarGiveGrapple>(300, 300);
    d.place<objStarGiveGrapple>(600, 300);
    d.place<objSave>(300 + 67, 300);   // bbox 67 px away: goes
    d.place<objSave>(300 + 100, 300);  // 100 px: stays
  });
  global.gameStarted = 1;
  auto* kid = hz::make<objPlayer>(300, 300);
  kid->frozen = 1;
  fx::step();
  EXPECT_EQ(instance_number<objStarGiveGrapple>(), 1);
  EXPECT_EQ(instance_number<objGrappleControl>(), 1);
  EXPECT_EQ(instance_number<objSave>(), 1);
  EXPECT_EQ(first<objSave>()->x, 400);
  kid->x = 600;
  kid->y = 300;
  fx::step();
  EXPECT_EQ(instance_number<objStarGiveGrapple>(), 0);
  EXPECT_EQ(instance_number<objGrappleControl>(), 1);
}

TEST_F(StarGrapple, TakeAwayActsOnlyWithAControllerAndClearsTheSwing) {
  hz::start([](RoomDef& d) { d.place<objStarTakeAwayGrapple>(300, 300); });
  global.gameStarted = 1;
  auto* kid = hz::make<objPlayer>(300, 300);
  kid->frozen = 1;
  kid->isswing = 1;
  fx::step();
  EXPECT_EQ(kid->isswing, 1);  // nothing to take
  instance_create<objGrappleControl>(0, 0);
  kid->x = 300;
  kid->y = 300;
  kid->grplAngVel = 3;
  fx::step();
  EXPECT_EQ(instance_number<objGrappleControl>(), 0);
  EXPECT_EQ(kid->isswing, 0);
  EXPECT_EQ(kid->grplAngVel, 0);
  EXPECT_EQ(instance_number<objStarTakeAwayGrapple>(), 1);
}

TEST_F(StarGrapple, RopeHoldsItsYoshiOnTheArcUntilGrappled) {
  hz::start([](RoomDef& d) {
    d.place<objYoshiGrapplingHook>(300, 100, [](objYoshiGrapplingHook& h) { h.maxAngle = 0; });
  });
  auto* rope = first<objYoshiGrapplingHook>();
  auto* y = static_cast<objYoshi*>(find_instance(rope->yoshi));
  ASSERT_NE(y, nullptr);
  rope->ev_step();
  EXPECT_NEAR(y->x, 300, 1e-9);
  EXPECT_NEAR(y->y, 196, 1e-9);  // straight down, 96 below the pivot
  EXPECT_EQ(y->vspeed, 0);
  y->grappled = 1;
  fx::step();
  EXPECT_EQ(instance_number<objYoshiGrapplingHook>(), 0);
  EXPECT_EQ(instance_number<objYoshi>(), 1);
}

}  // namespace
