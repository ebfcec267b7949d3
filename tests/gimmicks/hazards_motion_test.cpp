// Hazards that move or change by themselves: jump spikes, traps, cherry circle,
// cannon, health bar, sheep, magnet and vines.
#include <cmath>
#include <vector>

#include "assets/ids/hazards.h"
#include "gimmicks/field_stars.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_triggers.h"
#include "hazards_fixture.h"

namespace {

using namespace engine;

// Raises user event 0 on each jump spike in the room, the event that sets a slide going. No Kid is
// needed, so a test chooses exactly between which two steps a jump falls.
void jump() {
  with<objJumpSpike>([](objJumpSpike& s) { s.event_user(0); });
}

class JumpSpikes : public hz::Test {};

TEST_F(JumpSpikes, SlideFollowsTheParityOfJumps) {
  hz::start();
  auto* s = hz::make<objJumpSpike_UpIn>(64, 320);
  jump();
  std::vector<double> ys;
  // The range is 32 pixels at 6 a step: five steps go from 320 to 290, the sixth covers just the
  // last 2 to 288, and the seventh shows the spike at rest there.
  for (int i = 0; i < 7; ++i) {
    fx::step();
    ys.push_back(s->y);
  }
  EXPECT_EQ(ys, (std::vector<double>{314, 308, 302, 296, 290, 288, 288}));
  jump();
  // Six steps are exactly what a full slide takes, five of 6 pixels and one of 2, so the way back
  // and the third jump's slide both end at a limit.
  fx::step(6);
  EXPECT_EQ(s->y, 320);
  jump();
  fx::step(6);
  EXPECT_EQ(s->y, 288);
}

TEST_F(JumpSpikes, JumpDuringASlideTurnsItBackAndClamps) {
  hz::start();
  auto* s = hz::make<objJumpSpike_UpIn>(64, 320);
  jump();
  fx::step(2);
  jump();  // ground jump then the double jump two steps later
  // The first two steps slid it 12 pixels, so two steps bring it home; the other eight would carry
  // it past 320 if the count were not held at 0.
  fx::step(10);
  EXPECT_EQ(s->y, 320);
  EXPECT_EQ(s->count, 0);
}

TEST_F(JumpSpikes, EachVariantsFirstJumpDirection) {
  hz::start();
  struct Case {
    Instance* s;
    double dx, dy;
  };
  std::vector<Case> cases = {
      {hz::make<objJumpSpike_UpOut>(320, 320), 0, 32},     {hz::make<objJumpSpike_UpIn>(320, 320), 0, -32},
      {hz::make<objJumpSpike_RightOut>(320, 320), -32, 0}, {hz::make<objJumpSpike_RightIn>(320, 320), 32, 0},
      {hz::make<objJumpSpike_LeftOut>(320, 320), 32, 0},   {hz::make<objJumpSpike_LeftIn>(320, 320), -32, 0},
      {hz::make<objJumpSpikeDownOut>(320, 320), 0, -32},   {hz::make<objJumpSpike_DownIn>(320, 320), 0, 32},
  };
  jump();
  fx::step(8);
  for (auto& c : cases) {
    SCOPED_TRACE(object_get_name(c.s->object_index));
    EXPECT_EQ(c.s->x, 320 + c.dx);
    EXPECT_EQ(c.s->y, 320 + c.dy);
  }
}

TEST_F(JumpSpikes, BehindTilesMarkerSendsEverySpikeBack) {
  hz::start([](RoomDef& r) {
    r.place<objJumpSpike_UpIn>(0, 0);
    r.place<objJumpSpike_LeftOut>(32, 0, [](objJumpSpike_LeftOut& s) { s.depth = -7; });
    r.place<objJumpSpikesBehindTiles>(0, 0);
  });
  // Guards the next line: with no spike in the room the loop would run no check and the test would
  // still pass.
  ASSERT_EQ(instance_number<objJumpSpike>(), 2);
  with<objJumpSpike>([](objJumpSpike& s) { EXPECT_EQ(s.depth, 1000001); });
}

class Traps : public hz::Test {};

TEST_F(Traps, FireOnceTheirEntryIsSetAndKeepGoing) {
  hz::start();
  auto* up = hz::make<objSpikeTriggerUp>(100, 300);
  up->trg = 3;
  up->v = -4;
  auto* right = hz::make<objCherryTrigger>(200, 300);
  right->trg = 3;
  right->spd = 2;
  right->dir = 0;
  auto* still = hz::make<objSpikeTriggerDown>(300, 300);
  still->trg = 3;
  auto* other = hz::make<objSpikeTriggerLeft>(400, 300);
  other->trg = 4;
  EXPECT_EQ(up->sprite_index, sprSpikeUp);
  EXPECT_EQ(still->sprite_index, sprSpikeDown);
  EXPECT_DOUBLE_EQ(right->image_speed, 0.0666666666666667);
  fx::step(3);
  EXPECT_EQ(up->y, 300);
  global.trigger[3] = 1;
  fx::step();  // fires in its step, the engine moves it the same step
  EXPECT_EQ(up->y, 296);
  EXPECT_EQ(right->x, 202);
  EXPECT_EQ(still->x, 300);
  EXPECT_EQ(still->y, 300);
  EXPECT_EQ(other->triggered, 0);
  global.trigger[3] = 0;  // clearing does not stop a fired trap
  fx::step(2);
  EXPECT_EQ(up->y, 288);
  EXPECT_EQ(right->x, 206);
}

TEST_F(Traps, EntryLeftSetFiresAtTheFirstStep) {
  global = Globals{};
  // Set before the room starts, so the trap is created with its entry already on. With no trigger
  // of entry 7 in the room nothing clears it at room start, and one step moves the trap from 64 to
  // 67.
  global.trigger[7] = 1;
  int r = fx::room("rHzTrap", [](RoomDef& d) {
    d.place<objSpikeTriggerUp>(64, 64, [](objSpikeTriggerUp& t) {
      t.trg = 7;
      t.h = 3;
    });
  });
  ASSERT_TRUE(fx::start(r));
  fx::step();
  EXPECT_EQ(first<objSpikeTriggerUp>()->x, 67);
}

TEST_F(Traps, TriggersClearTheirOwnEntriesAtRoomStart) {
  global = Globals{};
  global.trigger[2] = 1;
  global.trigger[5] = 1;
  global.trigger[9] = 1;
  int r = fx::room("rHzTrig", [](RoomDef& d) {
    d.place<objFreeTrigger>(0, 0, [](objFreeTrigger& t) { t.trg = 2; });
    d.place<objTriggerButton>(64, 0, [](objTriggerButton& t) { t.trg = 5; });
  });
  ASSERT_TRUE(fx::start(r));
  EXPECT_EQ(global.trigger[2], 0);
  EXPECT_EQ(global.trigger[5], 0);
  // No trigger in this room owns entry 9, so a value set elsewhere must survive the room start.
  EXPECT_EQ(global.trigger[9], 1);
}

class CherryCircle : public hz::Test {};

TEST_F(CherryCircle, DefaultRingStandsOnItsCircleFromTheStart) {
  hz::start([](RoomDef& r) { r.place<objCherryCircle>(400, 300); });
  auto* c = first<objCherryCircle>();
  ASSERT_EQ(c->cherries.size(), 3u);
  // The ring is placed at phase 0 and `t` then moves on by 0.005, so it already holds the phase of
  // the next step.
  EXPECT_NEAR(c->t, 0.005, 1e-12);
  for (int i = 0; i < 3; ++i) {
    Instance* k = find_instance(c->cherries[i]);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->object_index, objCherryNotDestroyOutsideRoom::kIndex);
    EXPECT_EQ(k->depth, -5);
    // 1.8 degrees counter-clockwise of straight right for the first, 120 apart.
    double a = degtorad(1.8 * 0 + 120.0 * i);
    EXPECT_NEAR(k->x, 400 + 80 * std::cos(a), 1e-3);
    EXPECT_NEAR(k->y, 300 - 80 * std::sin(a), 1e-3);
  }
  // One dt of turn beyond the start: the ring stands at phase 0 first, then turns.
  fx::step();
  Instance* k0 = find_instance(c->cherries[0]);
  EXPECT_NEAR(k0->x, 400 + 80 * std::cos(degtorad(1.8)), 1e-3);
  EXPECT_NEAR(k0->y, 300 - 80 * std::sin(degtorad(1.8)), 1e-3);
}

