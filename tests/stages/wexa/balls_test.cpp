// The bouncy-ball stage's balls and refills in small rooms: the bounce that
// ignores gravity and keeps the jumps, the one-sided shoot refreshers, and
// the water that refills every step.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stages/wexa/balls.h"

namespace {

using namespace engine;

class WexaBalls : public hz::Test {
 protected:
  objPlayer* start(const std::function<void(RoomDef&)>& setup) {
    hz::start(setup);
    global.gameStarted = 1;
    auto* k = hz::make<objPlayer>(400, 300);
    k->frozen = 1;
    return k;
  }
  objPlayer* kid() { return first<objPlayer>(); }
};

TEST_F(WexaBalls, EveryBallThrowsUpAtAFullJumpWhateverTheGravityAndKeepsTheJumps) {
  const struct {
    int ball;
    double grav, vspeed, djump, numJumps;
  } cases[] = {
      {objWexa_Bouncy::kIndex, 1, 5, 0, 2},       {objWexa_VBouncy::kIndex, 1, -12, 1, 2},
      {objWexa_HBouncy::kIndex, -1, -5, 0.5, 3}, {objWexa_BouncyMini::kIndex, 1, 0, 0, 3},
      {objWexa_BouncyMini2::kIndex, -1, 3, 1, 2},
  };
  for (auto c : cases) {
    SCOPED_TRACE(object_get_name(c.ball));
    auto* k = start([&](RoomDef& d) { d.place_index(c.ball, 392, 296); });
    global.grav = c.grav;
    k->vspeed = c.vspeed;
    k->djump = c.djump;
    k->numJumps = c.numJumps;
    // Every step of the overlap, not only the first.
    for (int i = 0; i < 3; ++i) {
      k->x = 400;
      k->y = 300;
      fx::step();
      EXPECT_EQ(k->vspeed, -8.5) << i;
    }
    EXPECT_EQ(k->djump, c.djump);
    EXPECT_EQ(k->numJumps, c.numJumps);
  }
}

TEST_F(WexaBalls, BallsLieBehindEverythingButWater) {
  start([](RoomDef& d) { d.place<objWexa_Bouncy>(0, 0); });
  EXPECT_EQ(first<objWexa_Bouncy>()->depth, 1200000005);
}

TEST_F(WexaBalls, ShootRefreshersTakeBulletsFromOneSideAndRefillOnce) {
  const struct {
    bool left;          // the refresher kind
    double hspeed;      // the bullet's
    double numJumps, djump, after;
  } cases[] = {
      {false, 16, 2, 0, 1},   {false, -16, 2, 0, 0},   {false, 0, 2, 0, 1},  {true, -16, 2, 0, 1},
      {true, 16, 2, 0, 0},    {false, 16, 3, 0, 0.5},  {true, -16, 3, 0.75, 1},
  };
  for (auto c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << " " << c.hspeed << " " << c.numJumps);
    auto* k = start([&](RoomDef& d) {
      if (c.left) d.place<objWexa_ShootRefresherL>(200, 100);
      else d.place<objWexa_ShootRefresherR>(200, 100);
    });
    k->numJumps = c.numJumps;
    k->djump = c.djump;
    auto fire = [&] {
      auto* b = instance_create<objBullet>(c.hspeed > 0 ? 180 : (c.hspeed < 0 ? 240 : 216), 116);
      b->hspeed = c.hspeed;
      fx::step(3);
      b->instance_destroy();
    };
    fire();
    EXPECT_EQ(k->djump, c.after);
    bool used = rne(c.after, c.djump);
    auto* r = first<objShootRefresher>();
    EXPECT_EQ(r->image_index, used ? 1 : 0);
    // A later bullet on a used refresher gives nothing.
    k->djump = 0;
    fire();
    EXPECT_EQ(k->djump, used ? 0 : c.after);
  }
}

// Whatever walks a shared family (a refresher's, a vine's, the water's) must
// meet the stage's kinds in it, and the right-hand refresher must not take in
// the left-hand one.
TEST_F(WexaBalls, TheRefillKindsBelongToTheirSharedFamilies) {
  const struct {
    int kind, parent;
  } rows[] = {
      {objWexa_ShootRefresherR::kIndex, objShootRefresher::kIndex},
      {objWexa_ShootRefresherL::kIndex, objShootRefresherR::kIndex},
      {objWexa_VineR::kIndex, objWalljumpR::kIndex},
      {objWexa_DarkVineR::kIndex, objWalljumpR::kIndex},
      {objWexa_VineL::kIndex, objWalljumpL::kIndex},
      {objWexa_DarkVineL::kIndex, objWalljumpL::kIndex},
      {objWexa_Water3::kIndex, objWater2::kIndex},
      {objWexa_WaterSpikeUp::kIndex, objWater2::kIndex},
      {objWexa_WaterSpikeDown::kIndex, objWater2::kIndex},
  };
  for (auto r : rows) EXPECT_EQ(object_get_parent(r.kind), r.parent) << object_get_name(r.kind);
  EXPECT_FALSE(object_is_ancestor(objWexa_ShootRefresherL::kIndex, objWexa_ShootRefresherR::kIndex));
  EXPECT_FALSE(object_is_ancestor(objWexa_TJumpL::kIndex, objWalljumpL::kIndex)) << "gold vines are no plain vines";
}

TEST_F(WexaBalls, WaterRefillsEveryStepAndSlowsTheFall) {
  for (int water : {objWexa_Water3::kIndex, objWexa_WaterSpikeUp::kIndex}) {
    SCOPED_TRACE(object_get_name(water));
    auto* k = start([&](RoomDef& d) {
      Placement& w = d.place_index(water, 384, 288);
      w.xscale = w.yscale = 2;
    });
    for (int i = 0; i < 3; ++i) {
      k->djump = 0;
      k->vspeed = 6;
      k->x = 400;
      k->y = 310;
      fx::step();
      EXPECT_EQ(k->djump, 1) << i;
      EXPECT_LE(k->vspeed, 2.4) << i;
    }
  }
  // The water spikes' own refill, for any caller: half a jump with three jumps.
  auto* k = start([](RoomDef& d) { d.place<objWexa_WaterSpikeLeft>(0, 0); });
  k->numJumps = 3;
  k->djump = 0;
  first<objWexa_WaterSpikeLeft>()->event_user(0);
  EXPECT_EQ(k->djump, 0.5);
}

}  // namespace
