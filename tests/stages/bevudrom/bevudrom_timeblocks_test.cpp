// The time blocks in a tiny room: which letter is solid at each step of the
// cycle, an empty block meets nothing, the ticks fall on the steps the letters
// turn solid.
#include <gtest/gtest.h>

#include <string>

#include "assets/ids/bevudrom.h"
#include "engine/fixture.h"
#include "frame/globals.h"
#include "gimmicks/objBlock.h"
#include "stages/bevudrom/timeblocks.h"
#include "tests/gimmicks/hazards_fixture.h"

using namespace engine;

namespace {

class BevuDromTimeBlocks : public hz::Test {
 protected:
  static void fourLetters(RoomDef& r) {
    r.place<objBevuDromATimeBlock>(64, 64);
    r.place<objBevuDromBTimeBlock>(128, 64);
    r.place<objBevuDromCTimeBlock>(192, 64);
    r.place<objBevuDromDTimeBlock>(256, 64);
    r.place<objBevuDromTimeBlockSounds>(0, 0);
  }
  // The letters solid now, as "A", "BC", "" ...
  static std::string solid() {
    std::string s;
    const std::pair<char, int> kinds[] = {{'A', objBevuDromATimeBlock::kIndex},
                                          {'B', objBevuDromBTimeBlock::kIndex},
                                          {'C', objBevuDromCTimeBlock::kIndex},
                                          {'D', objBevuDromDTimeBlock::kIndex}};
    for (const auto& [letter, kind] : kinds)
      if (collision_point(instances_of(kind)[0]->x + 16, 80, kind, false, false)) s += letter;
    return s;
  }
};

// Counting the first step as 1: none solid before 10, then A, B from 80, C
// from 150, D from 220, A again from 290; never two letters, never none.
TEST_F(BevuDromTimeBlocks, ExactlyOneLetterSolidFromTheTenthStep) {
  hz::start(fourLetters);
  const char order[] = "ABCD";
  for (int step = 1; step <= 700; ++step) {
    fx::step();
    std::string want;
    if (step >= 10) want = std::string(1, order[((step - 10) / 70) % 4]);
    ASSERT_EQ(solid(), want) << "step " << step;
  }
}

// The tick of each letter sounds on the step it turns solid.
TEST_F(BevuDromTimeBlocks, TicksFallOnTheStepsTheLettersTurnSolid) {
  hz::start(fourLetters);
  const struct {
    int step, sound;
  } ticks[] = {{10, sndBevuDromATimeBlock}, {80, sndBevuDromBTimeBlock}, {150, sndBevuDromCTimeBlock},
               {220, sndBevuDromDTimeBlock}, {290, sndBevuDromATimeBlock}, {570, sndBevuDromATimeBlock}};
  int step = 0;
  for (const auto& t : ticks) {
    SCOPED_TRACE(t.step);
    for (; step < t.step - 1; ++step) fx::step();
    EXPECT_FALSE(audio_is_playing(t.sound)) << "not before its step";
    fx::step();
    ++step;
    EXPECT_TRUE(audio_is_playing(t.sound));
    audio_stop_all();
  }
}

// An empty block has no collision area; a solid one is a block like any other.
TEST_F(BevuDromTimeBlocks, EmptyBlocksMeetNothing) {
  hz::start([](RoomDef& r) { r.place<objBevuDromBTimeBlock>(320, 320); });
  Instance* b = first<objBevuDromBTimeBlock>();
  EXPECT_FALSE(collision_rectangle(300, 300, 360, 360, objBlock::kIndex, false, false));
  fx::step(80);
  EXPECT_EQ(collision_rectangle(300, 300, 360, 360, objBlock::kIndex, false, false), b);
}

}  // namespace
