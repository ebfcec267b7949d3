// The laser city's objects in tiny rooms: spike and laser switches (one flip a
// touch, two at once cancel), the blob ring's geometry and turn, the bouncing
// orbs' kept speed, the wheels' turning masks, the save point's refusals and
// the refresher's hidden time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "assets/ids/bedo.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/bedo/lasers.h"
#include "stages/bedo/orbs.h"
#include "stages/bedo/save.h"
#include "stages/bedo/spikes.h"
#include "stages/bedo/wheels.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Turns the placed wheel at `rate`, whichever kind it is.
void setRate(Instance& w, double rate) {
  if (auto* a = dynamic_cast<objBedozSpiningLaz*>(&w)) a->image_angle_speed = rate;
  if (auto* a = dynamic_cast<objBedozSpiningLazSoloHor*>(&w)) a->image_angle_speed = rate;
  if (auto* a = dynamic_cast<objBedozSpiningLazSoloVer*>(&w)) a->image_angle_speed = rate;
}

// Signed difference of two angles in degrees, in (-180, 180].
double turn(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

class BedoObjects : public hz::Test {
 protected:
  // The Kid hangs still for the next step at (kx, ky).
  static objPlayer* hangingKid(double kx, double ky) {
    auto* k = instance_create<objPlayer>(kx, ky);
    k->vspeed = -0.4;
    return k;
  }
};

// A switch flips every blue spike in the room; two switches touched in one step
// flip twice, so the spikes stay as placed; the kill counts from that step.
TEST_F(BedoObjects, SpikeSwitchesFlipEverySpikeOnceATouch) {
  struct Case {
    const char* what;
    int switches;
    bool dies;        // the Kid overlaps the placed-harmless spike
    double onAlpha;   // the placed-deadly spike's alpha one step later
  };
  const Case cases[] = {
      {"no switch", 0, false, 1},
      {"one switch", 1, true, 0.3},
      {"two switches in one step", 2, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objBedozSpikeBlueOFF>(320, 320);
      r.place<objBedozSpikeBlue2_ON>(512, 320);
      for (int i = 0; i < c.switches; ++i) r.place<objBedozSpikeSwitch>(320, 320 + 2 * i);
    });
    global.gameStarted = 1;
    hangingKid(336, 340);
    fx::step();
    EXPECT_EQ(!instance_exists<objPlayer>(), c.dies);
    EXPECT_EQ(instances_of(objBedozSpikeSwitch::kIndex).size(), 0u);
    fx::step();
    EXPECT_DOUBLE_EQ(first<objBedozSpikeBlue2_ON>()->image_alpha, c.onAlpha);
    fx::reset();
  }
}

// Standing on a laser switch flips once; stepping off and on flips back; two
// switches touched in one step end as placed, with the sound twice.
TEST_F(BedoObjects, LaserSwitchFlipsOnceATouchAndPairsCancel) {
  hz::start([](RoomDef& r) {
    r.place<objBlock>(0, 352).xscale = 25;
    r.place<objBedozLazerSwitch>(320, 320);
    r.place<objBedozLazerSwitch>(640, 320);
    r.place<objBedozLazVer>(96, 96);
    r.place<objBedozLazHorOff>(160, 96);
    r.place<objBedozLazBlok>(224, 96);
    r.place<objBedozLazBlokOff>(288, 96);
  });
  auto lit = [] {
    return std::vector<double>{first<objBedozLazVer>()->killer, first<objBedozLazHorOff>()->killer,
                               first<objBedozLazBlok>()->killer, first<objBedozLazBlokOff>()->killer};
  };
  const std::vector<double> placed{1, 0, 1, 0}, swapped{0, 1, 0, 1};
  EXPECT_EQ(lit(), placed);
  objPlayer* k = instance_create<objPlayer>(336, 343);
  fx::step(10);
  EXPECT_EQ(lit(), swapped);
  for (Instance* s : instances_of(objBedozLazerSwitch::kIndex)) EXPECT_EQ(s->image_index, 1) << "all show one state";
  EXPECT_EQ(first<objBedozLazHorOff>()->sprite_index, sprLazHor);
  EXPECT_EQ(first<objBedozLazBlokOff>()->image_blend, 0xffffff);
  EXPECT_DOUBLE_EQ(first<objBedozLazBlokOff>()->image_speed, 1) << "a block laser keeps its speed";
  k->x = 400;
  fx::step();
  k->x = 336;
  fx::step();
  EXPECT_EQ(lit(), placed);

  // Both switches at once: the second sees the frame the first set and swaps back.
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  for (Instance* s : instances_of(objBedozLazerSwitch::kIndex)) s->x = 320;
  fx::step();
  instance_create<objPlayer>(336, 343);
  fx::step();
  EXPECT_EQ(lit(), placed);
}

