// The boat ride in tiny rooms: the cannon's reload and arc, the scroller's
// run and its placing after a restart, and the enemies it wakes.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/ids/mabbock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/mabbock/boat.h"
#include "stages/mabbock/enemies.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Runs the boat, its cannon, the scroller and the enemies in rooms mostly 4000 wide with a screen
// of 800 by 608. The scroller advances one pixel a step, so step counts and screen positions can
// be turned into each other: after n steps from x 0 the right edge is near 800 + n. Enemies are
// checked against that edge, and the scroller's own mask is probed along the same outline.
// Instances that may leave the room are followed by id.
class MabbockBoat : public hz::Test {};

// A floor for the Kid, clear of the screen's bottom edge.
void floorForTheKid(RoomDef& d) { d.place<objBlock>(0, 544).xscale = 200; }

TEST_F(MabbockBoat, CannonSitsOnTheBowAndReloadsInFortySteps) {
  hz::start([](RoomDef& d) {
    d.width = 4000;
    floorForTheKid(d);
    d.place<objPlayer>(400, 520);
    // Boat and cannon are placed away from where they belong, so the checks prove that they move
    // there: with the Kid at x 400, the boat goes from 100 to 400 and the cannon from 480 to 448.
    d.place<objMabbockBoat>(100, 576);
    d.place<objMabbockCannon>(480, 416);
  });
  fx::step(2);
  auto* boat = first<objMabbockBoat>();
  auto* cannon = first<objMabbockCannon>();
  EXPECT_EQ(boat->x, first<objPlayer>()->x) << "the boat stays under the Kid";
  EXPECT_EQ(boat->carry, 0);
  EXPECT_EQ(cannon->x, boat->x + 48);
  EXPECT_EQ(cannon->y, boat->y - 16);
  EXPECT_EQ(cannon->image_angle, 45);

  hz::tap(global.shootButton[0]);
  ASSERT_EQ(instance_number<objMabbockCannonball>(), 1);
  auto* ball = first<objMabbockCannonball>();
  // At 45 degrees a speed of 15 splits into about 10.61 each way, upwards being negative. The
  // first fall has not been added yet in the step of the shot.
  EXPECT_NEAR(ball->hspeed, 15 * std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(ball->vspeed, -15 * std::sin(M_PI / 4), 1e-9);
  fx::step();
  EXPECT_NEAR(ball->vspeed, -15 * std::sin(M_PI / 4) + 0.4, 1e-9) << "falls 0.4 a step";
  // One step for the check above, 37 here and one inside the next tap make 39. fireRate stands at
  // 1 after a shot, so it reaches 40 there and the tap after that can fire.
  fx::step(37);
  hz::tap(global.shootButton[0]);  // 39 steps after the shot
  EXPECT_EQ(cannon->fireRate, 40) << "no second shot yet, reloaded now";
  hz::tap(global.shootButton[0]);  // the 40th
  EXPECT_EQ(cannon->fireRate, 1) << "fired again";
}

TEST_F(MabbockBoat, ScrollerRunsTheRoomThenLeavesTheViewAtItsEnd) {
  struct Case {
    double width, steps;
  };
  // The run is the room's width less the 800 pixels of the screen: 4000 - 800 = 3200 and 4500 -
  // 800 = 3700.
  for (Case c : {Case{4000, 3200}, Case{4500, 3700}}) {
    hz::start([c](RoomDef& d) {
      d.width = c.width;
      d.views_enabled = true;
      d.views[0].visible = true;
      d.place<objMabbockScrollBoundary>(0, 0, [](objMabbockScrollBoundary& s) { s.destroyOnFinish = 1; });
    });
    double id = first<objMabbockScrollBoundary>()->id;
    fx::step(static_cast<int>(c.steps) - 1);
    EXPECT_TRUE(fx::alive(id));
    // The view trails the step count by one, so after 3199 steps it stands at 3198.
    EXPECT_EQ(view_xview[0], c.steps - 2);
    fx::step();
    EXPECT_FALSE(fx::alive(id)) << "gone after " << c.steps << " steps";
    EXPECT_EQ(view_xview[0], c.steps - 1);
    // With the scroller gone nothing may move the view any more; it keeps the last position it was
    // given.
    fx::step(5);
    EXPECT_EQ(view_xview[0], c.steps - 1);
  }
}

TEST_F(MabbockBoat, ARestartPastTheStartResumesAroundTheKid) {
  // At x 100 the Kid is not yet past the start, so the scroller begins at 0 and touches nothing.
  // At x 1000 it counts as a restart further along the room.
  for (double kidX : {100.0, 1000.0}) {
    hz::start([kidX](RoomDef& d) {
      d.width = 4000;
      d.place<objPlayer>(kidX, 300);
      d.place<objMabbockScrollBoundary>(0, 0);
      d.place<objMabbockBrollow>(1150, 300);
      d.place<objMabbockKatonbyon>(1250, 100);
      d.place<objMabbockBrollowWarning>(900, 100);
      d.place<objMabbockMrI>(1180, 200);
      d.place<objMabbockMrI>(1300, 200);
    });
    auto* s = first<objMabbockScrollBoundary>();
    auto* first_mri = first<objMabbockMrI>();
    if (kidX == 100) {
      EXPECT_EQ(s->x, 0);
      EXPECT_EQ(s->distanceTravelled, 0);
      EXPECT_EQ(instance_number<objMabbockBrollow>(), 1);
      EXPECT_EQ(first_mri->activated, 0);
      continue;
    }
    // At 400 the screen covers x 400 to 1200. That takes in the enemies at 900, 1150 and 1180,
    // while those at 1250 and 1300 are still ahead.
    EXPECT_EQ(s->x, 400);
    EXPECT_EQ(s->distanceTravelled, 400);
    EXPECT_EQ(instance_number<objMabbockBrollow>(), 0) << "already on the screen";
    EXPECT_EQ(instance_number<objMabbockBrollowWarning>(), 0);
    EXPECT_EQ(instance_number<objMabbockKatonbyon>(), 1) << "still ahead of the screen";
    EXPECT_EQ(first_mri->activated, 1);
    // The firing clock is taken from the enemy's x, not started at zero: 1180 - 15 * 75 = 55.
    EXPECT_EQ(first_mri->time, std::fmod(1180, 75));
    int asleep = 0;
    // The one at 1300 must still sleep, which shows that waking goes by position and not by kind.
    with<objMabbockMrI>([&](objMabbockMrI& m) { asleep += m.activated == 0; });
    EXPECT_EQ(asleep, 1);
  }
}

TEST_F(MabbockBoat, CannonballEndsAtTheScreensEdge) {
  hz::start([](RoomDef& d) {
    d.width = 4000;
    d.place<objMabbockScrollBoundary>(0, 0);
    d.place<objMabbockCannonball>(780, 300);
  });
  first<objMabbockCannonball>()->direction = 0;
  first<objMabbockCannonball>()->speed = 15;
  double id = first<objMabbockCannonball>()->id;
  // At 15 pixels a step the ball goes from 780 to 825, past a right edge that has moved only a few
  // pixels from 800.
  fx::step(3);
  EXPECT_FALSE(fx::alive(id));
}

// The scroller kills only along the screen's edges: its mask is the outline
// of the view, so the Kid lives anywhere inside it.
TEST_F(MabbockBoat, TheScrollersMaskIsTheScreensOutline) {
  hz::start([](RoomDef& d) {
    d.width = 4000;
    d.place<objMabbockScrollBoundary>(0, 0);
  });
  // No step has run, so the view still covers x 0 to 799 and y 0 to 607. Points one pixel inside,
  // such as (1, 1) and (798, 606), must miss, which holds the outline to a thickness of one pixel.
  struct Case {
    double x, y;
    bool edge;
  } cases[] = {{400, 0, true},   {400, 607, true}, {0, 300, true},  {799, 300, true}, {0, 0, true},
               {799, 607, true}, {400, 300, false}, {1, 1, false}, {798, 606, false}, {400, 1, false},
               {1, 300, false}};
  for (const Case& c : cases)
    EXPECT_EQ(position_meeting(c.x, c.y, objMabbockScrollBoundary::kIndex), c.edge) << c.x << ", " << c.y;
}

TEST_F(MabbockBoat, EnemiesWakeWhenTheScreensEdgeReachesThem) {
  hz::start([](RoomDef& d) {
    d.width = 4000;
    floorForTheKid(d);
    d.place<objPlayer>(100, 520);  // not past 100: the scroller stays where it stands
    d.place<objMabbockScrollBoundary>(0, 0);
    d.place<objMabbockBrollow>(810, 300);        // its left edge 10 pixels past the screen
    d.place<objMabbockBrollowWarning>(830, 300);  // reached in the 31st step
    d.place<objMabbockMrI>(831, 200);            // origin at its centre: its left edge on the screen's
    d.place<objMabbockKatonbyon>(50, 100);       // left of the Kid: bombs at once, asleep
  });
  fx::step();
  auto* kat = first<objMabbockKatonbyon>();
  ASSERT_NE(kat, nullptr);
  // It flies off at speed 6 and may leave the room before the end, so the last check asks for it
  // by id.
  double katId = kat->id;
  EXPECT_EQ(instance_number<objMabbockKatonbyonBomb>(), 1);
  EXPECT_EQ(kat->sprite_index, sprMabbockKatonbyonDrop);
  EXPECT_EQ(kat->speed, 6);
  auto* mri = first<objMabbockMrI>();
  EXPECT_EQ(mri->activated, 1);
  auto* b = first<objMabbockBrollow>();
  double bid = b->id;
  EXPECT_EQ(b->speed, 0);
  // Nine steps in, the screen's edge is near 809, just short of the enemy at 810; three steps
  // later it has passed it.
  fx::step(8);
  EXPECT_EQ(b->speed, 0) << "not yet reached";
  fx::step(3);
  EXPECT_EQ(b->speed, 5);
  EXPECT_EQ(b->direction, 180);
  auto* w = first<objMabbockBrollowWarning>();
  ASSERT_NE(w, nullptr);
  double wid = w->id;
  // 1 + 8 + 3 + 18 = 30 steps put the edge at 830, level with the warning, and the next step wakes
  // it.
  fx::step(18);
  EXPECT_EQ(w->activated, 0) << "30 steps in";
  fx::step();
  EXPECT_EQ(w->activated, 1);
  EXPECT_DOUBLE_EQ(w->x - first<objMabbockScrollBoundary>()->x, 640) << "pinned on the screen";
  // It woke in step 31; 49 steps later it must still be there, and the 50th removes it.
  fx::step(49);
  EXPECT_DOUBLE_EQ(w->x - first<objMabbockScrollBoundary>()->x, 640) << "and moving with it";
  EXPECT_TRUE(fx::alive(wid));
  fx::step();
  EXPECT_FALSE(fx::alive(wid)) << "50 steps after it woke";
  // Either may have flown out of the room by now: ask for them by id.
  if (auto* bb = static_cast<objMabbockBrollow*>(find_instance(bid))) {
    EXPECT_EQ(bb->speed, 5) << "keeps charging once passed";
  }
  if (auto* kk = static_cast<objMabbockKatonbyon*>(find_instance(katId))) {
    EXPECT_EQ(kk->sprite_index, sprMabbockKatonbyonDrop);
  }
}

TEST_F(MabbockBoat, MrIFiresEverySeventyFiveStepsFromWaking) {
  hz::start([](RoomDef& d) {
    d.width = 4000;
    floorForTheKid(d);
    d.place<objPlayer>(100, 520);
    d.place<objMabbockMrI>(3000, 100);  // far enough that no shot reaches the Kid here
  });
  auto* m = first<objMabbockMrI>();
  // There is no scroller in this room to wake it, so the test sets the waking state by hand, with
  // a full 75 steps on the clock.
  m->activated = 1;
  m->time = 75;
  fx::step(74);
  EXPECT_EQ(instance_number<objMabbockMrIShot>(), 0);
  fx::step();
  ASSERT_EQ(instance_number<objMabbockMrIShot>(), 1);
  auto* shot = first<objMabbockMrIShot>();
  EXPECT_EQ(shot->speed, 9);
  EXPECT_NEAR(shot->direction, point_direction(3000, 100, first<objPlayer>()->x, first<objPlayer>()->y), 1);
  fx::step(75);
  // The first shot has flown 9 * 75 = 675 pixels by now and is still inside the room, so both
  // shots are counted.
  EXPECT_EQ(instance_number<objMabbockMrIShot>(), 2);
}

}  // namespace
