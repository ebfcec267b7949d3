// The opening screens and the title's menus drawn for real (needs a display). Set
// QLMR_KEEP_SHOTS to a folder to keep the pictures.
#include <cstdlib>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "menus_fixture.h"
#include "gl_window.h"

namespace {

using namespace engine;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kPale{223, 224, 232}, kGold{240, 181, 65}, kDark{20, 24, 46};

class MenuScreens : public mfx::MenuTest {
 protected:
  void SetUp() override {
    mfx::MenuTest::SetUp();
    gfx::reset();
    if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) gfx::window_close();
    gfx::reset();
    mfx::MenuTest::TearDown();
  }
  // Draws the next frame into <name>.png and keeps it for the counts below.
  void shoot(const std::string& name) {
    gfx::window_info().screenshot = (dir_ / (name + ".png")).string();
    gfx::window_info().screenshot_done = false;
    fx::step();
    gfx::window_info().screenshot.clear();
    ASSERT_TRUE(gfx::window_info().screenshot_done) << name;
    if (const char* keep = std::getenv("QLMR_KEEP_SHOTS"))
      std::filesystem::copy_file(dir_ / (name + ".png"), std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(gfx::load_png((dir_ / (name + ".png")).string(), img_)) << name;
  }
  // Pixels within `tol` of a colour in [x0, x1) x [y0, y1).
  int count(Rgb c, int x0, int y0, int x1, int y1, int tol = 6) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < y1 && y < img_.h; ++y)
      for (int x = std::max(x0, 0); x < x1 && x < img_.w; ++x) {
        uint32_t p = img_.px[static_cast<size_t>(y * img_.w + x)];
        if (std::abs(int(p & 255) - c.r) <= tol && std::abs(int((p >> 8) & 255) - c.g) <= tol &&
            std::abs(int((p >> 16) & 255) - c.b) <= tol)
          ++n;
      }
    return n;
  }
  // Pixels farther than `tol` from a colour in any channel.
  int unlike(Rgb c, int x0, int y0, int x1, int y1, int tol = 30) const {
    int all = (std::min(x1, img_.w) - std::max(x0, 0)) * (std::min(y1, img_.h) - std::max(y0, 0));
    return all - count(c, x0, y0, x1, y1, tol);
  }
  // Pixels brighter than `level` in all three channels.
  int bright(int x0, int y0, int x1, int y1, int level = 200) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < y1 && y < img_.h; ++y)
      for (int x = std::max(x0, 0); x < x1 && x < img_.w; ++x) {
        uint32_t p = img_.px[static_cast<size_t>(y * img_.w + x)];
        if (int(p & 255) > level && int((p >> 8) & 255) > level && int((p >> 16) & 255) > level) ++n;
      }
    return n;
  }
  bool skip_ = false;
  gfx::Image img_;
};

TEST_F(MenuScreens, VolumeCheckWithItsMetronomeRunning) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(boot());
  global.volumeLevel = 70;
  tap(90, 70);  // the test on, the fade-in over
  shoot("volume_check");
  // The icon is tinted, never pale or dark, and fills its middle.
  EXPECT_EQ(count(kPale, 330, 180, 390, 260), 0);
  EXPECT_GT(count(kDark, 0, 560, 400, 600), 30);  // the left prompt's outline
  EXPECT_GT(count(kDark, 400, 560, 800, 600), 30);  // the right prompt's, not overlapping it
  // Seven of ten segments lit: the pale bar ends before the eighth.
  EXPECT_GT(count({223, 224, 232}, 280, 340, 448, 380, 12), 7 * 40);
  EXPECT_EQ(count({223, 224, 232}, 450, 340, 520, 380, 12), 0);
}

TEST_F(MenuScreens, IntroAtItsCardsItsMakersAndItsLogo) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(boot());
  tap(vk_shift, 0);
  while (room != rGameIntro) fx::step();
  fx::step(99);
  shoot("intro_cards");  // timer 100: two cards, headers gold, names pale
  EXPECT_GT(count(kGold, 240, 170, 560, 200, 20), 100);
  EXPECT_GT(count(kGold, 240, 370, 560, 400, 20), 100);
  EXPECT_GT(count(kPale, 300, 210, 500, 250, 12), 50);
  fx::step(499);
  shoot("intro_makers");  // timer 600: the makers in four columns, the last row short
  EXPECT_GT(count(kGold, 300, 40, 500, 80, 20), 100);
  for (int col = 0; col < 4; ++col) EXPECT_GT(count(kPale, 40 + 184 * col, 90, 216 + 184 * col, 480, 12), 80) << col;
  // 42 handles: the last row holds two names, its third and fourth places empty.
  EXPECT_GT(count(kPale, 40, 540, 400, 580, 30), 40);  // still fading in
  EXPECT_EQ(count(kPale, 420, 540, 800, 580, 30), 0);
  fx::step(189);
  shoot("intro_logo");  // timer 790: black pieces of the logo on white
  EXPECT_GT(bright(0, 0, 800, 100, 230), 60000);
  int black = count({0, 0, 0}, 100, 200, 700, 400, 10);
  EXPECT_GT(black, 3000);
}

