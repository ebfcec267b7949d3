// A tall forest room drawn for real (needs a display): leaves falling over the
// upper screen while the corridor's spike doors sink into its floor.
#include "frame/globals.h"
#include "stageflow/stageflow_shots.h"
#include "stages/tavlo/doors.h"
#include "stages/tavlo/look.h"
#include "gl_window.h"

namespace {

using namespace engine;

using TavloShots = sfx::StageflowShotTest;

TEST_F(TavloShots, LeavesFallWhileTheCorridorDoorsSink) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(play("rTavloStage6"));
  fx::step(400);
  ASSERT_GT(instance_number<objTavloLeaf>(), 0);
  global.trigger[1] = 1;  // as the button in the hall above does
  fx::step(12);
  gfx::Image img = shoot("tavlo_leaves_doors");
  // The doors' red only low in their cells now, the leaves' orange over the room.
  EXPECT_EQ(count(img, 176, 226, 240, 242, 200, 40, 40), 0);
  EXPECT_GT(count(img, 176, 262, 240, 286, 200, 40, 40), 500);
  EXPECT_GT(count(img, 0, 0, 800, 608, 200, 120, 42), 20);
}

}  // namespace
