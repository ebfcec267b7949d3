// The wheel hall drawn for real (needs a display): the still bars stand where
// they are set, a turning wheel's arms have left their upright places.
#include "frame/globals.h"
#include "gl_window.h"
#include "stageflow/stageflow_shots.h"

namespace {

using namespace engine;

using BedoShots = sfx::StageflowShotTest;

TEST_F(BedoShots, WheelHallBarsStandAndWheelsTurn) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(play("rstage4"));
  fx::step(21);  // the middle wheel's arms 44 degrees round
  gfx::Image img = shoot("bedo_wheel_hall");
  const int r = 255, g = 48, b = 80;  // the beams' red edge
  // The still bar over (528, 208) points up, the mirrored one at (496, 48) down.
  EXPECT_GT(count(img, 522, 164, 534, 204, r, g, b), 40);
  EXPECT_GT(count(img, 490, 70, 502, 94, r, g, b), 20);
  // Straight above and right of the wheel at (368, 240) no arm stands now,
  // but the red is drawn along its diagonals.
  EXPECT_EQ(count(img, 362, 196, 374, 220, r, g, b), 0);
  EXPECT_EQ(count(img, 392, 234, 414, 246, r, g, b), 0);
  EXPECT_GT(count(img, 320, 192, 416, 288, r, g, b), 60);
}

}  // namespace
