// The moon scene runs on its own clock: the view's moves, the burst, the fall
// and the game-over screen, with no music playing.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/melbovo/balloon.h"
#include "stages/melbovo/moon.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

// Plays the moon scene once from start to end and stops at the steps where something changes.
// Nothing steers it from outside, so the moon's t is the clock and most waits are written as
// differences between two of its values. From the burst on, times are measured from burstAt,
// because that step may vary by one.
class MelbovoMoon : public hz::Test {};

TEST_F(MelbovoMoon, SceneRunsFromBlackToGameOver) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rMelbovoMoon));
  EXPECT_EQ(room_width, 1600);
  EXPECT_EQ(room_height, 1835);
  EXPECT_EQ(instance_number<objPlayer>(), 0);
  auto* moon = first<objMelbovoMoon>();
  ASSERT_NE(moon, nullptr);
  const double deaths = global.death;
  fx::step(50);
  EXPECT_EQ(view_yview[0], 1016) << "fixed for the first 50 steps";
  // The view now follows the balloon, held 304 pixels from its top edge, half the 608-pixel
  // height.
  fx::step(1);
  // Set before the balloon's own move of the step: half a pixel behind.
  EXPECT_NEAR(view_yview[0], first<objMelbovoMoonBalloon>()->y - 304, 0.5 + 1e-9);
  fx::step(625 - 51);
  EXPECT_EQ(moon->t, 625);
  EXPECT_EQ(view_wview[0], 1600);
  EXPECT_EQ(view_hview[0], 1835);
  EXPECT_EQ(instance_number<objMelbovoBlackFadeOut>(), 0) << "faded away by 231";
  // Step 1020 is the last with the view held at 700.
  fx::step(1020 - 625);
  EXPECT_EQ(view_yview[0], 700);
  fx::step(1);
  EXPECT_NEAR(view_yview[0], 626, 1.5) << "following resumes with a jump";
  fx::step(1345 - 1021);
  EXPECT_EQ(instance_number<objMelbovoMoonBalloon>(), 1) << "still swelling at 1345";
  while (instance_number<objMelbovoMoonBalloon>() == 1 && moon->t < 1360) fx::step();
  ASSERT_EQ(instance_number<objMelbovoMoonBalloon>(), 0);
  // The loop above may leave a step early or late, so the clock is kept for the later checks.
  const double burstAt = moon->t;
  EXPECT_NEAR(burstAt, 1350, 1) << "about 150 steps of swelling";
  EXPECT_EQ(instance_number<objMelbovoBalloonPop>(), 1);
  ASSERT_EQ(instance_number<objMelbovoMoonKid>(), 1);
  fx::step(99);
  EXPECT_EQ(first<objMelbovoMoonKid>()->gravity, 0) << "hangs for 100 steps";
  fx::step(1);
  EXPECT_GT(first<objMelbovoMoonKid>()->gravity, 0) << "then falls";
  EXPECT_EQ(first<objMelbovoMoonKid>()->pitch, 0);
  // About 20 steps remain here, since the burst near 1350 was followed by 100.
  fx::step(static_cast<int>(1470 - moon->t));
  EXPECT_EQ(moon->vspeed, 0);
  // It rises in y by 0.2 a step: 176 + 292.8 = 468.8.
  EXPECT_NEAR(moon->y, 176 + 0.2 * 1464, 0.3) << "the moon stops near y 469";
  EXPECT_EQ(instance_number<objGameOver>(), 0);
  while (instance_number<objGameOver>() == 0 && moon->t < 1600) fx::step();
  EXPECT_NEAR(moon->t, burstAt + 150, 1) << "the game-over screen 50 steps after the fall";
  EXPECT_EQ(global.death, deaths) << "the scene itself counts no death";
}

}  // namespace
