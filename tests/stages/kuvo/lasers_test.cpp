// The station's lasers in tiny rooms: how far a beam reaches, the sweep and the
// turn, the travelling pair, the ceiling switch, and the blinking and green beams.
#include <gtest/gtest.h>

#include "assets/ids/hazards.h"
#include "assets/ids/kuvo.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/kuvo/beams.h"
#include "stages/kuvo/blocks.h"
#include "stages/kuvo/lasers.h"
#include "stages/kuvo/station.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Builds a tiny room with hz::start, advances it with fx::step and reads the live lasers, beams
// and switches back. The placement callbacks give the instances their settings before the test
// takes its first step. Most checks depend on how many steps have passed, so one more or one fewer
// fx::step moves the expectations after it. Where a case loop is used, the room is built anew for
// each case, and pointers are fetched again after that.
class KuvoLasers : public hz::Test {};

TEST_F(KuvoLasers, ABeamStopsAtTheFirstSolidButNotAtGlassAndReachesAtMost1020) {
  struct Case {
    bool wall, glass;
    double reach;
  };
  // A fixed laser at x 100 pointing right; a wall or a glass pane at x 400.
  for (Case c : {Case{false, false, 1020}, Case{true, false, 299}, Case{false, true, 1020}}) {
    hz::start([c](RoomDef& d) {
      // The longest beam ends at x 1120, well inside 2000, so the room's edge cannot be mistaken
      // for the limit of the reach.
      d.width = 2000;
      d.place<objLaser_Kuvo>(100, 300, [](objLaser_Kuvo& l) {
        l.RS = 0;
        l.image_angle = 0;
      });
      // The wall begins at x 400 and crosses y 300, so the last free pixel is 399 and the reach is
      // 399 - 100 = 299.
      if (c.wall) d.place<objBlock>(400, 256).yscale = 4;
      if (c.glass) d.place<objGlass_Kuvo>(400, 288);
    });
    fx::step();
    auto* l = first<objLaser_Kuvo>();
    EXPECT_NEAR(l->end_x - 100, c.reach, 6) << "wall " << c.wall << " glass " << c.glass;
    // The scale is checked against the measured end, not against c.reach, so the 6 pixels of slack
    // above do not loosen it. A reach of 1020 gives 1020 / 69 + 1 / 48, about 14.803.
    EXPECT_NEAR(l->image_xscale, (l->end_x - 100) / 69 + 1.0 / 48, 1e-9);
    EXPECT_EQ(instance_number<objLaserEnd_Kuvo>(), 0) << "the probe lives only through the step";
    EXPECT_GE(instance_number<objShard_Kuvo>(), 1);
  }
}

TEST_F(KuvoLasers, ASweepWaitsOnItsSpeedThenTurnsAtBothBoundsUnwrapped) {
  hz::start([](RoomDef& d) {
    d.place<objLaser_Kuvo>(400, 300, [](objLaser_Kuvo& l) {
      l.RS = 0;
      l.hover = 1;
      l.image_angle = 290;
      l.p1 = 290;
      // The upper bound lies past 360 on purpose: 290 to 410 is a sweep of 120 degrees through
      // zero, and wrapping the angle to 50 would put it outside its own bounds.
      l.p2 = 410;
      l.ts = 0;
    });
  });
  auto* l = first<objLaser_Kuvo>();
  fx::step(10);
  EXPECT_EQ(l->image_angle, 290) << "still while ts is 0";
  l->ts = 1.1;
  double top = 0;
  // One crossing takes about 110 steps (120 / 1.1), so 300 steps hold a full way up, a full way
  // back and part of the next way up.
  for (int i = 0; i < 300; ++i) {
    fx::step();
    top = std::max(top, l->image_angle);
    // The sweep may overshoot a bound by one step of 1.1 before it turns; the 1e-9 absorbs
    // rounding.
    EXPECT_GE(l->image_angle, 290 - 1.1 - 1e-9);
  }
  EXPECT_GT(top, 409) << "passes 360 and turns at p2, never wrapped";
  // From 290 in steps of 1.1 the angle reaches 409.9 after 109 steps and 411 after 110, so this
  // leaves room for one step beyond p2 and no more.
  EXPECT_LT(top, 411.2);
}

TEST_F(KuvoLasers, TheSwitchReversesTheCrossOnEachTouchAndSwapsTheTwoColourBeams) {
  hz::start([](RoomDef& d) {
    // Four lasers share one pivot and differ in angle alone. RS keeps its default here, which the
    // switch turns to -1 and later back to 1.
    for (double a : {270.0, 180.0, 0.0, 90.0}) d.place<objLaser_Kuvo>(400, 304, [a](objLaser_Kuvo& l) { l.image_angle = a; });
    d.place<objCLaserSwitch_Kuvo>(512, 384, [](objCLaserSwitch_Kuvo& s) { s.type1 = 1; });
    d.place<objCLaserOnV>(64, 64);
    d.place<objCLaserOffV>(96, 64);
  });
  auto* sw = first<objCLaserSwitch_Kuvo>();
  auto* on = first<objCLaserOnV>();
  auto* off = first<objCLaserOffV>();
  fx::step();
  double before = first<objLaser_Kuvo>()->image_angle;
  auto* kid = hz::make<objPlayer>(sw->x + 8, sw->y + 8);
  fx::step(3);  // standing on it: one toggle only
  EXPECT_EQ(sw->image_index, 1);
  EXPECT_EQ(on->killer, 0);
  EXPECT_EQ(off->killer, 1);
  EXPECT_EQ(off->sprite_index, sprCLaserOnV);
  // Visits all four lasers, so an arm of the cross that missed the reversal would fail here.
  with<objLaser_Kuvo>([](objLaser_Kuvo& l) { EXPECT_EQ(l.RS, -1); });
  double after = first<objLaser_Kuvo>()->image_angle;
  EXPECT_LT(after, before + 4) << "turning back";
  kid->x = 700;  // leaves, then a bullet toggles it back
  // Gives the switch a step with nothing on it, so that the bullet counts as a new touch and not
  // as a continuation of the Kid's.
  fx::step();
  instance_create<objBullet>(sw->x + 8, sw->y + 8);
  fx::step();
  EXPECT_EQ(sw->image_index, 0);
  EXPECT_EQ(on->killer, 1);
  with<objLaser_Kuvo>([](objLaser_Kuvo& l) { EXPECT_EQ(l.RS, 1); });
}

