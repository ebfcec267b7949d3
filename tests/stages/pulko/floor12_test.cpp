// Floor 12's power cut: held at once, spikes sink exactly one cell over steps
// 80 to 111, the Kid free again at 130; door halves have no width at first.
#include <gtest/gtest.h>

#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/floor12.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class PulkoFloor12 : public hz::Test {};

TEST_F(PulkoFloor12, ShutdownHoldsTheKidAndSinksEverySpikeOneCell) {
  hz::start();
  auto* up = hz::make<objSpikeUp>(320, 448);
  auto* left = hz::make<objSpikeLeft>(480, 320);
  hz::make<objBlock>(144, 512)->image_xscale = 4;
  hz::make<objPlayer>(160, 503);
  auto kid = [] { return first<objPlayer>(); };
  auto* m = hz::make<objPulkoF12Manager>(0, 0);
  EXPECT_EQ(up->depth, 10000);
  fx::step(30);
  EXPECT_EQ(m->t, 0) << "idle until the trigger";
  ASSERT_NE(kid(), nullptr);
  EXPECT_EQ(kid()->frozen, 0);
  global.trigger[0] = 1;
  fx::step();
  EXPECT_EQ(kid()->frozen, 1);
  fx::step(80);  // t runs 1 to 80: the first pixel moves at t 80
  EXPECT_EQ(up->y, 449);
  fx::step(40);
  EXPECT_EQ(up->y, 448 + 32);
  EXPECT_EQ(left->x, 480 + 32);
  EXPECT_EQ(kid()->frozen, 1);
  fx::step(10);  // t 130
  EXPECT_EQ(kid()->frozen, 0);
  fx::step(50);
  EXPECT_EQ(up->y, 448 + 32) << "and never further";
}

TEST_F(PulkoFloor12, DoorHalvesGrowFromNothingToACellAtStepOneHundredTwentyFive) {
  const struct {
    double t, px;
  } cases[] = {{1, 0}, {25, 0}, {26, 0.32}, {29, 1.28}, {75, 16}, {125, 32}, {400, 32}};
  for (const auto& c : cases) EXPECT_NEAR(pulkoF12DoorWidth(c.t), c.px, 1e-9) << c.t;
}

}  // namespace