TEST_F(CherryCircle, PulsingRingPassesThroughTheCentre) {
  hz::start([](RoomDef& r) { r.place<objCherryCircle>(400, 300, [](objCherryCircle& c) { c.motion = 2; }); });
  auto* c = first<objCherryCircle>();
  // The room start placed them at t 0; step k places them at t = k / 200.
  auto at_centre = [&] {
    for (double id : c->cherries) {
      Instance* k = find_instance(id);
      if (std::fabs(k->x - 400) > 1e-6 || std::fabs(k->y - 300) > 1e-6) return false;
    }
    return true;
  };
  EXPECT_TRUE(at_centre());
  // 25 steps reach t = 0.125: the radius is at its peak and the ring has turned 0.125 * 360 = 45
  // degrees, so the distance is measured rather than x and y. Another 25 reach 0.25, where the
  // radius is zero again.
  fx::step(25);
  EXPECT_FALSE(at_centre());
  Instance* k0 = find_instance(c->cherries[0]);
  // Full radius again a quarter of the pulse later, turned by 45 degrees meanwhile.
  EXPECT_NEAR(point_distance(400, 300, k0->x, k0->y), 80, 1e-6);
  fx::step(25);
  EXPECT_TRUE(at_centre());
}

TEST_F(CherryCircle, NoCherriesNoWork) {
  hz::start([](RoomDef& r) { r.place<objCherryCircle>(400, 300, [](objCherryCircle& c) { c.numCherries = 0; }); });
  fx::step(3);
  EXPECT_EQ(instance_number<objCherryNotDestroyOutsideRoom>(), 0);
}

