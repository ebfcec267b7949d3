// The station drawn for real (needs a display): the cross hall's four turning
// beams, a quarter turn apart about the room's middle.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "gl_window.h"

namespace {

using namespace engine;

class KuvoShots : public gamefx::GameTest {
 protected:
  KuvoShots() : gamefx::GameTest("kuvo_shots") {}
  void SetUp() override {
    gamefx::GameTest::SetUp();
    gfx::reset();
    if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) gfx::window_close();
    gfx::reset();
    gamefx::GameTest::TearDown();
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
    EXPECT_TRUE(gfx::load_png((dir_ / (name + ".png")).string(), img)) << name;
    return img;
  }
  static int redPixels(const gfx::Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        int r = int(p & 255), g = int((p >> 8) & 255), b = int((p >> 16) & 255);
        n += (r > 180 && g < 110 && b < 110) ? 1 : 0;
      }
    return n;
  }
  bool skip_ = false;
};

TEST_F(KuvoShots, TheCrossHallShowsFourBeamsAQuarterTurnApart) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rKuvo_3));
  fx::step(29);  // 30 degrees on: one beam in each quarter about the middle
  gfx::Image img = shoot("kuvo_cross");
  ASSERT_GT(img.w, 0);
  // Each quarter of the square about (400, 304), its hub left out, holds one arm.
  struct Quarter {
    int x0, y0;
  };
  for (Quarter q : {Quarter{408, 312}, Quarter{320, 312}, Quarter{320, 224}, Quarter{408, 224}})
    EXPECT_GT(redPixels(img, q.x0, q.y0, q.x0 + 72, q.y0 + 72), 150) << q.x0 << "," << q.y0;
}

}  // namespace