TEST_F(MenuScreens, TitleWithItsLogoAndThreeItems) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  to_title();
  fx::step(20);
  shoot("title");
  EXPECT_GT(count(kDark, 150, 150, 650, 260), 2000);  // the logo's rim
  EXPECT_GT(bright(150, 150, 650, 260, 180), 2000);  // its pale letters
  for (int cx : {200, 400, 600}) EXPECT_GT(count(kDark, cx - 50, 440, cx + 50, 460), 500) << cx;  // the boxes
  EXPECT_GT(bright(360, 440, 440, 465, 200), 40);  // "Play Game" in pale
}

TEST_F(MenuScreens, SaveMenuWithAnEmptyAndAFilledSlot) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(boot());
  global.saveCrystalStar[0] = global.saveCrystalStar[1] = 1;
  save_slot(2, 31, 3725, 18);
  to_title();
  to_save_menu();
  tap(vk_right, 60);  // the filled slot, its highlight at rest, its ring counted up
  shoot("save_menu");
  // Slot 0, empty: nothing in its box but "EMPTY" in the middle.
  EXPECT_GT(count(kDark, 70, 140, 350, 270), 25000);
  // Slot 1, filled and selected: its labels in the highlight bands, its summary inside.
  EXPECT_GT(bright(560, 85, 630, 115, 200), 30);  // "Save 2"
  EXPECT_GT(bright(470, 295, 760, 325, 200), 60);  // time and deaths
  // The completion ring, shifted down by the stars: coloured pixels where the empty slot has none.
  EXPECT_GT(unlike(kDark, 480, 190, 560, 270), 600);
  EXPECT_EQ(unlike(kDark, 90, 175, 170, 255), 0);
  EXPECT_GT(unlike(kDark, 540, 150, 650, 180), 300);  // two stars in a row above
  EXPECT_EQ(unlike(kDark, 156, 150, 266, 180), 0);
  // Slots 2 and 3: only "EMPTY".
  EXPECT_GT(count(kDark, 70, 400, 350, 530), 25000);
}

// A slot whose place holds no file reads "UNREADABLE"; a copy that does not hold the
// save folder says so over the menu.
TEST_F(MenuScreens, SaveMenuWithAnUnreadableSlotAndSavingOff) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  std::filesystem::create_directories(dir_ / "Data");
  std::filesystem::create_symlink(dir_ / "nowhere", dir_ / "Data" / "save1");
  std::filesystem::create_directories(dir_ / "qlmr2.lock");
  ASSERT_TRUE(boot());
  to_title();
  to_save_menu();
  tap(vk_right, 60);
  shoot("save_menu_unreadable");
  // The longer word reaches where "EMPTY" in the box below leaves the box dark.
  EXPECT_GT(unlike(kDark, 128, 195, 170, 230), 30);
  EXPECT_EQ(unlike(kDark, 128, 451, 170, 486), 0);
  // The notice at the top left, in its warning colour.
  EXPECT_GT(count(Rgb{255, 200, 64}, 8, 8, 440, 36, 40), 150);
  std::filesystem::remove(dir_ / "qlmr2.lock");
  frameTakeSaveLock();
}

TEST_F(MenuScreens, OptionsAndBothBindingPages) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  to_title();
  tap(vk_left);
  tap(vk_enter, 20);
  fx::step(60);
  shoot("options");
  for (int row = 0; row < 7; ++row) EXPECT_GT(count(kPale, 150, 66 + 70 * row, 400, 90 + 70 * row, 12), 20) << row;
  EXPECT_GT(count({223, 224, 232}, 490, 130, 650, 160, 12), 300);  // ten volume segments
  EXPECT_GT(bright(0, 560, 400, 600), 100);  // the hints
  for (int i = 0; i < 7; ++i) tap(vk_down);
  tap(vk_shift, 80);
  shoot("keyboard_bindings");
  EXPECT_GT(count(kPale, 500, 66, 650, 94, 12), 20);  // "Left" beside "Left Button"
  tap(vk_enter);
  shoot("keyboard_waiting");
  EXPECT_GT(count(kPale, 480, 66, 650, 94, 12), count(kPale, 560, 136, 650, 164, 12));  // "Awaiting input" is longer
  tap(vk_up);  // the up key binds Left to Up
  tap(vk_escape, 60);
  tap(vk_down);
  tap(vk_shift, 80);
  shoot("controller_bindings");
  EXPECT_GT(count(kPale, 450, 66, 650, 94, 12), 30);  // "D-Pad Left"
  EXPECT_GT(count(kPale, 150, 66, 400, 94, 12), 30);
}

}  // namespace
