// Turrets, sentries, the elevator and the blade ring in tiny rooms.
#include <gtest/gtest.h>

#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/kuvo/hazards.h"
#include "stages/kuvo/shaft.h"
#include "stages/kuvo/turret.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Places a turret, sentry, elevator or blade ring in a small room, drives it with a Kid, a trigger
// entry, a bullet or a button tap, and counts steps until it reacts. The step counts are the
// specification here, so the warm-up steps before a count are part of it. Where an instance is
// expected to vanish, its id is saved beforehand and asked for with fx::alive, since its pointer
// cannot be used afterwards.
class KuvoShaft : public hz::Test {};

TEST_F(KuvoShaft, ATurretFiresTwentyThreeStepsAfterSightingAndAWallResetsTheCount) {
  struct Case {
    int seen, shots;
  };
  // A shot takes 23 steps of sight: 22 steps are one too few, and 46 are exactly two full counts.
  for (Case c : {Case{22, 0}, Case{46, 2}}) {
    hz::start([](RoomDef& d) {
      d.place<objBlock>(0, 576).xscale = 25;
      d.place<objTurret2_Kuvo>(400, 100);
      d.place<objBlock>(496, 96).yscale = 4;  // a wall to hide behind, right of the turret
    });
    global.gameStarted = 1;
    global.noDeath = 1;
    fx::step(2);  // awake
    auto* kid = hz::make<objPlayer>(300, 560);
    int shots = 0;
    for (int i = 0; i < c.seen; ++i) {
      fx::step();
      auto* t = first<objTurret2_Kuvo>();
      // Shots are read from the turret's own counter, not from its bullets, so a bullet that hits
      // something or leaves cannot change the tally.
      shots += t->runTimer == 1 && t->timer == 0;  // the count starts over only on a shot
    }
    // Seen from the turret's origin at (400, 100), the straight line to (620, 180) passes x 496 at
    // about y 135, below the wall's top at 96, so the wall cuts it.
    kid->x = 620;  // behind the wall: the line from the eye is blocked
    kid->y = 180;
    // Thirty steps are longer than one count of 23, so a count that went on without sight would
    // show.
    fx::step(30);
    EXPECT_EQ(shots, c.shots) << "seen " << c.seen;
    EXPECT_EQ(first<objTurret2_Kuvo>()->runTimer, 0);
  }
}

TEST_F(KuvoShaft, ATurretLeavesTheDrawColourAsItFoundIt) {
  hz::start([](RoomDef& d) { d.place<objTurret2_Kuvo>(400, 100); });
  // The draw colour is one setting shared by everything that draws, so a known value is set first
  // and must still be there after the turret's step.
  draw_set_colour(c_white);
  fx::step();
  EXPECT_EQ(draw_get_colour(), c_white) << "its red stays with the camera";
}

TEST_F(KuvoShaft, AMortalTurretFallsToItsHitPointsWithItsBar) {
  // HP is set in the placement so that the bar made at room start can take it as its startingHP.
  hz::start([](RoomDef& d) { d.place<objTurret2_Kuvo>(400, 100, [](objTurret2_Kuvo& t) { t.HP = 2; }); });
  auto* bar = first<objMonsterHp_Kuvo>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->startingHP, 2);
  // Both ids are read while the instances live; after the second bullet the pointers must not be
  // followed.
  double id = first<objTurret2_Kuvo>()->id, barId = bar->id;
  instance_create<objBullet>(410, 110);
  fx::step();
  EXPECT_EQ(bar->currentHP, 1);
  instance_create<objBullet>(410, 110);
  fx::step();
  EXPECT_FALSE(fx::alive(id));
  EXPECT_FALSE(fx::alive(barId));
}

TEST_F(KuvoShaft, ASentryFiresOnItsTwentiethAwakeStepOrItsFifthOffSync) {
  for (double off : {0.0, 1.0}) {
    hz::start([off](RoomDef& d) {
      d.place<objSentryDown_Kuvo>(400, 0, [off](objSentryDown_Kuvo& s) {
        s.trg = 4;
        s.offSync = off;
      });
    });
    // Five sleeping steps equal the whole wait of the offSync sentry, so a count that ran during
    // sleep would already have fired here.
    fx::step(5);
    EXPECT_EQ(instance_number<objCameraBullet_Kuvo>(), 0) << "asleep";
    global.trigger[4] = 1;
    int first_volley = 0;
    // Stops in the first step that has bullets, so the count of 5 below is that of a single
    // volley. If nothing fires in 40 steps, first_volley stays 0 and the check fails.
    for (int i = 1; i <= 40 && !first_volley; ++i) {
      fx::step();
      if (instance_number<objCameraBullet_Kuvo>() > 0) first_volley = i;
    }
    EXPECT_EQ(first_volley, off ? 5 : 20) << "offSync " << off;
    EXPECT_EQ(instance_number<objCameraBullet_Kuvo>(), 5);
  }
}

