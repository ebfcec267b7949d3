// The sixth star level's towers and shots in a small room: when each kind
// first fires, how the held clock and the trigger gate shift that, and how
// shots run out, burst and rebound.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/ids/mirvo.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "star/camera.h"
#include "star/level6/towers.h"

namespace {

using namespace engine;

// The Kid held in place (he would fall out of the bare room).
struct Pin {
  objPlayer* kid = nullptr;
  double x = 0, y = 0;
} pin;

class StarTowers : public hz::Test {
 protected:
  void SetUp() override {
    hz::Test::SetUp();
    pin = {};
  }
};

constexpr double kTx = 400, kTy = 300;


void still_kid(double x, double y) {
  pin = {hz::make<objPlayer>(x, y), x, y};
  pin.kid->frozen = 1;
  global.grav = 0;  // no falling: ranges are measured to the pixel
}

void run(int n = 1) {
  for (int i = 0; i < n; ++i) {
    if (pin.kid && instance_exists(pin.kid->id)) {
      pin.kid->x = pin.x;
      pin.kid->y = pin.y;
      pin.kid->vspeed = 0;
    }
    fx::step();
  }
}

int shots_now() {
  return instance_number<objStarStage6Projectile>() + instance_number<objStarStage6BlasterProjectile>() +
         instance_number<objStarStage6BouncerProjectile>();
}

// Steps until the first shot appears; 0 when none within `limit`.
int first_shot_within(int limit) {
  for (int s = 1; s <= limit; ++s) {
    run();
    if (shots_now() > 0) return s;
  }
  return 0;
}

template <class Tower>
void place_tower() {
  hz::start([](RoomDef& d) { d.place<Tower>(kTx, kTy, [](Tower& t) { t.image_xscale = t.image_yscale = 2; }); });
}

using Placer = void (*)();

struct FirstShot {
  const char* kind;
  Placer place;
  double kid_dx;  // the Kid stands this far to the right of the tower's origin
  int from_start, after_hold;
};

TEST_F(StarTowers, AimingKindsFireOnTheirStepFromStartAndAfterAHeldClock) {
  const FirstShot cases[] = {
      {"aimer", place_tower<objStarStage6Aimer>, 160, 45, 11},  // exactly the range is in range
      {"blaster", place_tower<objStarStage6Blaster>, 90, 11, 2},
      {"sprayer", place_tower<objStarStage6Sprayer>, 256, 50, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    pin = {};
    c.place();
    still_kid(kTx + c.kid_dx, kTy);
    EXPECT_EQ(first_shot_within(200), c.from_start);

    pin = {};
    c.place();
    still_kid(kTx - c.kid_dx - 100, kTy);
    run(150);
    ASSERT_EQ(shots_now(), 0);
    pin.x = kTx + c.kid_dx;
    EXPECT_EQ(first_shot_within(200), c.after_hold);
  }
}

// The base's own settings, which a kind that leaves one alone keeps: the aimer's
// turret, a 40-step clock and a muzzle 32 px over the origin.
TEST_F(StarTowers, BareBaseKeepsItsOwnTurretClockAndMuzzle) {
  place_tower<objStarStage6Tower>();
  auto* tw = first<objStarStage6Tower>();
  ASSERT_NE(tw, nullptr);
  const struct {
    const char* var;
    double got, want;
  } cases[] = {
      {"top_sprite", tw->top_sprite, static_cast<double>(sprMirvoAimerTowerIdle)},
      {"fire_frequency", tw->fire_frequency, 40},
      {"height", tw->height, 32},
      {"fire_radius", tw->fire_radius, 0},
      {"muzzle y", tw->muzzle_y(0), kTy - 32},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.var;
  run(40);
  EXPECT_EQ(shots_now(), 0);  // the base never fires
}

TEST_F(StarTowers, OneStepBeyondTheRangeHoldsFire) {
  place_tower<objStarStage6Aimer>();
  still_kid(kTx + 161, kTy);
  EXPECT_EQ(first_shot_within(200), 0);
  EXPECT_EQ(first<objStarStage6Aimer>()->out_of_range, 1);
}

TEST_F(StarTowers, SprayerBurstIsThreeShotsTenDegreesApartFiveStepsApart) {
  place_tower<objStarStage6Sprayer>();
  still_kid(kTx + 200, kTy - 13);  // level with the muzzle: the line to the Kid is 0 degrees
  run(49);
  ASSERT_EQ(shots_now(), 0);
  const double expected_dir[] = {350, 0, 10};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    run(k == 0 ? 1 : 5);
    ASSERT_EQ(instance_number<objStarStage6Projectile>(), k + 1);
    auto* s = instance_find<objStarStage6Projectile>(k);
    EXPECT_NEAR(std::fmod(s->direction + 360, 360), expected_dir[k], 1e-6);
    EXPECT_DOUBLE_EQ(s->speed, 5);
    EXPECT_DOUBLE_EQ(s->range, 206);
    EXPECT_NEAR(s->x, kTx, 1e-9);
    EXPECT_NEAR(s->y, kTy - 13, 1e-9);
  }
  run(5);
  EXPECT_EQ(instance_number<objStarStage6Projectile>(), 3);  // the burst is over
}

struct Gated {
  const char* kind;
  Placer place;
  int first_after_open;  // steps after the gate opens at step 50
};

TEST_F(StarTowers, TriggeredTowersWaitForTheGateAndTheRemoverClosesIt) {
  // The Octo counts only gated steps; the others fire at the next multiple of the shared clock.
  const Gated cases[] = {
      {"octo", [] { hz::start([](RoomDef& d) { d.place<objStarStage6Octo>(kTx, kTy, [](auto& t) { t.trg = 1; }); }); },
       110},
      {"spiral",
       [] { hz::start([](RoomDef& d) { d.place<objStarStage6Spiral>(kTx, kTy, [](auto& t) { t.trg = 1; }); }); }, 20},
      {"aimer",
       [] {
         hz::start([](RoomDef& d) { d.place<objStarStage6Aimer>(kTx, kTy, [](auto& t) { t.trg = 1; }); });
         still_kid(kTx + 100, kTy);
       },
       40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    pin = {};
    c.place();
    run(50);
    ASSERT_EQ(shots_now(), 0);
    hazards::trigger_entry(1) = 1;
    EXPECT_EQ(first_shot_within(300), c.first_after_open);
  }
  // A Kid in the remover closes the gate again and makes plain shots fade.
  pin = {};  // the aimer case's Kid went with its room
  hz::start([](RoomDef& d) {
    d.place<objStarStage6Spiral>(kTx, kTy, [](auto& t) { t.trg = 1; });
    d.place<objStarStage6ProjectileRemover>(100, 100);
  });
  hazards::trigger_entry(1) = 1;
  run(35);
  ASSERT_EQ(shots_now(), 2);
  still_kid(110, 110);
  run();
  EXPECT_EQ(hazards::trigger_entry(1), 0);
  EXPECT_EQ(first<objStarStage6Projectile>()->despawn, 1);
  run(12);
  EXPECT_EQ(shots_now(), 0);
  run(100);
  EXPECT_EQ(shots_now(), 0);
}

TEST_F(StarTowers, BouncerTurnsItsAim120DegreesPerShotWithin35) {
  place_tower<objStarStage6Bouncer>();
  const double base[] = {165, 285, 45};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    run(199);
    int before = instance_number<objStarStage6BouncerProjectile>();
    run();
    ASSERT_EQ(instance_number<objStarStage6BouncerProjectile>(), before + 1);
    auto* s = instance_find<objStarStage6BouncerProjectile>(before);
    double off = std::remainder(s->direction - base[k], 360.0);
    EXPECT_LE(std::fabs(off), 35);
    EXPECT_DOUBLE_EQ(s->speed, 2);
  }
}

TEST_F(StarTowers, ASpentShotFadesHarmlessly) {
  hz::start();
  auto* s = hz::make<objStarStage6Projectile>(400, 300);
  s->range = 10;
  s->speed = 5;
  run(2);
  EXPECT_EQ(s->despawn, 1);
  EXPECT_EQ(s->mask_index, sprNone);
  // An unlimited shot never runs out.
  auto* u = hz::make<objStarStage6Projectile>(400, 300);
  u->speed = 0;
  run(30);
  EXPECT_EQ(u->range, 9999);
  EXPECT_EQ(u->despawn, 0);
}

TEST_F(StarTowers, BlasterShotBurstsAndShakesOnEveryEndButAFade) {
  hz::start([](RoomDef& d) { d.place<objStarCamera>(0, 0); });
  auto* cam = first<objStarCamera>();
  // Leaving the view counts as a burst.
  auto* s = hz::make<objStarStage6BlasterProjectile>(400, 300);
  s->x = 5000;
  run();
  ASSERT_EQ(instance_number<objStarStage6BlasterProjectile>(), 0);
  ASSERT_EQ(instance_number<objStarStage6BlasterExplosion>(), 1);
  EXPECT_EQ(cam->shake_dur, 15);
  EXPECT_EQ(cam->shake_x_dist, 4);
  EXPECT_EQ(cam->shake_y_repeats, 3);
  auto* e = first<objStarStage6BlasterExplosion>();
  run(2);
  EXPECT_NE(e->mask_index, sprNone);
  run();
  EXPECT_EQ(e->mask_index, sprNone);  // it kills for three steps only
  run(22);
  EXPECT_EQ(instance_number<objStarStage6BlasterExplosion>(), 1);
  run();
  EXPECT_EQ(instance_number<objStarStage6BlasterExplosion>(), 0);  // 27 steps in all

  // A shot that fades at the end of its range leaves nothing behind.
  auto* f = hz::make<objStarStage6BlasterProjectile>(400, 300);
  f->range = 2;
  f->speed = 0.5;
  run(30);
  EXPECT_EQ(instance_number<objStarStage6BlasterProjectile>(), 0);
  EXPECT_EQ(instance_number<objStarStage6BlasterExplosion>(), 0);
}

}  // namespace
