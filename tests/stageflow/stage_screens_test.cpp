// Pictures of the title card, a bubble wipe and the stage-clear screen, drawn
// through the real renderer in a hidden window (skipped without a display).
#include <cstdlib>

#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "gl_window.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/objTransitions.h"
#include "stageflow/stage.h"
#include "stageflow_fixture.h"

using namespace engine;

namespace {

struct Rgb {
  int r, g, b;
};

class StageScreens : public sfx::StageflowTest {
 protected:
  void SetUp() override {
    QLMR_NEED_WINDOW(gltest::open([] { return gfx::window_open(800, 608, true); }));
    opened_ = true;
    sfx::StageflowTest::SetUp();
    gfx::reset();
  }
  void TearDown() override {
    if (!opened_) return;
    sfx::StageflowTest::TearDown();
    gfx::reset();
    gfx::window_close();
  }
  gfx::Image shot() {
    gfx::Image img;
    EXPECT_TRUE(gfx::read_window_pixels(img) || gfx::read_surface_pixels(gfx::app_surface_index(), img));
    if (const char* dir = std::getenv("QLMR_TEST_DUMP"))
      gfx::write_png(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                         std::to_string(n_++) + ".png",
                     img);
    return img;
  }
  static Rgb at(const gfx::Image& img, int x, int y) {
    uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
    return {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255)};
  }
  static bool near(Rgb a, Rgb b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }
  bool opened_ = false;
  int n_ = 0;
  const Rgb navy{20, 24, 46}, grey{192, 192, 192};
};

TEST_F(StageScreens, TitleCardCoversThenLetterboxes) {
  ASSERT_TRUE(play("rTest1"));
  auto* card = instance_create<objMirvoStageIntro>(0, 0);
  card->stage_title = "Gravity Lands";
  card->maker_name = "Pulko";
  fx::step();
  gfx::Image first = shot();
  // The curtains meet: the screen is navy at the middle and at both edges.
  EXPECT_TRUE(near(at(first, 400, 304), navy));
  EXPECT_TRUE(near(at(first, 400, 20), navy));
  EXPECT_TRUE(near(at(first, 400, 590), navy));
  fx::step(69);
  gfx::Image held = shot();
  // Open: the room shows in the middle, 32-pixel bands stay at the top and bottom.
  EXPECT_TRUE(near(at(held, 600, 200), grey));
  EXPECT_TRUE(near(at(held, 400, 10), navy));
  EXPECT_TRUE(near(at(held, 400, 600), navy));
  // Some text ink inside the title's box at the bottom right.
  int ink = 0;
  for (int y = 460; y < 505; ++y)
    for (int x = 600; x < 736; ++x)
      if (!near(at(held, x, y), grey, 40)) ++ink;
  EXPECT_GT(ink, 50);
}

TEST_F(StageScreens, BubbleWipeInUncoversTheRoom) {
  ASSERT_TRUE(play("rTest1"));
  instance_create<objMirvoLobbyBubbleTransition>(0, 0);
  fx::step();
  gfx::Image covered = shot();
  EXPECT_TRUE(near(at(covered, 200, 150), navy));
  // Without a hub player every bubble starts together and is gone ten steps later.
  fx::step(14);
  gfx::Image open = shot();
  EXPECT_TRUE(near(at(open, 200, 150), grey));
  EXPECT_FALSE(instance_exists<objMirvoLobbyBubbleTransition>());
}

TEST_F(StageScreens, StageClearScreenCountsUp) {
  ASSERT_TRUE(play("rTest1"));
  global.stage = 8;
  global.attemptTime = 75;
  global.attemptDeath = 12;
  global.secretItem[14] = 1;
  createStageEndScreen();
  auto* ui = first<objStageClearUI>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->stage_total_secrets, 2);
  EXPECT_EQ(ui->stage_secrets_found, 1);
  fx::step(300);
  EXPECT_EQ(roomName(), "rStageClear");
  gfx::Image img = shot();
  // Rings cover the screen; the side columns outside the GUI stay clear of the bars.
  Rgb mid = at(img, 400, 160);
  EXPECT_FALSE(near(mid, grey, 20));
  EXPECT_FALSE(near(mid, Rgb{128, 255, 255}, 20));  // the room's colour never shows
  EXPECT_EQ(ui->ui_stage_time, 75);
  fx::step(150);
  EXPECT_EQ(ui->ui_stage_deaths, 12);
  EXPECT_EQ(ui->ui_stage_secrets_found, 1);
  EXPECT_GT(ui->continue_alpha, 0);
  EXPECT_EQ(stageClearTimeText(ui->ui_stage_time), "0:01:15");
}

}  // namespace
