// The ending drawn for real (needs a display): the tunnel fight with the boss's
// health ring and the ship, the clear word on the closing colour, and the credits
// tower mid-climb with its text rolling up the right half.
#include "final/boss2/boss.h"
#include "final/boss2/color_effect.h"
#include "final/boss2/ship.h"
#include "final/credits/credits.h"
#include "gl_window.h"
#include "stageflow/stage.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class EndingShots : public stageshots::ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    global.gameStarted = 1;
  }
  // Logic only, for the long lead-up to a scene: the tunnel is costly to paint.
  static void run(int n) {
    for (int i = 0; i < n; ++i) world().step_logic();
  }
};

TEST_F(EndingShots, TheTunnelFightShowsTheBossRingAndTheShip) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rFinalBoss2")));
  global.noDeath = 1;
  run(300);
  auto* b = first<objMirvoFinalBoss2>();
  ASSERT_TRUE(b && truth(b->is_attacking));
  global.noDeath = 0;  // the ship shows at full strength again
  auto img = shoot("final_boss2_fight");
  // The tunnel fills the screen: hardly a black pixel is left.
  auto dark = [](int r, int g, int b) { return r + g + b < 12; };
  EXPECT_LT(count(img, 0, 0, 800, 608, dark), 20000);
  // The health ring in the star's colour around the boss.
  int col = static_cast<int>(b->crown_star_attack_col);
  int cr = col & 255, cg = (col >> 8) & 255, cb = (col >> 16) & 255;
  auto ringCol = [&](int r, int g, int bl) { return std::abs(r - cr) < 40 && std::abs(g - cg) < 40 && std::abs(bl - cb) < 40; };
  int bx = static_cast<int>(b->draw_x - view_xview[0]), by = static_cast<int>(b->draw_y - view_yview[0]);
  EXPECT_GT(count(img, bx - 200, by - 200, bx + 200, by + 200, ringCol), 400);
  // The ship's pale pod.
  auto* s = first<objMirvoFlyingPlayer>();
  int sx = static_cast<int>(s->x - view_xview[0]), sy = static_cast<int>(s->y - view_yview[0]);
  auto pod = [](int r, int g, int bl) { return r > 170 && g > 165 && bl > 180; };
  EXPECT_GT(count(img, sx - 20, sy - 20, sx + 20, sy + 20, pod), 40);
}

TEST_F(EndingShots, TheClearWordStandsBlackOnTheClosingWhite) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rFinalBoss2")));
  fx::step(2);
  auto* e = instance_create<objMirvoFB2DefeatCutsceneColorEffect>(0, 0);
  double id = e->id;
  run(600);
  ASSERT_TRUE(fx::alive(id));
  auto img = shoot("final_gameclear");
  auto black = [](int r, int g, int b) { return r < 40 && g < 40 && b < 40; };
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(count(img, 130, 130, 670, 270, black), 4000) << "GAME";
  EXPECT_GT(count(img, 60, 330, 730, 470, black), 5000) << "CLEAR";
  EXPECT_GT(count(img, 0, 0, 800, 120, white), 40000) << "the closing white";
}

TEST_F(EndingShots, TheCreditsTowerClimbsWithItsTextRolling) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  initAllStageData();
  ASSERT_TRUE(fx::start(room_get_index("rCredits")));
  run(2400);
  ASSERT_GE(instance_number<objCreditsBlock>(), 5);
  auto img = shoot("final_credits");
  auto text = [](int r, int g, int b) { return r > 200 && g > 200 && b > 210 && std::abs(r - b) < 30; };
  EXPECT_GT(count(img, 420, 60, 700, 550, text), 300) << "credits rows on the right";
  // Blocks and their walker on the left half.
  auto colourful = [](int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 50; };
  EXPECT_GT(count(img, 60, 0, 360, 608, colourful), 20000);
}

}  // namespace
