// The secret floor with locked and ready boxes, and the minigame floor in the
// middle of a round, drawn for real (needs a display).
#include <cstdlib>
#include <set>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "frame/objWorld.h"
#include "game_fixture.h"
#include "hub/cosmetics/lootbox.h"
#include "hub/cosmetics/minigame.h"
#include "hub/cosmetics/minigame_balls.h"
#include "player/objPlayer.h"
#include "gl_window.h"

namespace {

using namespace engine;

class FloorShots : public gamefx::GameTest {
 protected:
  FloorShots() : GameTest("floorshots") {}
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
  // Boots the game and enters `r` as a game in progress would.
  void enter(int r, double secrets = 0) {
    ASSERT_TRUE(fx::start(rInit));
    fx::step();
    global.gameStarted = 1;
    global.totalSecretsFound = secrets;
    room_goto(r);
    fx::step(3);
  }
  // Puts the Kid (or the hub player) at (x, y) and lets the camera catch up.
  void stand(double x, double y, int steps = 40) {
    for (int i = 0; i < steps; ++i) {
      with<objPlayer>([&](objPlayer& p) {
        p.x = x;
        p.y = y;
        p.hspeed = 0;
        p.vspeed = 0;
      });
      fx::step();
    }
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
  // Window pixel of a room point under view 0.
  static void to_window(double rx, double ry, int& wx, int& wy) {
    wx = static_cast<int>((rx - view_xview[0]) * 800 / view_wview[0]);
    wy = static_cast<int>((ry - view_yview[0]) * 608 / view_hview[0]);
  }
  static int count_near(const gfx::Image& img, int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 12) {
    int n = 0;
    for (int y = std::max(0, y0); y < y1 && y < img.h; ++y)
      for (int x = std::max(0, x0); x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        if (std::abs(int(p & 255) - r) <= tol && std::abs(int((p >> 8) & 255) - g) <= tol &&
            std::abs(int((p >> 16) & 255) - b) <= tol)
          ++n;
      }
    return n;
  }
  static int distinct(const gfx::Image& img, int x0, int y0, int x1, int y1) {
    std::set<uint32_t> s;
    for (int y = std::max(0, y0); y < y1 && y < img.h; ++y)
      for (int x = std::max(0, x0); x < x1 && x < img.w; ++x) s.insert(img.px[static_cast<size_t>(y * img.w + x)]);
    return static_cast<int>(s.size());
  }
  bool skip_ = false;
};

TEST_F(FloorShots, SecretFloorShowsLockedAndReadyBoxes) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rLobbyBonusFloor, 5);  // the first four boxes of the lower row are ready
  ASSERT_EQ(room, rLobbyBonusFloor);
  stand(880, 300, 60);
  gfx::Image img = shoot("bonus_floor");
  ASSERT_GT(img.w, 0);
  int ready = 0, locked = 0;
  with<objMirvoLootBox>([&](objMirvoLootBox& b) {
    (truth(b.locked) ? locked : ready) += 1;
  });
  EXPECT_EQ(ready, 4);
  EXPECT_EQ(locked, 10);
  // "COLLECT ME!" over a ready box (light text in its outline), a count over a locked one.
  int wx, wy;
  to_window(720, 240, wx, wy);  // box of need 3, ready
  EXPECT_GT(count_near(img, wx - 60, wy - 20, wx + 60, wy + 20, 245, 255, 232, 40) +
                count_near(img, wx - 60, wy - 20, wx + 60, wy + 20, 20, 24, 46, 8),
            40);
  to_window(1040, 240, wx, wy);  // box of need 6, locked: the secret icon's gold
  EXPECT_GT(count_near(img, wx - 50, wy - 30, wx + 10, wy + 30, 255, 208, 64, 30), 10);
  // The locked box glows: many colours over its face.
  to_window(1040, 272, wx, wy);
  EXPECT_GT(distinct(img, wx - 28, wy - 28, wx + 28, wy + 28), 40);
}

TEST_F(FloorShots, MinigameRoundInProgress) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rMinigameFloor);
  ASSERT_EQ(room, rMinigameFloor);
  stand(700, 960, 5);
  stand(940, 960, 5);  // through the arena's entrance: the camera zooms out over it
  stand(1000, 960, 40);
  auto* ctl = first<objMirvoMinigameCannonController>();
  ASSERT_NE(ctl, nullptr);
  ctl->event_user(0);
  fx::step(600);
  global.lobbyMinigameScore = 45;
  stand(1000, 960, 10);
  gfx::Image img = shoot("minigame_round");
  ASSERT_GT(img.w, 0);
  EXPECT_TRUE(truth(ctl->active));
  EXPECT_GT(instance_number<objMirvoMinigameBall>() + instance_number<objMirvoMinigameSpikyBall>(), 0);
  // The score line and clock in the top left, the target's blue and red bands at the right.
  EXPECT_GT(count_near(img, 0, 40, 400, 140, 20, 24, 46), 50);
  EXPECT_GT(count_near(img, 400, 0, 800, 608, 60, 100, 220, 30), 500);
  EXPECT_GT(count_near(img, 400, 0, 800, 608, 220, 60, 60, 30), 500);
}

// The crown's box, locked, with its ring half full over it while the player is near.
TEST_F(FloorShots, CrownBoxShowsItsCompletionRing) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rMinigameFloor);
  global.totalStagesCleared = 20;
  global.totalSecretsFound = 17;  // 37 of 74: half
  stand(1120, 215, 90);  // on the block under the box
  auto* box = first<objMirvoFullCompletionLootBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(truth(box->locked));
  EXPECT_NEAR(box->circle_num, 50, 0.5);
  gfx::Image img = shoot("crown_ring");
  ASSERT_GT(img.w, 0);
  int wx, wy;
  to_window(box->x, box->y - 68, wx, wy);
  // The ring's tint halfway between its pink and its gold.
  EXPECT_GT(count_near(img, wx - 60, wy - 60, wx + 60, wy + 60, 222, 114, 94, 30), 100);
  to_window(box->x, box->draw_y, wx, wy);
  EXPECT_GT(distinct(img, wx - 40, wy - 40, wx + 40, wy + 40), 40);  // glowing box and golden halo
}

}  // namespace
