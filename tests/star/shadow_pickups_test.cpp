// The third star stage's shadow pick-ups in a small room: one shadow at most,
// the marked munchers rise 32 pixels on a marked pick-up, the take-away acts
// only while a shadow exists.
#include <gtest/gtest.h>

#include "assets/ids/guk.h"
#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "player/objPlayer.h"
#include "stages/trelk/shadow.h"
#include "star/level3/shadow_pickups.h"

namespace {

using namespace engine;

class StarShadowPickups : public hz::Test {};

TEST_F(StarShadowPickups, PickUpsGiveOneShadowAndRaiseOnlyMarkedMunchers) {
  hz::start([](RoomDef& d) {
    d.place<objStarGiveShadow>(200, 300);
    // Of the two pick-ups only this one sets the mark, and of the two munchers only the first
    // answers it.
    d.place<objStarGiveShadow>(500, 300, [](objStarGiveShadow& g) { g.munchersMoveUp = 1; });
    d.place<objStarStageMuncher>(700, 100, [](objStarStageMuncher& m) { m.moveUp = 1; });
    d.place<objStarStageMuncher>(740, 100);
  });
  global.gameStarted = 1;
  auto* kid = hz::make<objPlayer>(200, 300);
  kid->frozen = 1;
  fx::step();
  // One touch creates the shadow with its trail and uses up the pick-up, leaving the one at 500.
  EXPECT_EQ(instance_number<objTrelkShadow>(), 1);
  EXPECT_EQ(instance_number<objTrelkShadowTrail>(), 1);
  EXPECT_EQ(instance_number<objStarGiveShadow>(), 1);
  kid->x = 500;
  kid->y = 300;
  fx::step(10);
  // The second pick-up is used up as well, yet the count stays at one shadow.
  EXPECT_EQ(instance_number<objTrelkShadow>(), 1);
  EXPECT_EQ(instance_number<objStarGiveShadow>(), 0);
  auto munchers = instances_of(objStarStageMuncher::kIndex);
  ASSERT_EQ(munchers.size(), 2u);
  // The marked muncher was placed first, so it is index 0: 100 - 32 = 68, reached within the ten
  // steps.
  EXPECT_NEAR(munchers[0]->y, 68, 1e-6);
  EXPECT_EQ(munchers[1]->y, 100);
  EXPECT_FALSE(munchers[0]->visible);
}

TEST_F(StarShadowPickups, TakeAwayRemovesTheShadowOnlyWhenThereIsOne) {
  hz::start([](RoomDef& d) { d.place<objStarTakeAwayShadow>(300, 300); });
  global.gameStarted = 1;
  auto* kid = hz::make<objPlayer>(300, 300);
  kid->frozen = 1;
  fx::step();
  // The Kid already overlaps the take-away here, but without a shadow the sound stays silent.
  EXPECT_FALSE(audio_is_playing(sndGUKFallingFall));
  instance_create<objTrelkShadow>(100, 100);
  kid->x = 300;
  kid->y = 300;
  fx::step();
  EXPECT_EQ(instance_number<objTrelkShadow>(), 0);
  // Unlike a used give pick-up, the take-away stays in the room after acting.
  EXPECT_EQ(instance_number<objStarTakeAwayShadow>(), 1);
}

}  // namespace
