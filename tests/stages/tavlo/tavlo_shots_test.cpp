// A tall forest room drawn for real (needs a display): leaves falling over the
// upper screen while the corridor's spike doors sink into its floor.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "stageflow/stageflow_fixture.h"
#include "stages/tavlo/doors.h"
#include "stages/tavlo/look.h"
#include "gl_window.h"

namespace {

using namespace engine;

class TavloShots : public sfx::StageflowTest {
 protected:
  void SetUp() override {
    sfx::StageflowTest::SetUp();
    gfx::reset();
    if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) gfx::window_close();
    gfx::reset();
    sfx::StageflowTest::TearDown();
  }
  gfx::Image shoot(const std::string& name) {
    gfx::window_info().screenshot = (dir_ / (name + ".png")).string();
    gfx::window_info().screenshot_done = false;
    fx::step();
    gfx::window_info().screenshot.clear();
    EXPECT_TRUE(gfx::window_info().screenshot_done) << name;
    if (const char* keep = std::getenv("QLMR_KEEP_SHOTS"))
      std::filesystem::copy_file(dir_ / (name + ".png"), std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    gfx::Image img;
    EXPECT_TRUE(gfx::load_png((dir_ / (name + ".png")).string(), img));
    return img;
  }
  // Pixels in the box whose colour is within 12 of (r, g, b).
  static int count(const gfx::Image& img, int x0, int y0, int x1, int y1, int r, int g, int b) {
    int n = 0;
    for (int y = std::max(0, y0); y < y1 && y < img.h; ++y)
      for (int x = std::max(0, x0); x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (std::abs(int(p & 255) - r) <= 12 && std::abs(int((p >> 8) & 255) - g) <= 12 &&
            std::abs(int((p >> 16) & 255) - b) <= 12)
          ++n;
      }
    return n;
  }
  bool skip_ = false;
};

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