TEST_F(KuvoShaft, CameraBulletsTurnHarmlessAt190AndAreGoneBy199) {
  hz::start();
  auto* b = hz::make<objCameraBullet_Kuvo>(400, 300);
  // Held in place, so that leaving the room or hitting something cannot end the bullet before its
  // age does.
  b->speed = 0;
  double id = b->id;
  fx::step(189);
  EXPECT_EQ(b->lethal, 1);
  fx::step();
  EXPECT_EQ(b->lethal, 0) << "its 190th step";
  // 189 + 1 + 8 = 198 steps: the bullet is harmless but still there, one step before its end.
  fx::step(8);
  EXPECT_TRUE(fx::alive(id));
  fx::step();
  EXPECT_FALSE(fx::alive(id)) << "gone on its 199th";
}

TEST_F(KuvoShaft, TheElevatorStartsOnAnUpPressRisesWithTheKidAndHaltsAtItsStop) {
  hz::start([](RoomDef& d) {
    d.place<objMovingPlatform_Kuvo>(96, 544, [](objMovingPlatform_Kuvo& p) {
      p.theSpeed = -1.6;
      // From y 544 to 96 are 448 pixels, 280 steps at 1.6, so the 100 and 300 steps run below are
      // enough to reach the stop.
      p.stopY = 96;
      p.resetGlobal = 1;
    });
    d.place<objPlatformStopper_Kuvo>(96, 64);
  });
  auto* p = first<objMovingPlatform_Kuvo>();
  auto* kid = hz::make<objPlayer>(112, 530);
  fx::step(20);  // lands on it
  EXPECT_EQ(p->playerTouching, 1);
  EXPECT_EQ(p->active, 0);
  // The Kid already stands on the platform and it is still idle, so it is this press that starts
  // it.
  hz::tap(global.upButton[0]);
  EXPECT_EQ(p->active, 1);
  EXPECT_EQ(global.playElevatorStartSound_Kuvo, 0) << "the start sound is spent";
  fx::step(100);
  EXPECT_LT(p->y, 544 - 150);
  // The offsets add up to -9, so the Kid's y may lie from 11 pixels above the platform's y to 13
  // below it.
  EXPECT_NEAR(kid->y + 23 - 11 - 21, p->y - 8, 12) << "the Kid rides on top";
  fx::step(300);
  EXPECT_EQ(p->active, 0);
  EXPECT_EQ(p->y, 96);
  EXPECT_EQ(p->hasPlayedEndSound, 1);
  hz::tap(global.upButton[0]);
  EXPECT_EQ(p->active, 0) << "it never starts twice";
}

TEST_F(KuvoShaft, BladeRingsTurnBreatheAndSpreadEvenly) {
  hz::start([](RoomDef& d) {
    d.place<objSawbladeCircleSmall_Kuvo>(400, 300, [](objSawbladeCircleSmall_Kuvo& c) {
      c.numCherries = 4;
      c.radius = 100;
      c.dt = 0.002;
    });
    d.place<objSawbladeCircleSmall_Kuvo>(200, 200, [](objSawbladeCircleSmall_Kuvo& c) {
      c.numCherries = 1;
      c.radius = 30;
      c.motion = 2;
      // One breath lasts 700 steps. After a quarter of it, 175 steps, the blade's distance from
      // the centre passes through zero.
      c.dt = 1.0 / 700;
    });
  });
  EXPECT_EQ(instance_number<objCogWheel_Kuvo>(), 5);
  objSawbladeCircleSmall_Kuvo* ring = nullptr;
  objSawbladeCircleSmall_Kuvo* breath = nullptr;
  // Tells the two rings apart by their motion, so the test does not depend on the order in which
  // instances are visited.
  with<objSawbladeCircleSmall_Kuvo>([&](objSawbladeCircleSmall_Kuvo& c) { (c.motion == 2 ? breath : ring) = &c; });
  for (size_t i = 0; i < ring->cherries.size(); ++i) {
    Instance* b = find_instance(ring->cherries[i]);
    EXPECT_NEAR(point_distance(b->x, b->y, 400, 300), 100, 1e-6);
  }
  Instance* b0 = find_instance(ring->cherries[0]);
  Instance* b1 = find_instance(ring->cherries[1]);
  // The difference is signed, so its absolute value accepts either direction round the ring; four
  // blades stand 360 / 4 = 90 degrees apart.
  EXPECT_NEAR(std::fabs(angle_difference(point_direction(400, 300, b0->x, b0->y), point_direction(400, 300, b1->x, b1->y))),
              90, 1e-6);
  fx::step(125);  // a quarter turn at 0.002 per step
  EXPECT_NEAR(point_direction(400, 300, b0->x, b0->y), 90, 1.5);
  // The breathing blade passes through its centre to the far side.
  fx::step(700 / 4 - 125);
  Instance* lone = find_instance(breath->cherries[0]);
  EXPECT_NEAR(point_distance(lone->x, lone->y, 200, 200), 0, 2);
}

}  // namespace