class Cannon : public hz::Test {};

TEST_F(Cannon, FiresEveryDelayAlongItsAngle) {
  hz::start([](RoomDef& r) {
    r.place<objRedBulletCannon>(100, 100);
    r.place<objRedBulletCannon>(700, 300, [](objRedBulletCannon& c) { c.dir = 180; });
  });
  fx::step(59);
  EXPECT_EQ(instance_number<objRedBulletBill>(), 0);
  fx::step();
  ASSERT_EQ(instance_number<objRedBulletBill>(), 2);
  auto* right = static_cast<objRedBulletCannon*>(instance_find<objRedBulletCannon>(0));
  auto* left = static_cast<objRedBulletCannon*>(instance_find<objRedBulletCannon>(1));
  Instance* rb = find_instance(right->a);
  Instance* lb = find_instance(left->a);
  ASSERT_TRUE(rb && lb);
  EXPECT_EQ(left->image_angle, 180);
  double rx = rb->x, lx = lb->x;
  fx::step();
  EXPECT_NEAR(rb->x - rx, 5, 1e-9);
  EXPECT_NEAR(lb->x - lx, -5, 1e-9);
  EXPECT_NEAR(lb->image_angle, 180, 1e-9);
  // With the step above this makes 60, enough for a second volley. The first bullets have flown
  // about 300 pixels, from 100 and 700 to around 400, so they are still in the room and counted.
  fx::step(59);
  EXPECT_EQ(instance_number<objRedBulletBill>(), 4);
}

class HealthBar : public hz::Test {};

TEST_F(HealthBar, DamageTrailRunsDownAPixelAStep) {
  hz::start();
  auto* bar = hz::make<objHPbar>(16, 16);
  // The values are given before the first step, in which the trail, background and frame appear.
  // The frame reaches one pixel past the bar on each side: 768 + 2 = 770 wide, starting at 16 - 1
  // = 15.
  bar->bossHP = 15;
  bar->maxscale = 768;
  bar->maxHP = 15;
  fx::step();
  ASSERT_EQ(instance_number<objHPbar2>(), 1);
  ASSERT_EQ(instance_number<objHPbg>(), 1);
  ASSERT_EQ(instance_number<objHPside>(), 1);
  EXPECT_EQ(first<objHPside>()->image_xscale, 770);
  EXPECT_EQ(first<objHPside>()->x, 15);
  auto* trail = first<objHPbar2>();
  fx::step();
  EXPECT_EQ(bar->image_xscale, 768);
  EXPECT_EQ(bar->image_blend, make_colour_hsv(80, 255, 255));
  bar->bossHP -= 1;
  int steps = 0;
  // One hit point is 768 / 15 = 51.2 pixels, so a trail losing a pixel a step is still above 14
  // after 51 steps and below it after 52, at 768 - 52 = 716. The bar itself goes straight to
  // 716.8. The limit of 200 ends the loop if the trail stops shrinking.
  while (trail->curHP > bar->bossHP && steps < 200) {
    fx::step();
    ++steps;
  }
  EXPECT_EQ(steps, 52);
  EXPECT_EQ(trail->image_xscale, 716);
  EXPECT_NEAR(bar->image_xscale, 768.0 * 14 / 15, 1e-9);
  bar->instance_destroy();
  fx::step();
  EXPECT_EQ(instance_number<objHPbar2>() + instance_number<objHPbg>() + instance_number<objHPside>(), 0);
}

