// The stage's end: the locked elevator the six items open, the ending room's
// schedule (lines every 350 steps, the platform's 1920-step rise) and the last
// wipe that opens the stage-clear screen in its 156th drawing.
#include <gtest/gtest.h>

#include "assets/rooms.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/ending.h"
#include "tests/gimmicks/hazards_fixture.h"
#include "tests/stages/pulko/empty_floor.h"

using namespace engine;

namespace {

// Plays the ending step by step and checks it at the exact steps where something changes. The
// ending room is run once along its whole schedule and once with its wipe set off by hand, while
// the locked elevator is tried on a cleared tower floor. Step counts run from the room's start or
// from the wipe's, so an extra step in between shifts every expectation after it.
class PulkoEnding : public hz::Test {};

TEST_F(PulkoEnding, LinesComeEveryThreeHundredFiftyStepsAndThePlatformStopsAtTheTop) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rPulkoEnd));
  auto* end = first<objPulkoEnd>();
  ASSERT_NE(end, nullptr);
  const std::vector<std::string> lines = end->textArray;
  ASSERT_EQ(lines.size(), 5u);
  long step = 0;
  // Takes a step counted from the room's start and runs only the difference, 348 steps from 150 to
  // 498, so calls must go forward in time.
  auto runTo = [&](long s) {
    fx::step(static_cast<int>(s - step));
    step = s;
  };
  const struct {
    long step;
    size_t line;
  } schedule[] = {{150, 0}, {498, 0}, {499, 1}, {848, 1}, {849, 2}, {1199, 3}, {1548, 3}, {1549, 4}};
  // Pairs such as 498 and 499 hold the last step of one line and the first of the next.
  for (const auto& s : schedule) {
    runTo(s.step);
    EXPECT_EQ(first<objPulkoEnd>()->text, lines[s.line]) << "step " << s.step;
  }
  runTo(1919);
  auto* platform = first<objPulkoEndPlatform>();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->y, 353);
  runTo(1920);
  EXPECT_EQ(platform->y, 352);
  runTo(1990);
  EXPECT_EQ(platform->y, 352);
  EXPECT_LT(first<objPulkoEnd>()->boxTop, -96) << "the box has left the screen";
  // The Kid rode up with it and the camera kept him in the middle.
  auto* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  EXPECT_NEAR(kid->y + 9, 352, 1);
  // 304 is half the 608-pixel view, which puts the Kid at its middle.
  EXPECT_EQ(view_yview[0], std::round(kid->y - 304));
}

TEST_F(PulkoEnding, TheGridElevatorOpensOnlyWithAllSixItemsHeldAtRoomStart) {
  for (int held : {5, 6}) {
    global = Globals{};
    // Filled before the start, because the items are counted as the room begins; with five held,
    // slot 5 stays empty.
    for (int i = 0; i < held; ++i) global.pulkoProgress[static_cast<size_t>(i)] = 1;
    ASSERT_TRUE(fx::start(rPulkoF02));
  pulkotest::emptyFloor();
    auto* wipe = hz::make<objPulkoTransition2>(0, 0);
    auto* lift = hz::make<objPulkoEndElevator>(320, 320);
    hz::make<objBlock>(336, 416);
    auto* kid = hz::make<objPlayer>(352, 407);
    keyboard_key_press(global.upButton[0]);
    fx::step();
    keyboard_key_release(global.upButton[0]);
    EXPECT_EQ(lift->itemsComplete, held == 6 ? 1 : 0) << held;
    EXPECT_EQ(wipe->state, held == 6 ? 1 : 0) << held;
    EXPECT_EQ(kid->frozen, held == 6 ? 1 : 0) << held;
  }
}

TEST_F(PulkoEnding, TheBandWipeEndsTheKidInItsHundredFiftySixthDrawing) {
  global = Globals{};
  ASSERT_TRUE(fx::start(rPulkoEnd));
  auto* wipe = first<objPulkoTransition2>();
  ASSERT_NE(wipe, nullptr);
  EXPECT_EQ(wipe->type, 1);
  wipe->state = 1;
  fx::step(155);
  EXPECT_EQ(instance_number<objPlayer>(), 1);
  fx::step();
  EXPECT_EQ(instance_number<objPlayer>(), 0);
}

}  // namespace
