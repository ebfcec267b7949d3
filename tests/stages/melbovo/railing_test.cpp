// Grinding: catching a rail only while falling, the slide along flat and sloped
// tiles, flying on at grinding speed off the end, and the grinding sound.
#include <gtest/gtest.h>

#include "assets/ids/melbovo.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/melbovo/legs.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Drops the Kid onto railings, steps until the legs object reports connected, then checks his
// position, speed and the way he leaves. The legs hold the state read here: connected while he is
// on a rail, keep_speed while he flies on afterwards, and he is frozen during both. Only a flat
// railing creates the legs, so a room needs one before legs() can be read. For slopes, the mask's
// left and right give the rail's height at its two ends.
class MelbovoRailing : public hz::Test {};

// A run of `tiles` flat railings from (192, 320), the Kid dropped above its first tile.
objPlayer* dropOntoRun(int tiles, double xScale, double kidX = 224) {
  hz::start([tiles](RoomDef& d) {
    for (int i = 0; i < tiles; ++i) d.place<objMelbovoRailing>(192 + 32 * i, 320);
  });
  auto* kid = instance_create<objPlayer>(kidX, 300);
  kid->xScale = xScale;
  return kid;
}

// Looked up afresh at each call, so no pointer from an earlier room is kept when a test starts
// another one.
objMelbovoPlayerLegs* legs() { return first<objMelbovoPlayerLegs>(); }

TEST_F(MelbovoRailing, AFallingKidGrindsSixAStepTheWayHeFaces) {
  for (double face : {1.0, -1.0}) {
    // Ten tiles cover x 192 to 512, so a start at 352 leaves room to slide either way.
    auto* kid = dropOntoRun(10, face, 352);
    // The length of the fall is not fixed here: the loop waits up to 30 steps and the assertion
    // after it reports a Kid who never landed.
    for (int s = 0; s < 30 && !truth(legs()->connected); ++s) fx::step();
    ASSERT_EQ(legs()->connected, 1) << face;
    EXPECT_EQ(kid->frozen, 1);
    EXPECT_EQ(kid->y, 320 - 9) << "feet on the rail line";
    const double x0 = kid->x;
    // Holding the other way changes nothing: he cannot turn on a rail.
    keyboard_key_press(face > 0 ? global.leftButton[0] : global.rightButton[0]);
    fx::step(3);
    keyboard_key_release(face > 0 ? global.leftButton[0] : global.rightButton[0]);
    // Three steps at 6 make 18, so he ends at x0 + 18 facing right and x0 - 18 facing left.
    EXPECT_NEAR(kid->x, x0 + 18 * face, 1e-9) << face;
    EXPECT_EQ(kid->y, 311);
    EXPECT_EQ(kid->xScale, face);
  }
}

TEST_F(MelbovoRailing, JumpingUpThroughARailDoesNotCatch) {
  hz::start([](RoomDef& d) { d.place<objMelbovoRailing>(192, 320); });
  auto* kid = instance_create<objPlayer>(208, 332);
  kid->vspeed = -8;
  // Without gravity he keeps rising by 8 a step: four steps take him from y 332 to 300, past the
  // rail at 320, without ever falling.
  kid->gravity = 0;
  fx::step(4);
  EXPECT_EQ(legs()->connected, 0);
  EXPECT_EQ(kid->frozen, 0);
}

TEST_F(MelbovoRailing, SlopedTilesLiftOrLowerTheKidAcrossTheTile) {
  struct Case {
    int kind;  // 2 falls left to right, 3 rises
    double atLeft, atRight;
  };
  for (const Case& c : {Case{2, 0, 16}, Case{3, 16, 0}}) {
    hz::start([&c](RoomDef& d) {
      // This flat tile is here to create the legs; the slope beside it is the one under test.
      d.place<objMelbovoRailing>(160, 320);
      if (c.kind == 2)
        d.place<objMelbovoRailing2>(192, 320);
      else
        d.place<objMelbovoRailing3>(192, 320);
    });
    // The two slopes have mask types of their own, so both are cast to the shared base to read
    // left and right in one place.
    auto* mask = c.kind == 2 ? static_cast<objMelbovoRailingMask*>(first<objMelbovoRailingMask2>())
                             : static_cast<objMelbovoRailingMask*>(first<objMelbovoRailingMask3>());
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->left, 320 + c.atLeft);
    EXPECT_EQ(mask->right, 320 + c.atRight);
    EXPECT_EQ(instance_number<objMelbovoPlayerLegs>(), 1) << "only the flat railing makes the legs";
    // Mid tile the Kid stands halfway between the two ends.
    auto* kid = instance_create<objPlayer>(202, 300 + (c.atLeft + c.atRight) / 2);
    // Both cases start him at 300 + (0 + 16) / 2 = 308. The downward speed matters, since a rail
    // catches him only while he falls.
    kid->vspeed = 1;
    fx::step();
    ASSERT_EQ(legs()->connected, 1) << c.kind;
    // k runs from 0 at the mask's left edge to 1 at its right, taken from his x after the step. At
    // k = 0.25 the falling tile expects 320 + 0 + 16 * 0.25 - 9 = 315, the rising one 320 + 16 - 4
    // - 9 = 323.
    const double k = (kid->x - mask->bbox_left()) / (mask->bbox_right() - mask->bbox_left());
    EXPECT_NEAR(kid->y, 320 + c.atLeft + (c.atRight - c.atLeft) * k - 9, 1e-9) << c.kind;
  }
}

