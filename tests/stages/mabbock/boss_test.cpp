// Sunfish Jones in a tiny room: its attack rhythm and speeds, hits and bar,
// the homing missile, and the death that opens the wall.
#include <gtest/gtest.h>

#include <vector>

#include "assets/ids/mabbock.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/mabbock/boss.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Steps the boss through its attacks and its death, and its missile through homing and hits,
// mostly by comparing what exists after each step with what existed before. The boss is usually
// placed together with a bar, which it knows by id; a hit lowers the boss's points and the bar
// follows one step later. Hits come from motionless projectiles made on top of the target, and
// they take effect in the next fx::step. Killing the boss leaves a separate death object that
// carries on with the bursts.
class MabbockBoss : public hz::Test {};

// The boss room's boss with the bar its creation code makes.
void bossWithBar(RoomDef& d) {
  // The boss holds its bar through the id in a, and the bar starts with the boss's own points as
  // both current and full value. The width is then 768 * bossHP / maxHP, or 51.2 for each of the
  // 15 points.
  d.place<objMabbockSunfishJones>(704, 96, [](objMabbockSunfishJones& b) {
    auto* bar = instance_create<objHPbar>(16, 16);
    b.a = bar->id;
    bar->bossHP = b.bossHP;
    bar->maxscale = 768;
    bar->maxHP = b.bossHP;
  });
}

// Made at the boss's present position because it moves, and stopped so that it still overlaps it
// when the next step runs. The caller has to run that step.
void hit(objMabbockSunfishJones& boss) { instance_create<objMabbockCannonball>(boss.x, boss.y)->speed = 0; }

TEST_F(MabbockBoss, SevenShotsThenTwoMissilesOnAFixedBeat) {
  hz::start(bossWithBar);
  auto* boss = first<objMabbockSunfishJones>();
  struct Event {
    int step;
    int kind;  // 1 shot, 2 missile
  };
  std::vector<Event> seen;
  std::vector<double> speeds;
  int shots = 0, missiles = 0, attackStart = 0;
  // The last event checked, the first shot of the second cycle, falls in step 796, so the loop
  // cannot be made much shorter.
  for (int s = 1; s <= 800; ++s) {
    fx::step();
    if (!attackStart && !req(boss->attackState, 0)) attackStart = s;
    if (instance_number<objMabbockJonesShot>() > shots) seen.push_back({s, 1});
    if (instance_number<objMabbockJonesMissile>() > missiles) seen.push_back({s, 2});
    // Stored afresh after each step, so projectiles that have gone lower the mark and the next
    // launch still shows as a rise.
    shots = instance_number<objMabbockJonesShot>();
    missiles = instance_number<objMabbockJonesMissile>();
    if (s == 100 || s == 150 || s == 145 + 7 * 82 + 25) speeds.push_back(boss->speed);
  }
  EXPECT_EQ(attackStart, 120) << "first attack in its 120th step";
  ASSERT_GE(seen.size(), 9u);
  // A shot 12 steps into each attack, the next attack 70 steps after it.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(seen[i].kind, 1);
    // The first attack starts in step 120 and fires 12 steps in, at 132. The next starts 70 steps
    // later, at 202, and fires at 214, which gives the spacing of 82.
    EXPECT_EQ(seen[i].step, 132 + 82 * i) << "shot " << i;
  }
  // 132 + 492 + 70 = 694. The missiles follow at 714 and 722, in keeping with four steps per
  // animation frame: frame 5 after 20 steps, frame 7 after 28.
  int launch = 132 + 82 * 6 + 70;
  EXPECT_EQ(seen[7].kind, 2);
  EXPECT_EQ(seen[7].step, launch + 20) << "first missile on frame 5";
  EXPECT_EQ(seen[8].kind, 2);
  EXPECT_EQ(seen[8].step, launch + 28) << "second on frame 7";
  EXPECT_EQ(seen[9].kind, 1);
  EXPECT_EQ(seen[9].step, launch + 20 + 70 + 12) << "the cycle starts again";
  EXPECT_DOUBLE_EQ(speeds[0], 1.55);
  EXPECT_DOUBLE_EQ(speeds[1], 2) << "faster once the first attack has ended";
}

