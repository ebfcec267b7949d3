// The diamond room's first screen drawn for real: pink skins over its corridor,
// the first gate shut and the first diamond on its switch, under a dark sky.
#include "assets/rooms.h"
#include "stages/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class BrumoltShots : public stageshots::ShotTest {};

bool skin(int r, int g, int b) { return r > 150 && g < 120 && b > 90; }
bool sky(int r, int g, int b) { return r < 70 && g < 30 && b < 70; }

TEST_F(BrumoltShots, FirstScreenShowsTheSkinnedCorridorAndItsGate) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rBrumoltRoom));
  fx::step(20);
  auto img = shoot("brumolt_first_screen");
  ASSERT_EQ(img.w, 800);
  // The floor band under the corridor is solid skin; the upper screen is open sky.
  EXPECT_GT(count(img, 0, 480, 800, 544, skin), 800 * 64 / 2);
  EXPECT_GT(count(img, 0, 0, 800, 300, sky), 800 * 300 * 9 / 10);
  // The first gate's two spikes meet across the corridor at x 304 to 336.
  EXPECT_GT(count(img, 304, 384, 336, 448, skin), 32 * 64 / 5);
  // Its diamond rests at (480, 416).
  EXPECT_GT(count(img, 484, 420, 508, 444, skin), 24 * 24 / 3);
}

}  // namespace
