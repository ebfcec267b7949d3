// The bamboo stage drawn for real (needs a display): the boss fight near step
// 1300, the moon climb while the screen shakes, and the robot room under its
// spotlight.
#include <cstdlib>
#include <filesystem>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "stages/plim/stage_shots.h"
#include "gimmicks/block_simple.h"
#include "player/objPlayer.h"
#include "stages/gubbs/boss.h"
#include "stages/gubbs/cherries.h"
#include "stages/gubbs/overlays.h"
#include "gl_window.h"

namespace {

using namespace engine;

class GubbsShots : public stageshots::Shots {
 protected:
  void enter(int r) {
    ASSERT_TRUE(fx::start(rInit));
    fx::step();
    global.gameStarted = 1;
    global.debugNoDeath = 1;  // the pictures need the Kid alive, wherever the cherries fly
    room_goto(r);
    fx::step(2);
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
};

TEST_F(GubbsShots, BossFightNearStep1300) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rGubbBoss1);
  ASSERT_EQ(room, rGubbBoss1);
  auto* boss = first<objGubbBoss>();
  ASSERT_NE(boss, nullptr);
  while (boss->t < 1299) fx::step();
  gfx::Image img = shoot("boss_1300");
  ASSERT_GT(img.w, 0);
  EXPECT_EQ(boss->t, 1300);
  // The display: gold while the Kid keeps 6 hit points or more.
  EXPECT_GT(count_near(img, 0, 26, 200, 50, 255, 195, 15, 30), 20);
  // The square's three waves: green and blue cherries all over the arena.
  EXPECT_GE(instance_number<objGubbCustomPlayerKiller>(), 50);
  EXPECT_GT(count_near(img, 40, 60, 760, 560, 0, 255, 0, 40), 3000);
  EXPECT_GT(count_near(img, 40, 60, 760, 560, 0, 0, 255, 40), 3000);
  // The floor that rose at 1271, in the metal's grey.
  EXPECT_GT(count_near(img, 288, 540, 512, 600, 144, 152, 168, 20), 2000);
}

TEST_F(GubbsShots, MoonClimbShakes) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rGubbTransition1);
  ASSERT_EQ(room, rGubbTransition1);
  auto* moon = first<objMoonGubb>();
  auto* cam = first<objGubbShakeCamera>();
  ASSERT_TRUE(moon && cam);
  while (moon->t < 650) fx::step();
  gfx::Image img = shoot("moon_shake");
  ASSERT_GT(img.w, 0);
  EXPECT_GT(cam->shake_mag, 70);
  // Off the screen grid: the view sits a random few pixels beside its screen.
  EXPECT_NE(std::fmod(view_yview[0], 608), 0.0);
  // The lift (its green) is in the picture, and the tower around it.
  EXPECT_GT(count_near(img, 0, 0, 800, 608, 111, 207, 79, 30), 300);
}

TEST_F(GubbsShots, RobotRoomUnderItsSpotlight) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rGubbStage4);
  ASSERT_EQ(room, rGubbStage4);
  fx::step(20);
  objPlayer* kid = first<objPlayer>();
  ASSERT_NE(kid, nullptr);
  gfx::Image img = shoot("stage4_spotlight");
  ASSERT_GT(img.w, 0);
  int kx = static_cast<int>(kid->x), ky = static_cast<int>(kid->y);
  // Black away from the Kid, the room visible around him.
  EXPECT_GT(count_near(img, 300, 50, 750, 350, 0, 0, 0, 4), 0.95 * 450 * 300);
  EXPECT_LT(count_near(img, kx - 40, ky - 40, kx + 40, ky + 10, 0, 0, 0, 4), 0.2 * 80 * 50);
}

}  // namespace
