// The pause menu drawn for real on each of its pages, with outlined texts (needs a display).
#include <cstdlib>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "frame_fixture.h"
#include "gl_window.h"

namespace {

using namespace engine;

class FramePauseShots : public ffx::FrameTest {
 protected:
  void SetUp() override {
    ffx::FrameTest::SetUp();
    gfx::reset();
    window_ = gltest::open([] { return gfx::window_open(800, 608, true); });
  }
  void TearDown() override {
    if (window_ == gltest::Window::open) gfx::window_close();
    gfx::reset();
    ffx::FrameTest::TearDown();
  }
  // Saves the next frame as <name>.png and counts pixels of the outline colour in a box.
  int shoot(const std::string& name, int x0, int y0, int x1, int y1, int r = 20, int g = 24, int b = 46) {
    gfx::window_info().screenshot = (dir_ / (name + ".png")).string();
    gfx::window_info().screenshot_done = false;
    fx::step();
    gfx::window_info().screenshot.clear();
    EXPECT_TRUE(gfx::window_info().screenshot_done) << name;
    if (const char* keep = std::getenv("QLMR_KEEP_SHOTS"))
      std::filesystem::copy_file(dir_ / (name + ".png"), std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    gfx::Image img;
    if (!gfx::load_png((dir_ / (name + ".png")).string(), img))
      return -1;
    auto near = [](uint32_t p, int r, int g, int b) {
      return std::abs(int(p & 255) - r) <= 3 && std::abs(int((p >> 8) & 255) - g) <= 3 &&
             std::abs(int((p >> 16) & 255) - b) <= 3;
    };
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x)
        if (near(img.px[static_cast<size_t>(y * img.w + x)], r, g, b)) ++n;
    return n;
  }
  gltest::Window window_ = gltest::Window::no_display;
};

TEST_F(FramePauseShots, EveryPageShowsOutlinedText) {
  QLMR_NEED_WINDOW(window_);
  ASSERT_TRUE(boot());
  fx::step();
  global.gameStarted = 1;
  global.stage = 5;  // a stage, so the exit list has its third row
  press(vk_escape);
  fx::step(30);
  EXPECT_GT(shoot("pause_top", 0, 470, 400, 524), 20);  // the navigation hint
  auto open_entry = [&](int right_moves) {
    for (int i = 0; i < right_moves; ++i) tap(vk_right);
    tap(vk_shift);
    fx::step(20);
  };
  auto back_to_top = [&] {
    tap(90);
    fx::step(20);
  };
  open_entry(1);
  EXPECT_GT(shoot("pause_cosmetics", 100, 120, 300, 152), 20);
  back_to_top();
  open_entry(1);  // Options
  EXPECT_GT(shoot("pause_options", 150, 130, 400, 170), 20);
  for (int i = 0; i < 7; ++i) tap(vk_down);
  tap(vk_shift);
  fx::step(20);
  EXPECT_EQ(world().pause_options_keybind_menu, 1);
  EXPECT_GT(shoot("pause_keyboard", 150, 130, 400, 170), 20);
  tap(90);
  fx::step(20);
  tap(vk_down);
  tap(vk_shift);
  fx::step(20);
  EXPECT_EQ(world().pause_options_keybind_menu, 2);
  EXPECT_GT(shoot("pause_controller", 150, 130, 400, 170), 20);
  tap(90);
  fx::step(20);
  back_to_top();
  open_entry(1);  // Exit
  EXPECT_GT(shoot("pause_exit", 320, 250, 520, 280), 20);
  tap(vk_down);
  tap(vk_down);
  tap(vk_shift);
  fx::step(20);
  EXPECT_EQ(world().pause_exit_menu, 1);
  EXPECT_GT(shoot("pause_exit_confirm", 360, 310, 460, 340), 20);
}

// A failed save is told in a notice at the top left, over the play and over the pause
// menu alike; it stays while saves fail, goes once one works, and the game never stops for it.
TEST_F(FramePauseShots, FailedSaveNoticeIsDrawnOverPlayAndPause) {
  QLMR_NEED_WINDOW(window_);
  ASSERT_TRUE(boot());
  fx::step();
  global.gameStarted = 1;
  const int text_r = 255, text_g = 200, text_b = 64;  // the notice's text while saving fails
  EXPECT_EQ(shoot("notice_none", 0, 0, 400, 40, text_r, text_g, text_b), 0);
  io_fail_next_writes(1);
  scrSaveGame(false);
  EXPECT_GT(shoot("notice_play", 0, 0, 400, 40, text_r, text_g, text_b), 20);
  press(vk_escape);
  fx::step(30);
  EXPECT_GT(shoot("notice_pause", 0, 0, 400, 40, text_r, text_g, text_b), 20);
  press(vk_escape);
  fx::step(300);
  // No save has worked since: the notice stays up.
  EXPECT_GT(shoot("notice_kept", 0, 0, 400, 40, text_r, text_g, text_b), 20);
  scrSaveGame(false);
  fx::step(5);
  EXPECT_EQ(shoot("notice_gone", 0, 0, 400, 40, text_r, text_g, text_b), 0);
}

}  // namespace
