// The second star stage's cherry spout and destroyer in a small room: the
// rhythm of the rain, and what a (hidden) destroyer removes.
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazards_fixture.h"
#include "stages/gubbs/cherries.h"
#include "stages/guk/blocks.h"
#include "star/level2/objStarDestroyer.h"

namespace {

using namespace engine;

class StarRain : public hz::Test {};

TEST_F(StarRain, FirstCherryOnTheSixtiethStepThenEverySixtyFallingAtFour) {
  hz::start([](RoomDef& d) { d.place<objStarCherryRain>(300, 0); });
  fx::step(59);
  EXPECT_EQ(instance_number<objGubbCherry1>(), 0);
  fx::step();
  ASSERT_EQ(instance_number<objGubbCherry1>(), 1);
  EXPECT_EQ(first<objGubbCherry1>()->vspeed, 4);
  fx::step(59);
  EXPECT_EQ(instance_number<objGubbCherry1>(), 1);
  fx::step();
  EXPECT_EQ(instance_number<objGubbCherry1>(), 2);
  // Lowered below the count: one a step until the count drops under it again.
  auto* spout = first<objStarCherryRain>();
  spout->t = 30;
  spout->period = 10;
  fx::step();
  EXPECT_EQ(instance_number<objGubbCherry1>(), 3);
  EXPECT_EQ(spout->t, 21);
}

TEST_F(StarRain, AHiddenDestroyerEndsBlocksWaterAndCherries) {
  hz::start([](RoomDef& d) {
    d.place<objStarDestroyer>(300, 300, [](objStarDestroyer& s) { s.visible = false; });
    d.place<objGUKMovingBlockH>(300, 300);
    d.place<objWater2>(300, 300);
    d.place<objGubbCherry1>(310, 310);
  });
  fx::step(2);
  EXPECT_EQ(instance_number<objGUKMovingBlockH>(), 0);
  EXPECT_EQ(instance_number<objWater2>(), 0);
  EXPECT_EQ(instance_number<objGubbCherry1>(), 0);
  EXPECT_EQ(instance_number<objStarDestroyer>(), 1);
}

}  // namespace