TEST_F(MabbockBoss, StandsStillAndUnsquashedWhileLaunching) {
  hz::start(bossWithBar);
  auto* boss = first<objMabbockSunfishJones>();
  // Makes the very first attack a missile launch, so the test need not sit through seven shots.
  boss->launchRevo = 0;
  // Attacks begin in step 120, so this is shortly after the launch has started, and the 30 steps
  // below take in both missiles.
  fx::step(125);
  EXPECT_EQ(boss->attackState, 2);
  double y = boss->y;
  fx::step(30);
  EXPECT_EQ(boss->y, y);
  EXPECT_EQ(boss->image_xscale, 1);
  EXPECT_EQ(boss->image_yscale, 1);
}

TEST_F(MabbockBoss, FifteenHitsShrinkTheBarAndKillIt) {
  hz::start(bossWithBar);
  auto* boss = first<objMabbockSunfishJones>();
  auto* bar = first<objHPbar>();
  fx::step(2);
  EXPECT_DOUBLE_EQ(bar->image_xscale, 768);
  // Stops one hit short of death: after 14 hits the bar is down to 768 - 716.8 = 51.2, one
  // fifteenth.
  for (int i = 1; i <= 14; ++i) {
    hit(*boss);
    fx::step(2);  // the bar redraws in its next step
    EXPECT_EQ(boss->bossHP, 15 - i);
    EXPECT_NEAR(bar->image_xscale, 768 - 51.2 * i, 1e-9) << "hit " << i;
  }
  // The hits used about 30 steps, so this lands near step 130, inside the attack that began at
  // 120. The killing hit must work during an attack too.
  fx::step(100);
  ASSERT_EQ(boss->attackState, 1) << "mid-attack";
  hit(*boss);
  fx::step();
  EXPECT_FALSE(instance_exists<objMabbockSunfishJones>());
  EXPECT_FALSE(instance_exists<objHPbar>());
  EXPECT_TRUE(instance_exists<objMabbockJonesDeath>());
}

TEST_F(MabbockBoss, AHitWithNoBarIsCountedNotACrash) {
  hz::start([](RoomDef& d) { d.place<objMabbockSunfishJones>(704, 300); });
  auto* boss = first<objMabbockSunfishJones>();
  hit(*boss);
  fx::step();
  EXPECT_EQ(boss->bossHP, 14);
  // A hit that finds no bar still costs a point and uses up the cannonball; it is tallied apart so
  // that it can be noticed.
  EXPECT_EQ(boss->unbarredHits, 1);
  EXPECT_EQ(instance_number<objMabbockCannonball>(), 0);
}

TEST_F(MabbockBoss, DeathBurstsOpensTheWallAndShowsTheArrow) {
  hz::start([](RoomDef& d) {
    bossWithBar(d);
    d.place<objMabbockBossWall>(608, 0).xscale = 6;
    d.place<objMabbockArrow>(672, 448, [](objMabbockArrow& a) { a.visible = false; });
  });
  global.currentMusicID = musMabbockBoss;
  auto* boss = first<objMabbockSunfishJones>();
  // Leaves one point, so a single hit brings the death about.
  boss->bossHP = 1;
  hit(*boss);
  fx::step();
  EXPECT_EQ(global.currentMusicID, -1) << "music stops in the step the boss dies";
  EXPECT_TRUE(instance_exists<objMabbockBossWall>());
  EXPECT_TRUE(first<objMabbockArrow>()->visible);
  fx::step();
  EXPECT_FALSE(instance_exists<objMabbockBossWall>()) << "gone the step after";
  std::vector<int> bursts;
  int big = 0;
  // Counts steps since the boss died. The step that removed the wall was the first, so the loop
  // goes on from 2.
  for (int s = 2; s <= 160; ++s) {
    fx::step();
    int now = 0;
    if (!big && instance_exists<objMabbockBigExplosion>()) big = s;
    with<objMabbockExplosion>([&](objMabbockExplosion& e) {
      // An explosion's frame stands at 0.5 after the step it was made in, so this finds new ones
      // and passes over those still playing.
      if (req(e.image_index, 0.5)) ++now;  // made this step
    });
    if (now > 0) bursts.push_back(s);
  }
  // One burst every 6 steps from step 7 on: 7 + 24 * 6 = 151, the step in which the big explosion
  // appears.
  ASSERT_EQ(bursts.size(), 25u);
  EXPECT_EQ(bursts.front(), 7);
  EXPECT_EQ(bursts.back(), 151);
  EXPECT_EQ(big, 151);
  EXPECT_FALSE(instance_exists<objMabbockJonesDeath>());
}

