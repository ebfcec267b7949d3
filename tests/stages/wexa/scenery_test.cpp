// The bouncy-ball stage's cherries, still platform and spotlight in small rooms.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/wexa/scenery.h"

namespace {

using namespace engine;

class WexaScenery : public hz::Test {};

// The upper block ends at 352 + 32 = 384 and the lower one begins at 576, which gives the limits
// for y. At 2.5 a step, 1000 steps cover 2500 pixels in a gap of 192, some 13 crossings, so 6
// turns is a modest floor.
TEST_F(WexaScenery, ABouncingCherryTravelsBetweenTwoBlocksForEver) {
  hz::start([](RoomDef& d) {
    d.place<objBlock>(736, 352);
    d.place<objBlock>(736, 576);
    d.place<objWexa_TowerCherryBounce>(752, 464, [](objWexa_TowerCherryBounce& c) { c.vspeed = 2.5; });
  });
  auto* c = first<objWexa_TowerCherryBounce>();
  int turns = 0;
  double last = c->vspeed;
  for (int i = 0; i < 1000; ++i) {
    fx::step();
    ASSERT_NE(first<objWexa_TowerCherryBounce>(), nullptr);
    // The product is negative only when the sign changed since the last step.
    if (c->vspeed * last < 0) ++turns;
    last = c->vspeed;
    EXPECT_NEAR(std::abs(c->vspeed), 2.5, 1e-9);
    EXPECT_GT(c->y, 384);
    EXPECT_LT(c->y, 576);
  }
  EXPECT_GE(turns, 6);
}

TEST_F(WexaScenery, TheDarkPlatformIsLandedOnFromAboveAndNeverMoves) {
  hz::start([](RoomDef& d) { d.place<objWexa_DarkPlat>(384, 400); });
  global.gameStarted = 1;
  // From below he passes through; from above he lands.
  auto* k = hz::make<objPlayer>(400, 440);
  // y + 8 is the height of his feet: they start at 448, below the platform's top at 400, and the
  // upward speed must carry them past it.
  k->vspeed = -8;
  fx::step(14);
  EXPECT_LT(k->y + 8, 400) << "through it from below";
  for (int i = 0; i < 60; ++i) fx::step();
  EXPECT_NEAR(k->y + 8, 399, 1.5) << "standing on its top";
  auto* p = first<objWexa_DarkPlat>();
  EXPECT_EQ(p->x, 384);
  EXPECT_EQ(p->y, 400);
}

TEST_F(WexaScenery, TheSpotlightFollowsTheKidAndShowsFrame1WithoutHim) {
  hz::start([](RoomDef& d) { d.place<objWexa_Spotlight>(0, 0); });
  global.gameStarted = 1;
  auto* k = hz::make<objPlayer>(300, 200);
  k->frozen = 1;
  fx::step();
  auto* s = first<objWexa_Spotlight>();
  EXPECT_NEAR(s->x, k->x, 1e-9);
  EXPECT_EQ(s->image_index, 0);
  // Kept before the Kid goes, to show that the light stays where it last followed him.
  double lastX = s->x;
  k->instance_destroy();
  fx::step(3);
  EXPECT_EQ(s->image_index, 1);
  EXPECT_EQ(s->x, lastX);
}

}  // namespace