// A ring of three at radius 50: 120 degrees apart, turning anticlockwise once
// in 200 steps; the ring itself is invisible and harmless.
TEST_F(BedoObjects, BlobRingKeepsItsSpacingAndTurn) {
  hz::start([](RoomDef& r) {
    r.place<objBedozNotCherryCircle>(400, 300, [](objBedozNotCherryCircle& c) {
      c.numCherries = 3;
      c.radius = 50;
    });
  });
  auto* ring = first<objBedozNotCherryCircle>();
  EXPECT_FALSE(ring->visible);
  ASSERT_EQ(ring->cherries.size(), 3u);
  auto angleOf = [&](size_t i) {
    Instance* b = find_instance(ring->cherries[i]);
    EXPECT_NEAR(std::hypot(b->x - 400, b->y - 300), 50, 1e-9);
    EXPECT_EQ(b->sprite_index, sprBedoBlob3);
    return std::atan2(300 - b->y, b->x - 400) * 180 / 3.14159265358979323846;
  };
  const double a0 = angleOf(0);
  EXPECT_NEAR(turn(a0, angleOf(1)), 120, 1e-6);
  EXPECT_NEAR(turn(a0, angleOf(2)), -120, 1e-6);
  fx::step(50);
  EXPECT_NEAR(turn(a0, angleOf(0)), 90, 1e-6) << "a quarter turn anticlockwise";
  fx::step(150);
  EXPECT_NEAR(turn(a0, angleOf(0)), 0, 1e-6);
}

// Orbs and blobs fly straight, bounce off solids and keep the speed their
// creation code gives; the plain orb just hangs and kills.
TEST_F(BedoObjects, BouncingOrbsKeepTheirSpeed) {
  struct Case {
    const char* what;
    int kind;
    double speed;  // set by creation code, 0 for the kind's own
    double dir, expect;
  };
  const Case cases[] = {
      {"vertical orb", objBedozOrbBounceVert::kIndex, 3, 90, 3},
      {"horizontal orb", objBedozOrbBounceHor::kIndex, 0, 0, 2},
      {"vertical blob", objBedozNotCherryBounceVert::kIndex, 4, 90, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) {
      r.place<objBlock>(320, 64);   // above
      r.place<objBlock>(320, 256);  // below
      r.place<objBlock>(416, 160);  // right
      r.place<objBlock>(224, 160);  // left
      double sp = c.speed;
      r.place_index(c.kind, 320, 160).code = [sp](Instance& o) {
        if (sp > 0) o.speed = sp;
      };
    });
    Instance* o = instances_of(c.kind)[0];
    EXPECT_DOUBLE_EQ(o->direction, c.dir);
    int bounces = 0;
    double last = o->direction;
    for (int s = 0; s < 400; ++s) {
      fx::step();
      if (o->direction != last) ++bounces;
      last = o->direction;
      ASSERT_DOUBLE_EQ(o->speed, c.expect) << "step " << s;
    }
    EXPECT_GE(bounces, 4);
    fx::reset();
  }
  hz::start([](RoomDef& r) { r.place<objBedozOrb>(320, 320); });
  EXPECT_DOUBLE_EQ(first<objBedozOrb>()->image_speed, 0.3);
  global.gameStarted = 1;
  hangingKid(336, 340);
  fx::step();
  EXPECT_FALSE(instance_exists<objPlayer>());
}

