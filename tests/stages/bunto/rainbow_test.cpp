// The rainbow boss's stage on fixture rooms: hits and immunity, the floor
// spike's bullet limit, the phase timers, the 14- and 0-point steps (also on
// a hit by the Kid's own bullet), the rainbow shots' kinds, the final warp,
// the glare trap, the backdrop fade and the room code for stuck killers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "assets/ids/brumolt.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gimmicks/field_beams.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objWarps.h"
#include "stages/bunto/rainbow_boss.h"
#include "stages/bunto/rainbow_shot.h"
#include "stages/bunto/stage_flow.h"

using namespace engine;

namespace {

// Plays the stage's objects in a small fixture room: start() builds and enters it, fight() adds
// the boss, a floor and the Kid, and a test then advances with fx::step() and reads instances and
// globals. The expected timings count steps from the last start(), so one more step early in a
// test shifts what follows it.
class BuntoStage : public gamefx::GameTest {
 protected:
  BuntoStage() : gamefx::GameTest("bunto") {}
  // The room builder keeps its own copy of setup, so it does not depend on the caller's argument.
  // An empty setup is skipped, as calling an empty std::function throws. A failed ASSERT_TRUE
  // returns from start() alone; the calling test goes on.
  void start(const std::function<void(RoomDef&)>& setup = {}) {
    int r = fx::room("rBuntoFixture", [setup](RoomDef& d) {
      d.width = 800;
      d.height = 608;
      if (setup) setup(d);
    });
    global.gameStarted = 1;
    ASSERT_TRUE(fx::start(r));
    global.grav = 1;
  }
  // The boss with a Kid standing on a floor far below it.
  objBunto_Yuyuko* fight() {
    start([](RoomDef& d) {
      for (int i = 0; i < 15; ++i) d.place<objBlock>(160 + 32 * i, 512);
      d.place<objBunto_Yuyuko>(400, 160);
    });
    // Made after start(), in the room just entered. A test that calls fight() again gets a new Kid
    // here, so kid refers to the latest fight.
    kid = instance_create<objPlayer>(200, 495);
    return first<objBunto_Yuyuko>();
  }
  objBunto_BossBullet* bossBulletAt(objBunto_Yuyuko* boss) {
    // On the boss's own position, so the two already touch when the next step runs.
    return instance_create<objBunto_BossBullet>(boss->x, boss->y);
  }
  objPlayer* kid = nullptr;
};

TEST_F(BuntoStage, AHitTakesOnePointAndGivesImmunity) {
  auto* boss = fight();
  ASSERT_EQ(boss->CurrentHP, 28);
  ASSERT_TRUE(instance_exists<objBunto_HealthBar>());
  auto* b1 = bossBulletAt(boss);
  // The id is copied before the step because the hit destroys the bullet; from then on it is asked
  // for by id, not through the pointer.
  const double b1_id = b1->id;
  fx::step();
  EXPECT_FALSE(fx::alive(b1_id));
  EXPECT_EQ(boss->CurrentHP, 27);
  fx::step();
  EXPECT_EQ(boss->image_alpha, 0.25) << "faint while immune";
  auto* b2 = bossBulletAt(boss);
  const double b2_id = b2->id;
  fx::step();
  EXPECT_FALSE(fx::alive(b2_id)) << "destroyed while immune too";
  EXPECT_EQ(boss->CurrentHP, 27);
  // With the two steps before it this makes 77 steps since the hit. The immunity has run out by
  // then, so the third bullet counts and 27 becomes 26.
  fx::step(75);
  EXPECT_EQ(boss->image_alpha, 1);
  bossBulletAt(boss);
  fx::step();
  EXPECT_EQ(boss->CurrentHP, 26);
}

// The limit is tested before firing: the third shot finds two boss bullets and adds one, the
// fourth finds three and adds none, so the counts run 1, 2, 3, 3. At speed 6 the first has risen
// about 24 pixels by then, so none has left the room to make space.
TEST_F(BuntoStage, TheSpikeFiresOnlyWhileAtMostTwoBossBulletsFly) {
  start([](RoomDef& d) { d.place<objBunto_ShootingSpike>(384, 480); });
  auto* spike = first<objBunto_ShootingSpike>();
  EXPECT_EQ(spike->depth, 1500000);
  for (int n = 1; n <= 4; ++n) {
    auto* shot = instance_create<objBullet>(spike->x + 16, spike->y + 24);
    const double shot_id = shot->id;
    // Without speed the bullet stays where it was put, inside the spike, until the step tests for
    // the touch.
    shot->hspeed = 0;
    fx::step();
    EXPECT_FALSE(fx::alive(shot_id)) << "the Kid's bullet always ends";
    EXPECT_EQ(instance_number<objBunto_BossBullet>(), std::min(n, 3)) << "shot " << n;
  }
  auto* bb = first<objBunto_BossBullet>();
  EXPECT_EQ(bb->direction, 90);
  EXPECT_EQ(bb->speed, 6);
  EXPECT_EQ(bb->xstart, 400);
  EXPECT_EQ(bb->ystart, 480);
}

TEST_F(BuntoStage, PhaseOneRingsAt50ThenEvery20AndAColumnAt200) {
  auto* boss = fight();
  global.noDeath = 1;  // the rings would end the Kid, and the column needs him
  auto shots = [] { return instance_number<objBunto_RainbowShot>(); };
  fx::step(49);
  EXPECT_EQ(shots(), 0);
  fx::step();
  EXPECT_EQ(shots(), 10) << "the first ring";
  fx::step(19);
  EXPECT_EQ(shots(), 10);
  fx::step();
  EXPECT_EQ(shots(), 20);
  EXPECT_EQ(boss->RoundsFired, 2);
  // 49 + 1 + 19 + 1 + 129 makes 199 steps, one short of the column. Shots of type 1 are counted on
  // both sides of that step, so rings fired meanwhile do not matter.
  fx::step(129);
  int before = 0;
  with<objBunto_RainbowShot>([&](objBunto_RainbowShot& s) { before += req(s.type, 1); });
  EXPECT_EQ(before, 0);
  fx::step();
  int column = 0;
  with<objBunto_RainbowShot>([&](objBunto_RainbowShot& s) {
    if (!req(s.type, 1)) return;
    ++column;
    // The Kid stands at x 200 and the five shots spread up to 40 pixels to either side; the extra
    // 0.01 allows for rounding.
    EXPECT_NEAR(s.x, 200, 40.01);
    EXPECT_EQ(s.image_index, 6);
  });
  EXPECT_EQ(column, 5) << "the column at step 200, around the Kid";
}

TEST_F(BuntoStage, NoTimerCountsWhileTheKidIsDead) {
  auto* boss = fight();
  instance_destroy(kid);
  fx::step(100);
  // The timer still holds its starting 50 after twice that many steps, so it was held and did not
  // run out unseen.
  EXPECT_EQ(boss->attackTimer1A, 50);
  EXPECT_EQ(instance_number<objBunto_RainbowShot>(), 0);
}

TEST_F(BuntoStage, EachPhaseRunsItsOwnTimeline) {
  struct Case {
    double hp;
    int step;
    std::function<bool()> seen;
    const char* what;
  } cases[] = {
      {21, 50, [] { return instance_exists<objYellowBeam>(); }, "phase 2: the yellow beam at 50"},
      {21, 100, [] { return instance_number<objBunto_RainbowShot>() == 6; }, "phase 2: six burst shots at 100"},
      {14, 50, [] { return instance_exists<objGreenBeam>(); }, "phase 3: the green beam at 50"},
      {14, 125,
       [] { return instance_exists<objPurpleBeam>() && instance_number<objBunto_RainbowShot>() == 3; },
       "phase 3: the purple beam and the first wall at 125"},
      {7, 50, [] { return instance_exists<objGreenBeam>(); }, "phase 4: the green beam at 50"},
      {7, 100, [] { return instance_number<objBunto_RainbowShot>() == 2; }, "phase 4: a corner pair at 100"},
  };
  // Each case gets a fresh fight and writes the points straight into the boss, with no hit or
  // immunity involved. Checking one step early and again on the step pins the exact moment; a
  // condition that was true too soon fails the first check.
  for (const auto& c : cases) {
    auto* boss = fight();
    boss->CurrentHP = c.hp;
    fx::step(c.step - 1);
    EXPECT_FALSE(c.seen()) << c.what << " (a step early)";
    fx::step();
    EXPECT_TRUE(c.seen()) << c.what;
  }
}

TEST_F(BuntoStage, APhaseThreeTimerRestingAt75SendsOneGreenBeam) {
  auto* boss = fight();
  boss->CurrentHP = 14;
  fx::step(50);
  ASSERT_EQ(instance_number<objGreenBeam>(), 1);
  // The beam has just come at step 50, with 75 left of the 125 that lead to the purple one.
  // Without the Kid the timer rests on that value, and a beam sent whenever the timer reads 75
  // would come again on each of these 20 steps.
  instance_destroy(kid);
  fx::step(20);
  EXPECT_EQ(instance_number<objGreenBeam>(), 1);
}

TEST_F(BuntoStage, At14PointsHaltedBurstShotsFlyOn) {
  auto* boss = fight();
  boss->CurrentHP = 15;
  auto* burst = buntoShot(400, 300, 2, 1, 0, 0);
  burst->StoredSpeed = 5;
  // Keeps the shot's own salvo far away, so the speed of 5 can't come from the end of a salvo but
  // from the boss reaching 14.
  burst->BurstTimer = 1000;
  bossBulletAt(boss);
  fx::step();
  ASSERT_EQ(boss->CurrentHP, 14);
  EXPECT_EQ(burst->speed, 5);
}

// The last point may come from either bullet: the boss never stays at 0.
TEST_F(BuntoStage, TheLastHitEndsTheFightWhicheverBulletLandsIt) {
  for (bool kidsOwn : {false, true}) {
    auto* boss = fight();
    boss->CurrentHP = 1;
    auto* shot = buntoShot(200, 300, -1, 0, 3, 0);
    if (kidsOwn) {
      auto* b = instance_create<objBullet>(boss->x, boss->y);
      b->hspeed = 0;
    } else {
      bossBulletAt(boss);
    }
    fx::step();
    EXPECT_FALSE(instance_exists<objBunto_Yuyuko>()) << (kidsOwn ? "Kid's bullet" : "boss bullet");
    EXPECT_FALSE(instance_exists<objBunto_HealthBar>());
    auto* warp = first<objBunto_WarpFade>();
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->xstart, 320);
    EXPECT_EQ(warp->ystart, 0);
    EXPECT_EQ(shot->speed, 6);
    // The shot and the Kid share x 200, so the Kid lies at 270 and straight away is 270 + 180 =
    // 450. Both sides are taken modulo 360, which makes 450 and 90 equal.
    EXPECT_NEAR(std::fmod(shot->direction, 360), std::fmod(point_direction(shot->x, shot->y, kid->x, kid->y) + 180, 360), 1e-6)
        << "straight away from the Kid";
  }
}

