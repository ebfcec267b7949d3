// The first final fight drawn for real (needs a display): the warm-up's beam
// curtain, the shielded boss with its HUD, and the level-3 look mid-attack.
#include "final/boss_attacks/beam.h"
#include "final/boss_phase1/boss.h"
#include "final/boss_phase1/shield.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class FinalBoss1Shots : public stageshots::ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    global.gameStarted = 1;
  }
  static void run(int n) {
    for (int i = 0; i < n; ++i) world().step_logic();
  }
  // With the entrance seen before, the boss comes 250 steps in.
  objMirvoFinalBoss* fightingBoss() {
    global.skipFBIntro = 1;
    global.noDeath = 1;
    if (!fx::start(room_get_index("rFinalBoss"))) return nullptr;
    objMirvoFinalBoss* b = nullptr;
    for (int i = 0; i < 900; i++) {
      world().step_logic();
      b = first<objMirvoFinalBoss>();
      if (b && truth(b->intro_finished)) break;
    }
    return b;
  }
};

TEST_F(FinalBoss1Shots, TheWarmUpDropsACurtainOfBeamsOverTheArena) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(room_get_index("rFinalBoss")));
  run(690);
  ASSERT_GE(instance_number(objMirvoFBPBeam::kIndex), 20);
  auto img = shoot("final_boss1_beam_curtain");
  // The warning lines stand across the whole view: bright columns in every
  // quarter of the sky above the floor.
  auto glow = [](int r, int g, int b) { return r > 30 && b > 20 && r > g + 15; };
  for (int q = 0; q < 4; q++) EXPECT_GT(count(img, q * 200, 100, q * 200 + 200, 400, glow), 4000) << "quarter " << q;
}

TEST_F(FinalBoss1Shots, TheShieldedBossShowsItsHealthStripEyeIconsAndLevel) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  auto* b = fightingBoss();
  ASSERT_TRUE(b && truth(b->intro_finished));
  run(60);
  ASSERT_TRUE(instance_exists(b->shield_orb_circle_id));
  auto img = shoot("final_boss1_shielded_hud");
  // The health strip in the shielded colour (204, 47, 123) under its pulsing glow, along the top.
  auto strip = [](int r, int g, int bl) { return r > 190 && g > 80 && g < 175 && bl > 110 && bl < 215; };
  EXPECT_GT(count(img, 60, 28, 740, 36, strip), 2500);
  // Five pale eye icons over the strip, centred on the screen.
  auto white = [](int r, int g, int bl) { return r > 235 && g > 185 && bl > 205; };
  for (int ix : {272, 336, 400, 464, 528}) EXPECT_GT(count(img, ix - 20, 20, ix + 20, 44, white), 150) << ix;
  // The label "LEVEL 1" under the experience bar's emblem.
  auto label = [](int r, int g, int bl) { return r > 200 && g > 200 && bl > 210; };
  EXPECT_GT(count(img, 360, 60, 440, 75, label), 40);
  // The shield orbs around the boss.
  auto orb = [](int r, int g, int bl) { return r > 200 && g > 90 && g < 160 && bl > 180; };
  int bx = static_cast<int>(b->x - view_xview[0]), by = static_cast<int>(b->y - view_yview[0]);
  EXPECT_GT(count(img, bx - 110, by - 110, bx + 110, by + 110, orb), 800);
}

TEST_F(FinalBoss1Shots, TheThirdLevelRecoloursTheBlocksMidAttack) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  auto* b = fightingBoss();
  ASSERT_TRUE(b && truth(b->intro_finished));
  b->exp_level = 3;
  b->exp_amnt = 100;
  run(80);
  ASSERT_NE(b->current_attack, -4) << "mid-attack";
  auto img = shoot("final_boss1_level3");
  // The level-3 block texture (170, 80, 60) on the floor, and no level-1 purple left there.
  auto rust = [](int r, int g, int bl) { return r > 120 && r > g + 40 && r > bl + 60; };
  auto purple = [](int r, int g, int bl) { return bl > 150 && bl > r + 20 && bl > g + 40; };
  EXPECT_GT(count(img, 0, 530, 800, 608, rust), 8000);
  EXPECT_LT(count(img, 0, 530, 800, 608, purple), 500);
}

}  // namespace
