// The boat stage drawn for real: room 1 with its water half risen, room 7
// mid-scroll with a warning sign and the cannon reloading, and the boss
// mid-attack under its health bar.
#include <cmath>

#include "assets/ids/mabbock.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_hpbar.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"
#include "stages/mabbock/boat.h"
#include "stages/mabbock/boss.h"
#include "stages/mabbock/enemies.h"
#include "stages/mabbock/ice.h"
#include "stages/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class MabbockShots : public stageshots::ShotTest {};

bool near(int v, int want, int tol = 14) { return std::abs(v - want) <= tol; }

TEST_F(MabbockShots, RoomOneWithItsWaterHalfRisen) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rIcepiercer1));
  global.trigger[1] = 1;  // the button's entry, as its press sets it
  fx::step(48);
  auto* top = first<objMabbockTriggerWaterTop>();
  ASSERT_NE(top, nullptr);
  int surface = static_cast<int>(top->y);
  ASSERT_GT(surface, 300);
  ASSERT_LT(surface, 400);
  auto img = shoot("icepiercer_water");
  ASSERT_EQ(img.w, 800);
  // The pale crest of the surface runs across the room at its height ...
  auto crest = [](int r, int g, int b) { return r > 150 && g > 200 && b > 220; };
  EXPECT_GT(count(img, 0, surface + 6, 800, surface + 16, crest), 600);
  // ... and the backdrop is tinted by the water below it, not above it.
  auto tinted = [](int r, int g, int b) { return b > 90 && b > r + 40; };
  int below = count(img, 200, surface + 40, 260, surface + 80, tinted);
  int above = count(img, 200, surface - 80, 260, surface - 40, tinted);
  EXPECT_GT(below, above + 1000);
}

TEST_F(MabbockShots, RoomSevenMidScrollWithAWarningAndTheReloadBar) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rIcepiercer7));
  instance_create<objBetterBlockCtrl>(0, 0);  // the world controller's, which carries the Kid on the boat
  keyboard_key_press(global.rightButton[0]);
  objMabbockBrollowWarning* shown = nullptr;
  for (int i = 0; i < 400 && !shown; ++i) {
    fx::step();
    with<objMabbockBrollowWarning>([&](objMabbockBrollowWarning& w) {
      if (w.activated == 1 && w.existTime > 30) shown = &w;
    });
  }
  ASSERT_NE(shown, nullptr);
  keyboard_key_release(global.rightButton[0]);
  keyboard_key_press(global.shootButton[0]);
  fx::step();
  keyboard_key_release(global.shootButton[0]);
  fx::step(10);
  auto* cannon = first<objMabbockCannon>();
  ASSERT_LT(cannon->fireRate, cannon->maxFireRate);
  double view = view_xview[0];
  EXPECT_GT(view, 150) << "well into the scroll";
  auto img = shoot("icepiercer_scroll");
  // The warning sign stands 640 pixels into the screen.
  int sx = static_cast<int>(shown->x - view_xview[0]), sy = static_cast<int>(shown->y);
  auto amber = [](int r, int g, int b) { return near(r, 0xff, 30) && near(g, 0xb0, 40) && b < 80; };
  EXPECT_GT(count(img, sx, sy, sx + 64, sy + 64, amber), 400);
  // The reload bar over the cannon: part green, the rest black.
  int cx = static_cast<int>(cannon->x - view_xview[0]), cy = static_cast<int>(cannon->y);
  auto green = [](int r, int g, int b) { return r < 30 && near(g, 128, 30) && b < 30; };
  auto black = [](int r, int g, int b) { return r < 20 && g < 20 && b < 20; };
  EXPECT_GT(count(img, cx - 12, cy - 21, cx + 12, cy - 16, green), 4);
  EXPECT_GT(count(img, cx - 12, cy - 21, cx + 12, cy - 16, black), 20);
}

TEST_F(MabbockShots, TheBossMidAttackUnderItsBar) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rIcepiercerBoss));
  fx::step(126);
  auto* boss = first<objMabbockSunfishJones>();
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->attackState, 1);
  ASSERT_EQ(boss->sprite_index, sprMabbockSunfishJonesShoot);
  auto img = shoot("icepiercer_boss");
  // The full bar, green, 768 pixels from x 16.
  auto barGreen = [](int r, int g, int b) { return g > 80 && r < 60 && b < 60; };
  EXPECT_GT(count(img, 16, 17, 784, 30, barGreen), 768 * 10);
  // The boss's fish around its position, in its attack colour: the body in it, the belly a
  // paler shade of it.
  int bx = static_cast<int>(boss->x), by = static_cast<int>(boss->y);
  auto shooting = [](int r, int g, int b) { return near(r, 0xb0) && near(g, 0xa0) && near(b, 0xa0); };
  auto belly = [](int r, int g, int b) { return near(r, 0xd3, 8) && near(g, 0xca, 8) && near(b, 0xca, 8); };
  EXPECT_GT(count(img, bx - 40, by - 90, bx + 40, by + 90, shooting), 3500);
  EXPECT_GT(count(img, bx - 40, by - 90, bx + 40, by + 90, belly), 800);
}

}  // namespace