TEST_F(KuvoLasers, ATravellingLaserAndItsBaseTurnTogetherAtAWall) {
  hz::start([](RoomDef& d) {
    d.place<objBlock>(0, 352).yscale = 2;
    d.place<objLaser_Kuvo>(100, 368, [](objLaser_Kuvo& l) {
      l.RS = 0;
      l.image_angle = 270;
      // With the direction left at 0, a negative speed is motion to the left, towards the block at
      // x 0.
      l.speed = -2;
      l.aa = 1;
    });
  });
  auto* l = first<objLaser_Kuvo>();
  auto* base = first<objLaserBase_Kuvo>();
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->x, 98) << "the aa shift at room start";
  fx::step(3);
  EXPECT_EQ(base->x, l->x) << "the shift cancels the first step the base stood still";
  bool turned = false;
  // The bound keeps a laser that fails to turn from hanging the test: 60 steps at 2 pixels are
  // 120, more than the whole way from x 100 to the room's left edge.
  for (int i = 0; i < 60 && !turned; ++i) {
    fx::step();
    turned = l->hspeed > 0;
  }
  ASSERT_TRUE(turned);
  // Must be read before another step runs, or a base that reversed one step late would pass as
  // well.
  EXPECT_EQ(base->hspeed, l->hspeed) << "both reversed in the same step";
  fx::step(5);
  EXPECT_EQ(base->x, l->x);
}

TEST_F(KuvoLasers, BlueBeamsAreLethalForTheirShareOfEachCycle) {
  struct Case {
    const char* name;
    bool vertical, longCycle;
    int lethal, period;
  };
  for (Case c : {Case{"long", false, true, 40, 81}, Case{"short", false, false, 25, 51},
                 Case{"vertical", true, false, 24, 51}}) {
    hz::start([c](RoomDef& d) {
      if (c.vertical) {
        d.place<objLazerOnOffVert_Kuvo>(100, 100);
      } else {
        d.place<objLazerOnOff_Kuvo>(100, 100, [c](objLazerOnOff_Kuvo& b) {
          b.behavior1 = c.longCycle ? 1 : 0;
          b.behavior2 = c.longCycle ? 0 : 1;
        });
      }
    });
    // A case places one of the two kinds, so the first lookup comes back null for the vertical
    // beam and the second one finds it.
    Instance* beam = first<objLazerOnOff_Kuvo>();
    if (!beam) beam = first<objLazerOnOffVert_Kuvo>();
    // The two kinds hold separate lethal fields, so the value is read through whichever type the
    // beam turns out to be.
    auto lethal = [&] {
      if (auto* h = beam->as<objLazerOnOff_Kuvo>()) return h->lethal;
      return beam->as<objLazerOnOffVert_Kuvo>()->lethal;
    };
    fx::step(c.period);  // into the steady cycle
    int count = 0;
    // Three whole periods contain the same number of lethal steps wherever the count begins, so
    // the phase does not matter. The long beam must give 120 lethal steps out of 243.
    for (int i = 0; i < c.period * 3; ++i) {
      fx::step();
      count += truth(lethal());
    }
    EXPECT_EQ(count, c.lethal * 3) << c.name;
  }
}

TEST_F(KuvoLasers, GreenBeamsFallTheStepAfterTheLastBatteryAndTakeTheDoorBlocks) {
  // Clears the voices left by earlier tests, because the end of this one counts the success sounds
  // by looking through all voices.
  audio_reset();
  hz::start([](RoomDef& d) {
    for (double y : {320.0, 352.0}) d.place<objLaserVgreen>(0, y);
    d.place<objBattery_Kuvo>(300, 300);
    d.place<objBlockTrig_Kuvo>(600, 300);
  });
  fx::step(2);
  EXPECT_EQ(instance_number<objLaserVgreen>(), 2);
  // Puts the Kid on the battery, which is taken in the next step; the beams find no battery left
  // one step after that.
  hz::make<objPlayer>(first<objBattery_Kuvo>()->x + 16, first<objBattery_Kuvo>()->y + 16);
  fx::step();
  EXPECT_EQ(instance_number<objBattery_Kuvo>(), 0);
  EXPECT_EQ(instance_number<objLaserVgreen>(), 2) << "the beams look in their next step";
  fx::step();
  EXPECT_EQ(instance_number<objLaserVgreen>(), 0);
  EXPECT_EQ(instance_number<objBlockTrig_Kuvo>(), 0);
  int successes = 0;
  for (const auto& v : audio_voices()) successes += v.sound == sndSuccess_Kuvo;
  EXPECT_EQ(successes, 2) << "one success sound for each beam of the gate";
}

}  // namespace
