// The strips at the end of each final room: the song's fade zone and the
// scene trigger stand where and as large as placed, and a Kid on the way
// cannot slip past one under its foot, nor jump over the trigger.
#include <gtest/gtest.h>

#include "final/scenes/villain.h"
#include "final/scenes/zones.h"
#include "game_fixture.h"
#include "gimmicks/objBlock.h"
#include "stageflow/roomsets.h"

using namespace engine;

namespace {

class FinalEnds : public gamefx::GameTest {
 protected:
  FinalEnds() : gamefx::GameTest("final_ends") {}
  void enter(double room) {
    global.gameStarted = 1;
    global.difficulty = 0;
    ASSERT_TRUE(fx::start(room));
    instance_activate_all();
  }
};

// Free pixels between a strip's foot and the first block under it, looked for
// over the strip's width; 64 when there is none within that.
double gap(const Instance& s) {
  for (double d = 1; d <= 64; ++d) {
    double y = s.bbox_bottom() + d;
    if (collision_rectangle(s.bbox_left(), y, s.bbox_right(), y, objBlock::kIndex, false, true)) return d - 1;
  }
  return 64;
}

struct StripRow {
  int room;
  bool trigger;  // the scene trigger, else the fade zone
  double x, y, xscale, yscale;
};

const StripRow kStrips[] = {
    {rFinalStage, false, 29664, 2608, 1.5, 12.5},      {rFinalStage, true, 30304, 2656, 1, 13},
    {rFinalStagePart2, false, 25792, 1520, 2.5, 12.5}, {rFinalStagePart2, true, 26624, 1504, 1, 13},
    {rFinalStageChase, false, 13824, 1216, 1, 9},      {rFinalStageChase, true, 16128, 1088, 1, 13},
};

constexpr double kKidHeight = 21;
constexpr double kJumpReach = 192;  // well over the double jump's rise

TEST_F(FinalEnds, EachEndStripStandsAsPlacedAndNoKidSlipsPastIt) {
  for (const StripRow& c : kStrips) {
    SCOPED_TRACE(testing::Message() << room_get_name(c.room) << (c.trigger ? " trigger" : " fade"));
    enter(c.room);
    int n = 0;
    auto check = [&](Instance& s) {
      ++n;
      EXPECT_EQ(s.x, c.x);
      EXPECT_EQ(s.y, c.y);
      EXPECT_EQ(s.image_xscale, c.xscale);
      EXPECT_EQ(s.image_yscale, c.yscale);
      EXPECT_LE(c.yscale, c.trigger ? 13 : 12.5);
      EXPECT_LT(gap(s), kKidHeight);
      if (c.trigger) {
        EXPECT_GE(s.bbox_bottom() + gap(s) + 1 - s.bbox_top(), kJumpReach);
      }
    };
    if (c.trigger)
      with<objMirvoFinalStageCutsceneTrigger>(check);
    else
      with<objMirvoFinalStageSongFadeOut>(check);
    EXPECT_EQ(n, 1);
  }
}

// The rooms' widths (and the chase room's height, the only one given).
TEST_F(FinalEnds, EachRoomHasItsWidth) {
  struct Size {
    int room;
    double w, h;
  };
  for (const Size& c : {Size{rFinalStage, 31000, 0}, Size{rFinalStagePart2, 30000, 0}, Size{rFinalStageChase, 20000, 5000}}) {
    SCOPED_TRACE(room_get_name(c.room));
    enter(c.room);
    EXPECT_EQ(room_width, c.w);
    if (c.h > 0) {
      EXPECT_EQ(room_height, c.h);
    }
  }
}

}  // namespace
