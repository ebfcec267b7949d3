// The fifth star level's ice tint: how a flash settles and which of the two
// twins the theme switch reaches.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazards_fixture.h"
#include "stages/tulmo/switch.h"
#include "star/level5/tints5.h"

namespace {

using namespace engine;

class StarIceTint : public hz::Test {};

TEST_F(StarIceTint, FlashSettlesToTheRestingAlphaAndLowerStays) {
  // A flash loses 0.02 a step: 0.4 gives 0.38 after one step, 0.4 - 9 * 0.02 = 0.22 after nine,
  // and rests at 0.2 from the tenth on. A start of 0.1 is already below that and is not raised.
  struct Case {
    double from;
    int steps;
    double want;
  } cases[] = {{0.4, 1, 0.38}, {0.4, 9, 0.22}, {0.4, 10, 0.2}, {0.4, 30, 0.2}, {0.1, 10, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    hz::start();
    auto* t = hz::make<objTulmoStarStageBackground2>(0, 0);
    EXPECT_DOUBLE_EQ(t->alpha, 0.2);
    t->alpha = c.from;
    fx::step(c.steps);
    EXPECT_NEAR(t->alpha, c.want, 1e-9);
  }
}

TEST_F(StarIceTint, ThemeSwitchInTheLevelFlashesOnlyTheUnplacedTwin) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rStarLevel5));
  auto* placed = hz::make<objTulmoStarStageBackground2>(4128, 1728);
  auto* twin = hz::make<objTulmoStarStageBackground>(4128, 1728);
  auto* sw = hz::make<objTulmoSwitchState>(0, 0);
  double theme = global.theme;
  sw->event_user(0);
  EXPECT_NE(global.theme, theme);
  // Both alphas are read before any step runs, so the flash has had no time to settle; 0.2 is the
  // other twin's untouched resting value.
  EXPECT_DOUBLE_EQ(twin->alpha, 0.4);
  EXPECT_DOUBLE_EQ(placed->alpha, 0.2);
}

}  // namespace
