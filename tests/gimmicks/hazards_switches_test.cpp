// Killers that test the Kid themselves (toggle and switcher spikes, lasers),
// the switches that flip them, the trigger board's touch and the thwomp.
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/hazards.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_thwomp.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "hazards_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

// Checks killers whose deadly state can be flipped, and the things that flip them: the shoot
// button, touched switches, trigger areas and bullets. The pattern is to read the killer or
// trigger value, cause the flip, and read it again, with the Kid's survival showing whether the
// state took effect in that step. kid_on_floor supplies a floor and a Kid standing at x 200, and
// objects placed around x 192 are therefore on him from the start. The thwomp tests follow a whole
// cycle of watching, falling, resting and rising, and then its contact with a Yoshi rider.
objPlayer* kid_on_floor(const std::function<void(RoomDef&)>& more = {}) {
  hz::start([more](RoomDef& r) {
    for (int i = 0; i < 25; ++i) r.place<objBlock>(i * 32, 352);
    r.place<objPlayer>(200, 343);
    if (more) more(r);
  });
  global.gameStarted = 1;
  return first<objPlayer>();
}

class ToggleSpikes : public hz::Test {};

// One deadly and one empty spike stand for the two starting states. A shot swaps both, and a
// second shot swaps them back.
TEST_F(ToggleSpikes, ShootFlipsThemAllOnceArmed) {
  hz::start([](RoomDef& r) {
    r.place<objToggleSpike_Up>(0, 0);
    r.place<objToggleSpike_LeftEmpty>(64, 0);
  });
  auto* deadly = first<objToggleSpike_Up>();
  auto* empty = first<objToggleSpike_LeftEmpty>();
  EXPECT_EQ(empty->killer, 0);
  // A shot this early must change nothing: the spikes take shots once their alarm has set ready,
  // which the four steps below allow for.
  hz::tap(global.shootButton[0]);  // before the alarm has armed them
  EXPECT_EQ(deadly->killer, 1);
  fx::step(4);
  EXPECT_EQ(deadly->ready, 1);
  hz::tap(global.shootButton[0]);
  EXPECT_EQ(deadly->killer, 0);
  EXPECT_EQ(empty->killer, 1);
  hz::tap(global.shootButton[0]);
  EXPECT_EQ(deadly->killer, 1);
  EXPECT_EQ(empty->killer, 0);
  // The draw event is called by hand because the alpha is checked as drawing leaves it: 0.3 for a
  // harmless spike, 1 for a deadly one.
  empty->ev_draw();
  EXPECT_EQ(empty->image_alpha, 0.3);
  deadly->ev_draw();
  EXPECT_EQ(deadly->image_alpha, 1);
}

// The spike is placed over the standing Kid. Six steps show that it is harmless and give it time
// to arm; the shot then kills him without his having moved.
TEST_F(ToggleSpikes, KidInsideAHarmlessOneDiesWhenItTurnsDeadly) {
  kid_on_floor([](RoomDef& r) { r.place<objToggleSpike_UpEmpty>(192, 320); });
  fx::step(6);
  EXPECT_TRUE(instance_exists<objPlayer>());
  hz::tap(global.shootButton[0]);
  EXPECT_FALSE(instance_exists<objPlayer>());
}

class SwitcherSpikes : public hz::Test {};

// Green starts harmless and orange deadly. One touch of the switch has to invert both and remove
// the switch, and the green spike has to kill the Kid standing in it before that same step is
// over.
TEST_F(SwitcherSpikes, SwitchInvertsEveryColourAndDiesInTheSameStep) {
  kid_on_floor([](RoomDef& r) {
    r.place<objGreenSpikeUp>(192, 320);  // the Kid stands in it, harmless for now
    r.place<objOrangeSpikeDown>(400, 0);
  });
  auto* orange = first<objOrangeSpikeDown>();
  EXPECT_EQ(orange->killer, 1);
  // A step without the switch comes first, to prove that the spike itself spares him and that the
  // later death is the switch's doing.
  fx::step();
  EXPECT_TRUE(instance_exists<objPlayer>());
  EXPECT_EQ(first<objGreenSpikeUp>()->image_alpha, 0.3);
  auto* sw = hz::make<objSpikeSwitch>(200, 330);  // touched this very step
  (void)sw;
  fx::step();
  EXPECT_FALSE(instance_exists<objSpikeSwitch>());
  EXPECT_EQ(orange->killer, 0);
  EXPECT_FALSE(instance_exists<objPlayer>());
}

