// Floor 1 drawn for real mid-ride: the uncovering wipe's notched strips still
// hide the upper left while the narrator's box shows at the right.
#include "assets/rooms.h"
#include "stages/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class PulkoTowerShots : public stageshots::ShotTest {};

bool black(int r, int g, int b) { return r < 4 && g < 4 && b < 4; }
bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }

TEST_F(PulkoTowerShots, FloorOneMidWipeUnderTheNarrator) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rPulkoF01));
  fx::step(19);
  auto img = shoot("pulko_floor1_mid_wipe");
  ASSERT_EQ(img.w, 800);
  // The top rows are still covered from the left, the bottom ones already open.
  EXPECT_GT(count(img, 0, 0, 300, 90, black), 300 * 90 * 9 / 10);
  EXPECT_LT(count(img, 400, 520, 700, 600, black), 300 * 80 / 10) << "the floor's tiles show at the bottom";
  // The narrator's white outline shows where the strips have passed.
  EXPECT_GT(count(img, 630, 14, 720, 19, white), 60);
}

// The hub of the grid world: the clouds drift over it and the outline darkens
// the top edge of the landing, but not its seams.
TEST_F(PulkoTowerShots, GridRoomWithOutlinesAndClouds) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rPulko4954));
  fx::step(2);
  auto img = shoot("pulko_grid_hub");
  ASSERT_EQ(img.w, 800);
  auto lum = [&](int x, int y) {
    const uint32_t p = img.px[static_cast<size_t>(y) * img.w + x];
    return int(p & 255) + int((p >> 8) & 255) + int((p >> 16) & 255);
  };
  // The left landing's top at y 320: its two outline rows are darker than the tile below.
  int darker = 0;
  for (int x = 40; x < 300; ++x)
    if (lum(x, 321) + 30 < lum(x, 328)) ++darker;
  EXPECT_GT(darker, 200);
  // The clouds lighten the open sky over the landing: over a good part of it, the
  // sky (60 alone) is three times as bright.
  int lit = 0;
  for (int y = 40; y < 300; ++y)
    for (int x = 40; x < 760; ++x) lit += lum(x, y) > 3 * 60;
  EXPECT_GT(lit, 20000);
}

}  // namespace