TEST_F(BuntoStage, TheFinalWarpSinksAndEndsTheStageAtAnyAlpha) {
  global.stage = 20;
  start();
  auto* warp = instance_create<objBunto_WarpFade>(320, 0);
  fx::step(49);
  EXPECT_EQ(warp->image_alpha, 0);
  fx::step(100);
  EXPECT_EQ(warp->y, 260) << "stops at y 260";
  EXPECT_GT(warp->image_alpha, 0);
  // Ten more steps tell a warp that has stopped at 260 from one that was just passing it.
  fx::step(10);
  EXPECT_EQ(warp->y, 260);

  start();
  instance_create<objBunto_WarpFade>(320, 0);
  // The first half showed alpha still 0 after 49 steps, so on this first step the Kid touches a
  // warp that can't be seen yet.
  instance_create<objPlayer>(400, 30);
  fx::step();
  EXPECT_EQ(instance_number<objStageClearUI>(), 1) << "transparent, and it still ends the stage";
}

TEST_F(BuntoStage, ShotsLeaveTheViewOnlyAfterTheirFirst50Steps) {
  start();
  auto* outside = buntoShot(-16, 300, -1, 0, 0, 0);
  const double outside_id = outside->id;
  fx::step(49);
  EXPECT_TRUE(fx::alive(outside_id));
  fx::step(2);
  EXPECT_FALSE(fx::alive(outside_id));
}