class Lasers : public hz::Test {};

// Uses the switch's user event directly. The plain lasers swap state, sprite and animation speed
// (0.4 lit, 0.1 dark), while objCLaserOnH belongs to another family and stays lit.
TEST_F(Lasers, SwitchFlipsOnlyItsOwnFamily) {
  hz::start([](RoomDef& r) {
    r.place<objLaserOnH>(0, 0);
    r.place<objLaserOffV>(32, 0);
    r.place<objCLaserOnH>(64, 0);
    r.place<objLaserSwitch>(96, 0);
    r.place<objLaserSwitch>(128, 0);
  });
  auto* onH = first<objLaserOnH>();
  auto* offV = first<objLaserOffV>();
  auto* c = first<objCLaserOnH>();
  auto* s1 = instance_find<objLaserSwitch>(0);
  auto* s2 = instance_find<objLaserSwitch>(1);
  s1->event_user(0);
  EXPECT_EQ(onH->killer, 0);
  EXPECT_EQ(onH->sprite_index, sprLaserOffH);
  EXPECT_EQ(onH->image_speed, 0.1);
  EXPECT_EQ(offV->killer, 1);
  EXPECT_EQ(offV->sprite_index, sprLaserOnV);
  EXPECT_EQ(offV->image_speed, 0.4);
  EXPECT_EQ(c->killer, 1);
  // The switch that wasn't pressed shows the new state as well. Pressing that one afterwards flips
  // everything back, so either switch works on the shared state.
  EXPECT_EQ(s2->image_index, 1);
  s2->event_user(0);
  EXPECT_EQ(onH->killer, 1);
  EXPECT_EQ(offV->killer, 0);
  EXPECT_EQ(s1->image_index, 0);
}

TEST_F(Lasers, StandingOnASwitchFlipsOnceAndLitLasersKill) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) {
    r.place<objLaserSwitch>(192, 320);
    r.place<objLaserOffV>(500, 320);
  });
  auto* laser = first<objLaserOffV>();
  fx::step(5);
  EXPECT_EQ(laser->killer, 1);
  EXPECT_EQ(first<objLaserSwitch>()->image_index, 1);
  // Into the lit beam: dead at that step's end.
  kid->x = 516;
  fx::step();
  EXPECT_FALSE(instance_exists<objPlayer>());
}

// The Kid stands in the dark beam for several steps: contact without the killer flag must not hurt
// him.
TEST_F(Lasers, DarkLaserNeverKills) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) { r.place<objLaserOffH>(192, 320); });
  (void)kid;
  fx::step(3);
  EXPECT_TRUE(instance_exists<objPlayer>());
}

class Triggers : public hz::Test {};

// The touch and its effect are one step apart. After the first step the entry is 1 but the trap is
// still at y 100; the second step moves it to 104.
TEST_F(Triggers, TouchSetsTheEntryAndTheTrapFiresNextStep) {
  kid_on_floor([](RoomDef& r) {
    Placement& p = r.place<objFreeTrigger>(160, 288, [](objFreeTrigger& t) { t.trg = 4; });
    p.xscale = 3;
    p.yscale = 2;
    r.place<objSpikeTriggerDown>(600, 100, [](objSpikeTriggerDown& t) {
      t.trg = 4;
      t.v = 4;
    });
  });
  EXPECT_EQ(global.trigger[4], 0);
  fx::step();
  EXPECT_EQ(global.trigger[4], 1);
  auto* trap = first<objSpikeTriggerDown>();
  EXPECT_EQ(trap->y, 100);
  fx::step();
  EXPECT_EQ(trap->y, 104);
  EXPECT_EQ(trap->triggered, 1);
}