// The arms kill where they stand now: a still one-armed wheel only along its
// arm, a mirrored one on the other side, a turning wheel after its quarter turn.
TEST_F(BedoObjects, WheelArmsKillAlongTheirTurnedMask) {
  struct Case {
    const char* what;
    int kind;
    double rate, xscale;
    int steps;
    double kx, ky;  // the Kid's spot, about the hub at (400, 300)
    bool dies;
  };
  const Case cases[] = {
      {"still arm, on it", objBedozSpiningLazSoloHor::kIndex, 0, 1, 0, 360, 308, true},
      {"still arm, beside it", objBedozSpiningLazSoloHor::kIndex, 0, 1, 0, 440, 308, false},
      {"mirrored arm points right", objBedozSpiningLazSoloHor::kIndex, 0, -1, 0, 440, 308, true},
      {"corner off the arms", objBedozSpiningLaz::kIndex, 0, 1, 0, 440, 272, false},
      {"up arm after a quarter turn points left", objBedozSpiningLazSoloVer::kIndex, 3, 1, 30, 360, 308, true},
      {"the arm has left", objBedozSpiningLazSoloVer::kIndex, 3, 1, 30, 405, 264, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([&](RoomDef& r) { r.place_index(c.kind, 400, 300).xscale = c.xscale; });
    setRate(*instances_of(c.kind)[0], c.rate);
    global.gameStarted = 1;
    fx::step(c.steps);
    hangingKid(c.kx, c.ky);
    fx::step();
    EXPECT_EQ(!instance_exists<objPlayer>(), c.dies);
    fx::reset();
  }
}

// The save point refuses for 30 steps after a save, under flipped gravity, and
// is gone on the two hardest difficulties.
TEST_F(BedoObjects, SavePointRefusals) {
  struct Case {
    const char* what;
    double difficulty, grav;
    std::vector<int> shots;  // steps at which a shot hits it
    long saves;
  };
  const Case cases[] = {
      {"three shots in 30 steps", 0, 1, {0, 10, 20}, 1},
      {"a shot after the pause", 1, 1, {0, 10, 20, 31}, 2},
      {"flipped gravity", 0, -1, {0}, 0},
      {"very hard", 2, 1, {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hz::start([](RoomDef& r) { r.place<objBlock>(0, 352).xscale = 25; });
    global.difficulty = c.difficulty;
    global.gameStarted = 1;
    instance_create<objBedozSaveHB>(320, 320);
    instance_create<objPlayer>(200, 343);
    global.grav = c.grav;
    const long before = frameSavesWritten();
    for (int t = 0; t <= c.shots.back(); ++t) {
      bool shot = false;
      for (int at : c.shots) shot = shot || at == t;
      if (auto* s = first<objBedozSaveHB>(); s && shot) instance_create<objBullet>(s->x + 4, s->y + 16)->hspeed = 0;
      fx::step();
      with<objBullet>([](objBullet& b) { b.instance_destroy(); });
    }
    EXPECT_EQ(frameSavesWritten() - before, c.saves);
    fx::reset();
  }
}

// A used refresher hides 100 steps; touching it hidden neither refreshes nor
// restarts the timer.
TEST_F(BedoObjects, RefresherHidesItsTimeOnce) {
  hz::start([](RoomDef& r) { r.place<objBedozJumpRef>(400, 300); });
  auto* ref = first<objBedozJumpRef>();
  objPlayer* k = hangingKid(400, 300);
  k->djump = 0;
  fx::step();
  EXPECT_EQ(k->djump, 1);
  EXPECT_FALSE(ref->visible);
  k->djump = 0;
  for (int s = 1; s < 100; ++s) {
    k->x = 400;
    k->y = 300;
    k->vspeed = -0.4;
    fx::step();
    ASSERT_FALSE(ref->visible) << "step " << s;
  }
  EXPECT_EQ(k->djump, 0);
  EXPECT_EQ(ref->alarm[0], 1);
  k->x = 600;
  fx::step();
  EXPECT_TRUE(ref->visible);
}

}  // namespace