TEST_F(BuntoStage, TheOddWallShotTurnsBackOnce) {
  start();
  auto* odd = buntoShot(-16, 496, 3, 6, 4, 0);
  auto* plain = buntoShot(-16, 461, 3, 2, 4, 0);
  fx::step(38);
  EXPECT_EQ(odd->Reversed, 0);
  fx::step();
  EXPECT_EQ(odd->Reversed, 1);
  // Taken at step 39, where the odd shot turns. The plain shot is followed to step 119 and must
  // still have Reversed 0.
  const double odd_id = odd->id, plain_id = plain->id, turned_at = odd->x;
  fx::step(20);
  // Looked up again: a shot back out of the view is reclaimed.
  auto* back = dynamic_cast<objBunto_RainbowShot*>(find_instance(odd_id));
  ASSERT_NE(back, nullptr);
  EXPECT_LT(back->x, turned_at) << "on its way back";
  EXPECT_EQ(back->Reversed, 1);
  fx::step(60);
  auto* on = dynamic_cast<objBunto_RainbowShot*>(find_instance(plain_id));
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->Reversed, 0);
  EXPECT_GT(on->x, 400);
}

TEST_F(BuntoStage, ABurstShotFiresFourShotsAtOnePoint) {
  start([](RoomDef& d) { d.place<objBunto_Yuyuko>(400, 160); });
  // Puts the boss's first ring far beyond the 22 steps played here, so the shots counted below
  // come from the salvo.
  first<objBunto_Yuyuko>()->attackTimer1A = 1000;
  auto* k = instance_create<objPlayer>(100, 500);
  auto* burst = buntoShot(400, 300, 2, 1, 3, 0);
  burst->StoredSpeed = 3;
  burst->BurstTimer = 2;
  fx::step(2);
  EXPECT_EQ(burst->speed, 0) << "halted for the salvo";
  EXPECT_EQ(burst->TargetX, k->x);
  double aim = point_direction(burst->x, burst->y, burst->TargetX, burst->TargetY);
  // The Kid moves after the aim was taken; a shot that aimed afresh would now differ from it.
  k->x = 700;
  fx::step(20);
  int salvo = 0;
  with<objBunto_RainbowShot>([&](objBunto_RainbowShot& s) {
    if (&s == burst) return;
    ++salvo;
    EXPECT_NEAR(s.direction, aim, 1e-6) << "every shot at the point taken when the salvo began";
  });
  EXPECT_EQ(salvo, 4);
  EXPECT_EQ(burst->speed, 3) << "moves on with the fourth shot";
}