TEST_F(Triggers, ButtonCountsOnceAndLetsTheBulletFlyOn) {
  kid_on_floor([](RoomDef& r) { r.place<objTriggerButton>(400, 100, [](objTriggerButton& b) { b.trg = 6; }); });
  auto* b = first<objTriggerButton>();
  auto* bullet = hz::make<objBullet>(0, 0);
  b->col_objBullet(*bullet);
  EXPECT_EQ(global.trigger[6], 1);
  EXPECT_EQ(b->image_index, 1);
  EXPECT_FALSE(bullet->destroyed());
  // The entry is cleared by hand between the two hits. If the button counted a second time, it
  // would show up as 1 again.
  global.trigger[6] = 0;
  b->col_objBullet(*bullet);
  EXPECT_EQ(global.trigger[6], 0);
}

// Indexes beyond either end of the board read as not set. trigger_entry still returns something
// that can be assigned to, but a write through it must not be visible afterwards.
TEST_F(Triggers, OffTheBoardIndexIsHarmless) {
  hz::start();
  EXPECT_FALSE(hazards::trigger_set(150));
  hazards::trigger_entry(-3) = 1;
  EXPECT_FALSE(hazards::trigger_set(-3));
}

class Thwomp : public hz::Test {};

// Follows the thwomp through one cycle. The Kid's x decides between watching at 140 and dropping
// at 200, and idle turns 0 for the fall and is 1 again while it rises.
TEST_F(Thwomp, WatchesDropsRestsAndRisesBack) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) { r.place<objThwomp>(176, 188); });
  auto* t = first<objThwomp>();
  kid->x = 140;  // beside it: watching only
  fx::step();
  EXPECT_EQ(t->image_index, 1);
  EXPECT_EQ(t->idle, 1);
  kid->x = 200;  // below it
  fx::step();
  EXPECT_EQ(t->idle, 0);
  EXPECT_EQ(t->image_index, 2);
  // Falls onto the Kid; take him away so the landing is on the floor.
  kid->instance_destroy();
  int steps = 0;
  // Gravity is above zero for as long as it falls, which makes it the sign of landing. The limit
  // of 100 ends the loop if it doesn't land.
  while (t->gravity > 0 && steps < 100) {
    fx::step();
    ++steps;
  }
  EXPECT_EQ(t->bbox_bottom(), 351);  // in contact with the floor
  EXPECT_EQ(t->alarm[0], 50);
  fx::step(50);
  EXPECT_EQ(t->vspeed, -3);
  EXPECT_EQ(t->idle, 1);
  // It has about 100 pixels to climb at 3 a step, some 34 steps, so 60 are ample. The exact 188
  // and zero speed show that it stops at its starting height.
  fx::step(60);
  EXPECT_EQ(t->y, 188);
  EXPECT_EQ(t->vspeed, 0);
}

// The Kid is at x 200, where the thwomp drops within one step if nothing is in its way. The block
// close beneath has to hold it back for all three steps.
TEST_F(Thwomp, BlockCloseBelowKeepsItHanging) {
  objPlayer* kid = kid_on_floor([](RoomDef& r) {
    r.place<objThwomp>(176, 188);
    r.place<objBlock>(176, 270);  // 18 pixels below its bottom
  });
  kid->x = 200;
  fx::step(3);
  EXPECT_EQ(first<objThwomp>()->idle, 1);
}

// Calls the contact handler directly, so just the Kid's height against the thwomp matters. At y
// 120 the rider bounces off with -5; at 140 he loses Yoshi but lives on with 25 iframes.
TEST_F(Thwomp, YoshiRiderBouncesOffTheTopOthersDie) {
  objPlayer* kid = kid_on_floor();
  auto* t = hz::make<objThwomp>(400, 100);
  hz::make<objYoshiControl>(0, 0);
  kid->y = 120;
  t->col_objPlayer(*kid);
  EXPECT_EQ(kid->vspeed, -5);
  EXPECT_TRUE(instance_exists<objPlayer>());
  kid->y = 140;  // lower than its upper part: costs Yoshi
  t->col_objPlayer(*kid);
  EXPECT_FALSE(instance_exists<objYoshiControl>());
  EXPECT_TRUE(instance_exists<objPlayer>());
  EXPECT_EQ(kid->iframes, 25);
}

}  // namespace
