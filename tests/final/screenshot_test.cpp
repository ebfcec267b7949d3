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

// The tunnel is painted at half the screen's resolution and smoothed back up; the frame
// must look as the full-size one does: every 16x16 patch of the same colour within a
// few steps, hardly any pixel far off, and as many of the bars' bright pixels.
TEST_F(EndingShots, TheTunnelPaintedAtHalfSizeLooksAsAtFullSize) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  auto shot = [&](bool reduced, const char* name) {
    fx::reset();
    global = Globals{};
    global.gameStarted = 1;
    EXPECT_TRUE(fx::start(room_get_index("rFinalBoss2")));
    gfx::st().reduced_passes = reduced;
    run(300);
    return shoot(name);
  };
  const gfx::Image full = shot(false, "tunnel_full_size"), half = shot(true, "tunnel_half_size");
  ASSERT_EQ(full.w, 800);
  ASSERT_EQ(half.w, 800);
  ASSERT_EQ(full.h, half.h);
  auto channel = [](const gfx::Image& img, int x, int y, int c) {
    return static_cast<int>((img.px[static_cast<size_t>(y * img.w + x)] >> (8 * c)) & 255);
  };
  double worstPatch = 0;
  long far = 0, total = 0;
  for (int by = 0; by + 16 <= full.h; by += 16)
    for (int bx = 0; bx + 16 <= full.w; bx += 16)
      for (int c = 0; c < 3; ++c) {
        long sa = 0, sb = 0;
        for (int y = by; y < by + 16; ++y)
          for (int x = bx; x < bx + 16; ++x) {
            int a = channel(full, x, y, c), b = channel(half, x, y, c);
            sa += a, sb += b;
            far += std::abs(a - b) > 24;
            ++total;
          }
        worstPatch = std::max(worstPatch, std::abs(sa - sb) / 256.0);
      }
  EXPECT_LT(worstPatch, 6.0);
  EXPECT_LT(far, total / 200) << "of " << total << " channel samples";
  auto bright = [](int r, int g, int b) { return r + g + b > 240; };
  int nf = count(full, 0, 0, 800, 608, bright), nh = count(half, 0, 0, 800, 608, bright);
  EXPECT_GT(nf, 5000);
  EXPECT_NEAR(nh, nf, nf / 10);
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