TEST_F(BuntoStage, TheGlareTrapFalls208PixelsOnlyAfterItsTrigger) {
  start([](RoomDef& d) { d.place<objBunto_GlareTrap>(768, 368); });
  auto* trap = first<objBunto_GlareTrap>();
  fx::step(10);
  EXPECT_EQ(trap->y, 368);
  global.trigger[1] = 1;
  fx::step(60);
  EXPECT_EQ(trap->y, 576);
  EXPECT_EQ(trap->vspeed, 0);
}

TEST_F(BuntoStage, TheBackdropFadesByTheDistanceToTheExit) {
  start([](RoomDef& d) {
    d.place<objWarp>(688, 112).xscale = 3;
    // back() is the warp placed on the line above, so this has to come before the next place().
    d.instances.back().yscale = 3;
    d.place<objBunto_BackgroundTransition>(0, 0);
  });
  auto* fade = first<objBunto_BackgroundTransition>();
  auto* k = instance_create<objPlayer>(0, 0);
  struct Case {
    double d, alpha;
  } cases[] = {{160, 1}, {560, 0}, {60, 1.25}};
  for (const auto& c : cases) {
    // The warp's centre is 688 + 48 = 736 across and 112 + 48 = 160 down, so the Kid stands
    // exactly c.d away. The cases fit (560 - d) / 400: 160 gives 1, 560 gives 0 and 60 gives 1.25,
    // which is not cut off at 1.
    k->x = 736 - c.d;
    k->y = 160;
    k->hspeed = 0;
    k->vspeed = 0;
    // Called directly instead of stepping the room, so the Kid can't fall or move before the
    // distance is read.
    fade->ev_step();
    EXPECT_NEAR(fade->image_alpha, c.alpha, 1e-9) << "at " << c.d;
  }
}

TEST_F(BuntoStage, KillersStuckInWallsGoBehindTheTiles) {
  for (bool stage3 : {false, true}) {
    start([](RoomDef& d) {
      d.place<objBlock>(300, 300);
      d.place<objSpikeUp>(310, 300);
      d.place<objSpikeUp>(500, 300);
      d.place<objCherryBounce>(316, 316);
      d.place<objCherry>(600, 100);
    });
    buntoHideKillers(stage3, stage3);
    std::vector<double> spikeDepths;
    with<objSpikeUp>([&](objSpikeUp& s) { spikeDepths.push_back(s.depth); });
    // The spike at 310 overlaps the block at 300 and goes behind; the one at 500 is free and keeps
    // depth 10.
    EXPECT_EQ(spikeDepths, (std::vector<double>{1200000, 10}));
    auto* bouncing = first<objCherryBounce>();
    EXPECT_EQ(bouncing->depth, stage3 ? 0 : 1200000);
    int white = 0;
    with<objCherry>([&](objCherry& c) { white += c.sprite_index == sprCherryWhite; });
    // One objCherry was placed, yet 2 are expected: with<objCherry> visits the bouncing cherry as
    // well.
    EXPECT_EQ(white, stage3 ? 2 : 0);
  }
}

}  // namespace
