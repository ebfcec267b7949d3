// The saucer fight in a small boss room: the director's entrance and skip, the
// ring, the timeline's waits, the win, and the two pattern scripts.
#include <gtest/gtest.h>

#include "gimmicks/hazard_lasers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/kuvo/boss.h"
#include "stages/kuvo/orbs.h"
#include "stages/kuvo/turret.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Plays the saucer fight in a small built room and checks its state at counted steps. startRoom
// lays the room out; shootDirector puts one bullet on the director and runs one step, which sets
// off the entrance. A test then lets the entrance play out or taps the skip button to land in the
// timeline. Step counts add up from the first shot, so an extra step early on shifts every later
// check. The last three tests build rooms of their own, without the director.
class KuvoBoss : public hz::Test {
 protected:
  // The boss room's bones: a floor, the director, gates on both walls, the Kid.
  void startRoom() {
    hz::start([](RoomDef& d) {
      d.place<objBlock>(0, 576).xscale = 25;
      d.place<objEvent_Kuvo>(400, 208);
      for (double y : {32.0, 64.0}) {
        d.place<objCLaserOffV>(32, y);
        d.place<objCLaserOffV>(736, y);
      }
      d.place<objPlayer>(200, 560);
    });
    // Outside a game a death restarts the room at once, which would wipe the fight under test.
    global.gameStarted = 1;
  }
  void shootDirector() {
    // Looked up afresh on each call and used unchecked, so call this only while the director is in
    // the room: the skip and the end of the entrance both remove it.
    auto* dir = first<objEvent_Kuvo>();
    instance_create<objBullet>(dir->x, dir->y);
    fx::step();
  }
};

TEST_F(KuvoBoss, TheFirstShotClosesTheGatesAndTheSaucerComesInOnSchedule) {
  startRoom();
  shootDirector();
  auto* ufo = first<objUfo_Kuvo>();
  ASSERT_NE(ufo, nullptr);
  with<objCLaserOffV>([](objCLaserOffV& l) { EXPECT_EQ(l.killer, 1); });
  EXPECT_EQ(first<objEvent_Kuvo>()->canSave, 0) << "saved";
  shootDirector();
  EXPECT_EQ(instance_number<objUfo_Kuvo>(), 1) << "a second shot changes nothing";
  // One step for each of the two shots plus 403 makes 405, just past the stop. Rising 0.5 a step
  // from 730, the saucer ends near 530, and the tolerance of 1 allows for two steps of rise.
  fx::step(403);  // alarm 3 stops the rise at step 400
  EXPECT_NEAR(ufo->y, 730 - 0.5 * 400, 1.0);
  double stopped = ufo->y;
  fx::step(10);
  EXPECT_EQ(ufo->y, stopped);
  // 415 steps have run: 2 + 403 + 10. This goes to 620, where no orb may exist yet, and the next
  // ten go to 630, so the two checks bracket the alarm.
  fx::step(620 - 415);
  EXPECT_EQ(instance_number<objSphere_Kuvo>(), 0);
  fx::step(10);  // alarm 4 at 625
  EXPECT_EQ(instance_number<objSphere_Kuvo>(), 12);
  with<objSphere_Kuvo>([&](objSphere_Kuvo& o) {
    EXPECT_NEAR(point_distance(o.x, o.y, ufo->x, ufo->y), 100, 1e-6);
    EXPECT_EQ(o.m2d_carrier, ufo->id);
  });
  fx::step(100);  // alarm 5 at 725
  EXPECT_FALSE(instance_exists<objEvent_Kuvo>());
  EXPECT_EQ(ufo->runTimer, 1);
  EXPECT_EQ(ufo->drawText, 0) << "the hint goes once the timeline runs";
}

TEST_F(KuvoBoss, TheSkipEndsTheEntranceAtHomeWithAFreshRing) {
  startRoom();
  shootDirector();
  fx::step(50);
  hz::tap(global.skipButton[0]);
  auto* ufo = first<objUfo_Kuvo>();
  EXPECT_FALSE(instance_exists<objEvent_Kuvo>());
  EXPECT_EQ(ufo->runTimer, 1);
  EXPECT_EQ(instance_number<objSphere_Kuvo>(), 12);
  // The saucer ran the ring: its loop index and last orb stay on it.
  EXPECT_EQ(ufo->cursor.i, 12);
  EXPECT_TRUE(fx::alive(ufo->cursor.a));
  fx::step();
  EXPECT_NEAR(ufo->x, 400, 7) << "two steps along the flight";
  EXPECT_NEAR(ufo->y, 542.5, 7);
}

TEST_F(KuvoBoss, TheRingGatesHoldTheTimerUntilEnoughOrbsAreShot) {
  startRoom();
  shootDirector();
  hz::tap(global.skipButton[0]);
  auto* ufo = first<objUfo_Kuvo>();
  // Setting the timer by hand passes over the earlier timeline. Twenty steps are far more than the
  // two counts left to 1750, so a reading of exactly 1750 means it is held there.
  ufo->timer = 1748;
  fx::step(20);
  EXPECT_EQ(ufo->timer, 1750) << "twelve orbs: it waits";
  int n = 0;
  with<objSphere_Kuvo>([&](objSphere_Kuvo& o) {
    // n counts the orbs visited, so the first four go and 12 - 4 = 8 stay.
    if (n++ < 4) o.instance_destroy();
  });
  fx::step(3);
  EXPECT_GT(ufo->timer, 1750) << "eight left: on it goes";
}