TEST_F(MelbovoRailing, OnlySlopesMakeNoLegs) {
  hz::start([](RoomDef& d) {
    d.place<objMelbovoRailing2>(192, 320);
    d.place<objMelbovoRailing3>(224, 320);
  });
  EXPECT_FALSE(instance_exists<objMelbovoPlayerLegs>());
}

TEST_F(MelbovoRailing, OffTheEndHeFliesOnAtSixWithHisDoubleJumpUntilABlockStopsHim) {
  hz::start([](RoomDef& d) {
    for (int i = 0; i < 3; ++i) d.place<objMelbovoRailing>(192 + 32 * i, 320);
    d.place<objBlock>(480, 256).yscale = 12;  // a wall ahead
  });
  auto* kid = instance_create<objPlayer>(200, 300);
  // Cleared first, so that the 1 read later must have been given back by the ride.
  kid->djump = 0;
  for (int s = 0; s < 30 && !truth(legs()->connected); ++s) fx::step();
  ASSERT_EQ(legs()->connected, 1);
  // The three tiles end at x 288. From about 200 that is some 15 steps at 6 a step, well inside
  // the limit of 30.
  for (int s = 0; s < 30 && truth(legs()->connected); ++s) fx::step();
  EXPECT_EQ(legs()->keep_speed, 1);
  EXPECT_EQ(kid->djump, 1) << "riding off the end gives the double jump back";
  fx::step();
  EXPECT_EQ(kid->hspeed, 6) << "no steering: no key held and still 6";
  EXPECT_EQ(kid->frozen, 1);
  for (int s = 0; s < 60 && truth(legs()->keep_speed); ++s) fx::step();
  EXPECT_EQ(legs()->keep_speed, 0);
  EXPECT_EQ(kid->frozen, 0);
  EXPECT_LT(kid->x, 480);
}

TEST_F(MelbovoRailing, AJumpFromARailIsTheFullGroundJump) {
  auto* kid = dropOntoRun(20, 1);
  kid->djump = 0;
  for (int s = 0; s < 30 && !truth(legs()->connected); ++s) fx::step();
  ASSERT_EQ(legs()->connected, 1);
  // Twenty tiles reach x 832, so he is still far from the end here and keep_speed must come from
  // the jump, not from running out of rail.
  hz::tap(global.jumpButton[0]);
  EXPECT_EQ(legs()->connected, 0);
  EXPECT_EQ(legs()->keep_speed, 1);
  EXPECT_LT(kid->vspeed, -8) << "a full first jump";
  EXPECT_EQ(kid->djump, 1) << "with the double jump renewed";
}

TEST_F(MelbovoRailing, TheGrindSoundLoopsOnlyWhileOnARail) {
  auto* kid = dropOntoRun(2, 1);
  (void)kid;
  bool heard = false;
  for (int s = 0; s < 30 && !heard; ++s) {
    fx::step();
    heard = audio_is_playing(sndMelbovoRail);
    if (heard) {
      EXPECT_EQ(legs()->connected, 1) << "it starts on the first step on a rail";
    }
  }
  ASSERT_TRUE(heard);
  // Sound and connected are compared before the next step is taken, so both belong to the same
  // moment. The check after the loop then falls on the first step off the rail.
  for (int s = 0; s < 30 && truth(legs()->connected); ++s) {
    EXPECT_TRUE(audio_is_playing(sndMelbovoRail));
    fx::step();
  }
  EXPECT_FALSE(audio_is_playing(sndMelbovoRail)) << "stops on the first step off";
}

}  // namespace