class Sheep : public hz::Test {};

TEST_F(Sheep, GroupsByScreenAndVanishTogether) {
  hz::start([](RoomDef& r) {
    r.place<objSheepBlockR>(64, 64);
    r.place<objSheepSpikeR>(128, 64);
    r.place<objSheepBlockR>(864, 64);  // next screen to the right
  });
  auto* a = instance_find<objSheepBlockR>(0);
  auto* b = instance_find<objSheepBlockR>(1);
  auto* s = first<objSheepSpikeR>();
  EXPECT_EQ(a->xp, 0);
  EXPECT_EQ(b->xp, 1);
  EXPECT_EQ(s->yp, 0);
  const double frames = sprite_get_number(a->sprite_index);
  // Set off as the block does, then count the flashing down to nothing.
  a->image_speed = 0.2;
  a->io = 1;
  s->image_speed = 0.2;
  s->io = 1;
  int steps = 0;
  // Ends on the step at which a block goes, and the spike is checked right after, so both must
  // vanish in the same step. The limit keeps a group that stays from looping forever.
  while (instance_number<objSheepBlockR>() == 2 && steps < 300) {
    fx::step();
    ++steps;
  }
  EXPECT_EQ(instance_number<objSheepBlockR>(), 1);
  EXPECT_EQ(instance_number<objSheepSpikeR>(), 0);
  // From 0.2 the animation speeds up by 0.025 at the end of each loop through the
  // sprite's frames, and the group vanishes at the loop end at which it reaches 0.5:
  // twelve loops, 2 frames each in the placeholder art (77 steps).
  int want = 0;
  for (double index = 0, speed = 0.2;;) {
    ++want;
    index += speed;
    if (index < frames) continue;
    index -= frames;
    if (speed < 0.5) speed += 0.025;
    // The tolerance is for rounding: twelve additions of 0.025 need not land exactly on 0.5.
    if (speed >= 0.5 - 1e-9) break;
  }
  EXPECT_EQ(steps, want);
}

class Looks : public hz::Test {};

TEST_F(Looks, PairVinesFollowTheBoard) {
  hz::start();
  auto* w = hz::make<objWhiteVineR>(0, 0);
  auto* b = hz::make<objBlackVineL>(64, 0);
  fx::step();
  EXPECT_EQ(w->image_alpha, 1);
  EXPECT_EQ(b->image_alpha, 0.3);
  EXPECT_EQ(b->image_speed, 0);
  // The value swaps the pair: the vine that is off is faded to 0.3 and frozen, the one that is on
  // is opaque and animates.
  global.vine7 = 1;
  fx::step();
  EXPECT_EQ(w->image_alpha, 0.3);
  EXPECT_EQ(w->image_speed, 0);
  EXPECT_EQ(b->image_alpha, 1);
  EXPECT_EQ(b->image_speed, 0.2);
}

TEST_F(Looks, MagnetTextureFlowsUpAndRepeatsEvery12Steps) {
  hz::start();
  auto* m = hz::make<objMagnetField>(0, 0);
  std::vector<double> seen;
  // One step more than the period: at 4 a step, 44 down to 0 takes 12 values, and the 13th wraps
  // to 44 instead of going to -4.
  for (int i = 0; i < 13; ++i) {
    fx::step();
    seen.push_back(m->yOffset);
  }
  EXPECT_EQ(seen, (std::vector<double>{44, 40, 36, 32, 28, 24, 20, 16, 12, 8, 4, 0, 44}));
}

TEST_F(Looks, FirePartRisesAndBurnsOut) {
  hz::start();
  auto* f = hz::make<objFirePart>(100, 100);
  // The start speed is bounded rather than fixed, so the change is measured from the value read
  // here. A part that starts downwards loses 0.2 a step and then rises; from 3 it turns after 15
  // steps.
  double v0 = f->vspeed;
  EXPECT_GE(v0, -1);
  EXPECT_LT(v0, 5);
  fx::step();
  EXPECT_NEAR(f->vspeed, v0 - 0.2, 1e-9);
  fx::step(30);
  EXPECT_EQ(instance_number<objFirePart>(), 0);
}

}  // namespace