TEST_F(KuvoBoss, ShootingTheLastOrbWinsTheFightAndOpensTheGates) {
  startRoom();
  shootDirector();
  hz::tap(global.skipButton[0]);
  global.noDeath = 1;  // the fragments fly everywhere; the sequence runs only while the Kid lives
  fx::step(5);
  with<objSphere_Kuvo>([](objSphere_Kuvo& o) { o.instance_destroy(); });
  auto* ufo = first<objUfo_Kuvo>();
  // Kept because the saucer is gone by the last checks: its id can still be asked about then, but
  // the pointer must not be read.
  double id = ufo->id;
  fx::step();
  EXPECT_EQ(ufo->runDeathTimer, 1);
  ufo->y = 300;  // it sinks from here, still inside the room when it bursts
  fx::step(150);
  EXPECT_FALSE(ufo->visible);
  EXPECT_GE(instance_number<objSphere2_Kuvo>(), 60) << "the burst of fragments";
  // The burst alone does not count as the win: the flag is still 0 here and is set by the end of
  // the sequence, when the gates open too.
  EXPECT_EQ(global.bossDead_Kuvo, 0);
  fx::step(175);
  EXPECT_FALSE(fx::alive(id));
  EXPECT_EQ(global.bossDead_Kuvo, 1);
  with<objCLaserOffV>([](objCLaserOffV& l) { EXPECT_EQ(l.killer, 0); });
}

TEST_F(KuvoBoss, AnOrbTakesTwoBulletsWhileMortal) {
  for (double mortal : {1.0, 0.0}) {
    hz::start([](RoomDef& d) { d.place<objSphere_Kuvo>(300, 300); });
    auto* orb = first<objSphere_Kuvo>();
    orb->mortal = mortal;
    double id = orb->id;
    for (int shot = 0; shot < 2; ++shot) {
      instance_create<objBullet>(300, 300);
      fx::step();
    }
    EXPECT_EQ(fx::alive(id), mortal == 0) << "mortal " << mortal;
  }
}

TEST_F(KuvoBoss, TheLineScriptPlacesItsRowAndReAimsEveryShotInFlight) {
  hz::start();
  // Starts with a speed and direction unlike those passed below, so finding 8 and 90 on it proves
  // the script changed a shot it did not create.
  auto* old = instance_create<objLaserShot_Kuvo>(100, 100);
  old->speed = 3;
  old->direction = 0;
  KuvoPatternCursor cur;
  // The counts fit a row stepping 56 from its start while below 800: 0 to 784 is 15 shots, and the
  // next position, 840, is what stays in yy. From 32 the row ends at 760, which makes 14.
  scrHorizontalLine_Kuvo<objLaserShot_Kuvo>(cur, 0, 632, 24, 1, 8, 90, 90);
  EXPECT_EQ(instance_number<objLaserShot_Kuvo>(), 1 + 15);
  EXPECT_EQ(cur.yy, 840);
  EXPECT_EQ(old->direction, 90);
  EXPECT_EQ(old->speed, 8);
  scrHorizontalLine_Kuvo<objLaserShot_Kuvo>(cur, 32, 632, 24, 1, 8, 90, 90);
  EXPECT_EQ(instance_number<objLaserShot_Kuvo>(), 1 + 15 + 14);
  scrHorizontalLine_Kuvo<objLaserShot_Kuvo>(cur, 800, 632, 24, 1, 8, 90, 90);
  EXPECT_EQ(instance_number<objLaserShot_Kuvo>(), 30) << "nothing from x 800 on";
}

TEST_F(KuvoBoss, TheStairsBarrierFallsWithTheLastIntroOrb) {
  hz::start([](RoomDef& d) {
    for (double x : {300.0, 400.0}) d.place<objSphere_Kuvo_Intro>(x, 300);
    d.place<objCLaserOnV>(700, 300);
  });
  auto* barrier = first<objCLaserOnV>();
  for (int k = 0; k < 2; ++k) {
    // The height is read from the orb again before each bullet, so the second still hits if the
    // orb has moved up or down.
    instance_create<objBullet>(300, first<objSphere_Kuvo_Intro>()->y);
    fx::step();
  }
  EXPECT_EQ(instance_number<objSphere_Kuvo_Intro>(), 1);
  EXPECT_EQ(barrier->killer, 1);
  for (int k = 0; k < 2; ++k) {
    auto* last = first<objSphere_Kuvo_Intro>();
    instance_create<objBullet>(last->x, last->y);
    fx::step();
  }
  EXPECT_EQ(instance_number<objSphere_Kuvo_Intro>(), 0);
  EXPECT_EQ(barrier->killer, 0);
}

}  // namespace
