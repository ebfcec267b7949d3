// The hotel drawn for real (needs a display): a floor with the hub player, a
// character mid-conversation with its dialog box, and the review panel.
#include <cstdlib>
#include <filesystem>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "hub/lobby/dialog.h"
#include "hub/lobby/lobby_decor.h"
#include "hub/lobby/lobby_fixture.h"
#include "hub/lobby/npc.h"
#include "hub/doors/doors.h"
#include "hub/lobby/review.h"
#include "stageflow/stage.h"
#include "gl_window.h"

namespace {

using namespace engine;
using namespace lobbytest;

class LobbyShots : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    gfx::reset();
    if (!std::getenv("DISPLAY") || !gfx::window_open(800, 608, true)) skip_ = true;
  }
  void TearDown() override {
    if (!skip_) gfx::window_close();
    gfx::reset();
    LobbyTest::TearDown();
  }
  // Saves the next frame as <name>.png (kept in $QLMR_KEEP_SHOTS when set) and loads it.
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
    gfx::load_png((dir_ / (name + ".png")).string(), img);
    return img;
  }
  // Pixels within 3 of the colour in each channel, inside the box.
  static int count(const gfx::Image& img, int r, int g, int b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (std::abs(int(p & 255) - r) <= 3 && std::abs(int((p >> 8) & 255) - g) <= 3 &&
            std::abs(int((p >> 16) & 255) - b) <= 3)
          ++n;
      }
    return n;
  }
  bool enterFloor1() {
    if (!fx::start(rLobbyFloor1)) return false;
    fx::step(3);
    return hub() != nullptr;
  }
  bool skip_ = false;
};

TEST_F(LobbyShots, FloorShowsTheHubPlayerOnItsOwnColours) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enterFloor1());
  stepWith({kRight}, 40);
  stepWith({});
  auto img = shoot("lobby_floor1");
  ASSERT_GT(img.w, 0);
  // The hub player (its placeholder blue) where the camera keeps it, near the middle.
  EXPECT_GT(count(img, 0x20, 0x40, 0xff, 300, 380, 500, 520), 100);
  // The floor's wallpaper, wainscot and floor face.
  EXPECT_GT(count(img, 214, 238, 232, 0, 0, 800, 608), 5000);
  EXPECT_GT(count(img, 70, 120, 130, 0, 0, 800, 608), 5000);
  EXPECT_GT(count(img, 60, 100, 112, 0, 480, 800, 608), 5000);
}

TEST_F(LobbyShots, CharacterMidDialogShowsTheBoxWithNameAndText) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enterFloor1());
  hub()->x = 384;  // beside the first character, left of it
  stepWith({}, 2);
  stepWith({kUp});
  ASSERT_TRUE(instance_exists<objMirvoDialogBox>());
  stepWith({}, 40);
  auto img = shoot("lobby_dialog");
  ASSERT_GT(img.w, 0);
  EXPECT_GT(count(img, 20, 24, 46, 150, 25, 650, 175), 40000);       // the open box
  EXPECT_GT(count(img, 79, 165, 184, 160, 30, 400, 70), 30);         // the speaker's name
  EXPECT_GT(count(img, 245, 255, 232, 160, 64, 640, 170), 60);       // the typed text
  EXPECT_TRUE(truth(hub()->frozen));
}

TEST_F(LobbyShots, ReviewPanelShowsItsBoxJudgesAndHints) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enterFloor1());
  initAllStageData();
  auto* ui = openStageReviews(2);
  for (int i = 0; i < 60 && ui->text_alpha < 1; ++i) fx::step();
  auto choose = shoot("lobby_reviews");
  ASSERT_GT(choose.w, 0);
  EXPECT_GT(count(choose, 20, 24, 46, 100, 54, 700, 554), 150000);   // the box
  EXPECT_GT(count(choose, 245, 255, 232, 100, 54, 700, 554), 300);   // title, averages, the chosen judge
  EXPECT_GT(count(choose, 245, 255, 232, 0, 560, 800, 608), 50);     // the control hints
  stepWith({kDown});  // the second judge: the first one's text is never shown
  stepWith({});
  stepWith({kJump});
  for (int i = 0; i < 60 && !(ui->review_index >= 0 && ui->text_alpha >= 1); ++i) stepWith({});
  auto page = shoot("lobby_review_page");
  EXPECT_GT(count(page, 245, 255, 232, 140, 225, 660, 480), 300);    // the review text, under the values
}

TEST_F(LobbyShots, PaintingTitleRisesOverTheGalleryWithTheRoomStillDrawn) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  initAllStageData();  // loaded at game start, before any painting reads it
  ASSERT_TRUE(fx::start(rLobbyGallery));
  fx::step(3);
  ASSERT_TRUE(hub());
  // Under the top tier's first painting.
  hub()->x = 264;
  hub()->y = 399;
  stepWith({}, 30);
  for (auto* p : {first<objMirvoPainting>()}) EXPECT_NE(p->stage_name, "Null");
  auto img = shoot("lobby_gallery_top");
  ASSERT_GT(img.w, 0);
  EXPECT_GT(count(img, 245, 255, 232, 0, 0, 800, 400), 60);  // the title and maker over the painting
  EXPECT_GT(count(img, 70, 62, 92, 0, 0, 800, 608), 3000);   // the tier's face, drawn after the titles' pass
}

// At a stage door its panel counts the time with a clock, the deaths with a skull
// and the secrets with the gem every other screen counts them with.
TEST_F(LobbyShots, TheDoorPanelCountsTimeDeathsAndSecretsWithTheirOwnIcons) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(enterFloor1());
  initAllStageData();
  objMirvoLobbyStageDoor* door = nullptr;
  with<objMirvoLobbyStageDoor>([&](objMirvoLobbyStageDoor& d) {
    d.ev_room_start();  // again, now the stage table is read
    if (!door && !d.stage_secret_id.empty()) door = &d;
  });
  ASSERT_NE(door, nullptr) << "a door to a stage with secrets";
  for (int i = 0; i < 40 && door->panel_alpha < 1; ++i) {
    hub()->x = (door->bbox_left() + door->bbox_right()) / 2.0;
    hub()->y = door->bbox_bottom() - 8;
    stepWith({});
  }
  ASSERT_GE(door->panel_alpha, 1);
  auto img = shoot("lobby_door_panel");
  ASSERT_GT(img.w, 0);
  auto seen = [&](auto keep) {
    int n = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        n += keep(int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255));
      }
    return n;
  };
  // The skull's bone, faintly blue; the gem's gold; the clock's white face.
  EXPECT_GT(seen([](int r, int g, int b) { return b > r + 8 && g > 200 && r > 190; }), 8) << "a skull";
  EXPECT_GT(seen([](int r, int g, int b) { return r > 220 && g > 150 && g < 225 && b < 110; }), 8) << "a gem";
  EXPECT_GT(seen([](int r, int g, int b) { return r > 235 && g > 235 && b > 235 && std::abs(r - b) < 6; }), 8)
      << "a clock's face";
}

}  // namespace
