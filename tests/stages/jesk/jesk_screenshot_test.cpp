// The stage drawn for real (needs a display): the boss room once water and
// cherries are falling, the secret room's red countdown, stage 1's outlined
// blocks over the tunnel, and the same room on Impossible, all in red.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "game_shots.h"
#include "player/objPlayer.h"
#include "gl_window.h"


namespace {

using namespace engine;

class JeskShots : public gamefx::GameShots {
 protected:
  JeskShots() : gamefx::GameShots("jesk_shots") {}
  template <class F>
  static int countPixels(const gfx::Image& img, int x0, int y0, int x1, int y1, F&& pred) {
    int n = 0;
    for (int y = y0; y < y1 && y < img.h; ++y)
      for (int x = x0; x < x1 && x < img.w; ++x) {
        uint32_t p = img.px[static_cast<size_t>(y * img.w + x)];
        n += pred(int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255)) ? 1 : 0;
      }
    return n;
  }
};

TEST_F(JeskShots, TheBossRoomAfterTheFourthSwitchFillsWithWaterAndGreyCherries) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;  // the floor drops away under the Kid
  ASSERT_TRUE(fx::start(rJeskStage3));
  fx::step();  // the switch clears its entry at room start
  for (size_t t : {0u, 2u, 4u}) {
    global.trigger[t] = 1;
    fx::step(2);
  }
  fx::step(90);
  gfx::Image img = shoot("jesk_boss_switch4");
  ASSERT_GT(img.w, 0);
  // Grey cherries: equal channels, neither black nor white.
  int grey = countPixels(img, 0, 0, 800, 608, [](int r, int g, int b) {
    return std::abs(r - g) < 6 && std::abs(g - b) < 6 && r > 40 && r < 235;
  });
  EXPECT_GT(grey, 300);
  // A falling band lightens a full-width strip: its pixels are bluer than the backdrop's.
  int watery = countPixels(img, 32, 0, 768, 608, [](int r, int g, int b) { return b > 200 && g > 150 && r < 150; });
  EXPECT_GT(watery, 2000);
}

TEST_F(JeskShots, TheSecretRoomShowsItsRedCountdownMidFight) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rJeskSecret));
  // Held in the middle, as a player flipping to and fro would stay, so the frame shows.
  for (int i = 0; i < 600; ++i) {
    fx::step();
    if (objPlayer* k = first<objPlayer>()) {
      k->y = 311;
      k->vspeed = 0;
    }
  }
  ASSERT_TRUE(instance_exists<objPlayer>());
  gfx::Image img = shoot("jesk_secret_countdown");
  ASSERT_GT(img.w, 0);
  int red = countPixels(img, 0, 0, 800, 200, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
  EXPECT_GT(red, 400);
}

TEST_F(JeskShots, StageOneDrawsOutlinedBlocksOverTheTunnelAndIsAllRedOnImpossible) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  struct Case {
    double difficulty;
    bool red;
  };
  for (Case c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.red ? "impossible" : "medium");
    global.difficulty = c.difficulty;
    ASSERT_TRUE(fx::start(rJeskStage1));
    fx::step(30);
    gfx::Image img = shoot(c.red ? "jesk_stage1_impossible" : "jesk_stage1");
    ASSERT_GT(img.w, 0);
    // The start floor (row 11): its black lines are drawn over the block.
    int lines = countPixels(img, 0, 352, 400, 384, [](int r, int g, int b) { return r < 20 && g < 20 && b < 20; });
    EXPECT_GT(lines, 200);
    // Backdrop and blocks: on Impossible every pixel leans red, the Kid, saves and flippers aside.
    int notRed = countPixels(img, 0, 0, 800, 608, [](int r, int g, int b) { return g > r + 24 || b > r + 24; });
    if (c.red)
      EXPECT_LT(notRed, 800 * 608 / 50);
    else
      EXPECT_GT(notRed, 800 * 608 / 4);
    fx::reset();
  }
}

}  // namespace
