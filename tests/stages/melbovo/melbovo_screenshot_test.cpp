// The balloon stage drawn for real (needs a display): the moon scene pulled
// back to show its whole sky, and the first room in front of the four-layer sky.
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gl_window.h"
#include "stages/melbovo/boss.h"
#include "stages/melbovo/moon.h"
#include "stages/melbovo/parallax.h"
#include "tests/stages/stage_shots.h"

namespace {

using namespace engine;

class MelbovoShots : public stageshots::ShotTest {};

TEST_F(MelbovoShots, TheMoonSceneShowsItsWholeSkyAtStep625) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rMelbovoMoon));
  fx::step(624);  // the shot's step is the 625th
  gfx::Image img = shoot("melbovo_moon");
  ASSERT_GT(img.w, 0);
  ASSERT_EQ(first<objMelbovoMoon>()->t, 625);
  // 1600 x 1835 shrunk into 800 x 608: the moon (room y 301) high in the
  // middle, the balloon far below it, night sky all round.
  auto moonish = [](int r, int g, int b) { return r > 200 && g > 190 && b > 130 && b < 215; };
  auto balloonish = [](int r, int g, int b) { return r > 180 && g < 110 && b < 140; };
  auto night = [](int r, int g, int b) { return r < 60 && g < 60 && b > 30 && b < 100; };
  EXPECT_GT(count(img, 340, 50, 460, 150, moonish), 3000) << "the moon";
  EXPECT_LT(count(img, 40, 440, 160, 540, moonish), 600) << "only scattered stars away from the moon";
  EXPECT_GT(count(img, 380, 350, 405, 390, balloonish), 20) << "the balloon, small, below";
  EXPECT_GT(count(img, 0, 400, 300, 608, night), 40000) << "the night sky";
}

TEST_F(MelbovoShots, TheFirstRoomStandsInFrontOfTheSky) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rMelbovo0));
  fx::step(60);
  ASSERT_EQ(instance_number<objMelbovo_BGController>(), 1);
  gfx::Image img = shoot("melbovo_room0");
  ASSERT_GT(img.w, 0);
  // Sky above, the strips' darker violet in the lower half, the stage's
  // blocks along the floor.
  auto sky = [](int r, int g, int b) { return r > 200 && g > 130 && g < 190 && b > 150; };
  auto strips = [](int r, int g, int b) { return r > 80 && r < 200 && g > 50 && g < 160 && b > 140; };
  EXPECT_GT(count(img, 300, 40, 700, 180, sky), 20000);
  EXPECT_GT(count(img, 560, 320, 780, 500, strips), 10000);
  EXPECT_GT(count(img, 0, 544, 800, 608, [](int r, int g, int b) { return r < 130 && g < 110 && b > 80; }), 30000);
}

TEST_F(MelbovoShots, TheDragonsSecondPhaseOverTheRisenAcid) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  global.noDeath = 1;
  ASSERT_TRUE(fx::start(rMelbovoBoss));
  auto* boss = first<objMelbovoBoss>();
  ASSERT_NE(boss, nullptr);
  boss->bossHP = 9;  // six hits: the second phase at the first pause
  fx::step(30);
  ASSERT_EQ(boss->phase, 2);
  fx::step(540);
  gfx::Image img = shoot("melbovo_boss_acid");
  ASSERT_GT(img.w, 0);
  // The acid's green glow over the floor line in every cell across the room; the
  // dragon's greens (body, legs, wings) at the right, bobbing about y 290.
  auto acid = [](int r, int g, int b) { return g > 140 && g - r > 30 && g - b > 50; };
  auto dragon = [](int r, int g, int b) { return g > 80 && g - r > 50 && g - b > 30 && r < 110; };
  for (int x = 32; x < 768; x += 32) EXPECT_GT(count(img, x, 516, x + 32, 544, acid), 200) << x;
  EXPECT_GT(count(img, 640, 230, 800, 350, dragon), 1500);
  EXPECT_LT(count(img, 0, 150, 500, 450, dragon), 300) << "the dragon has left the middle";
}

}  // namespace