TEST_F(MabbockBoss, MissileTurnsClockwiseLocksOnAndTakesThreeSpacedHits) {
  // Directions grow anticlockwise, so a clockwise turn of 2.7 from 0 gives 357.3. The Kid right
  // above is at 90, which the missile approaches the long way round.
  struct Case {
    double kidX, kidY;
    double afterOne;  // direction after its first step
  };
  // Straight to its right: locks at once. Right above: turns clockwise through 360.
  // Level and to its left: no turn at all.
  for (Case c : {Case{600, 300, 0}, Case{300, 100, 360 - 2.7}, Case{100, 300, 0}}) {
    hz::start([c](RoomDef& d) {
      d.place<objBlock>(0, 544).xscale = 25;
      d.place<objPlayer>(c.kidX, c.kidY);
      d.place<objMabbockJonesMissile>(300, 300);
    });
    auto* m = first<objMabbockJonesMissile>();
    fx::step();  // the Kid only starts to fall in this step's motion
    EXPECT_NEAR(m->direction, c.afterOne, 1e-9) << c.kidX << "," << c.kidY;
  }
  // Starts a new room without a Kid, so the missile has nothing to home on while the hits are
  // counted.
  hz::start([](RoomDef& d) { d.place<objMabbockJonesMissile>(300, 300); });
  auto* m = first<objMabbockJonesMissile>();
  double id = m->id;
  // Puts a still bullet on the missile and runs one step, so each call also counts as a step
  // towards the 15 between hits.
  auto shoot = [&] {
    instance_create<objBullet>(m->x, m->y)->speed = 0;
    fx::step();
  };
  shoot();  // iframes has not yet run down from 15
  EXPECT_EQ(m->hp, 3);
  fx::step(14);
  shoot();
  EXPECT_EQ(m->hp, 2);
  fx::step(10);
  shoot();  // within 15 steps of the counted hit
  EXPECT_EQ(m->hp, 2);
  // 10 + 1 + 4 + 1 = 16 steps after the last counted hit, so this one counts. The final shot comes
  // after 14 + 1 = 15, which is enough as well.
  fx::step(4);
  shoot();
  EXPECT_EQ(m->hp, 1);
  fx::step(14);
  shoot();
  EXPECT_FALSE(fx::alive(id));
  // No bullet is left over, not even from the shots that cost the missile nothing.
  EXPECT_EQ(instance_number<objBullet>(), 0);
}

TEST_F(MabbockBoss, MissileLeavesTheRoomOnlyAfterItsHomingTime) {
  hz::start([](RoomDef& d) { d.place<objMabbockJonesMissile>(780, 300); });
  auto* m = first<objMabbockJonesMissile>();
  double id = m->id;
  fx::step(130);
  EXPECT_TRUE(fx::alive(id)) << "outside while homing";
  EXPECT_GT(m->x, 800);
  EXPECT_NEAR(m->speed, 8, 0.11) << "up from 2 in about 60 steps after its slow start";
  // 130 + 360 = 490 steps are gone; the ten that follow end the homing time at 500.
  fx::step(360);
  m->x = 740;  // back inside, ten steps before its homing ends
  // At about 8 pixels a step it goes from 740 to roughly 820, outside the room, yet must survive
  // because it is still homing.
  fx::step(10);
  EXPECT_TRUE(fx::alive(id)) << "left again while still homing";
  // The same way out again, now after the homing time, and this time leaving the room ends it.
  m->x = 760;
  fx::step(10);
  EXPECT_FALSE(fx::alive(id));
}

}  // namespace
