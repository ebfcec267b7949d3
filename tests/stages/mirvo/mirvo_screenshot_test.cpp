// The tower-defence field drawn for real: the open shop over a carried ghost's
// grid, a wave under fire, the game-over prompt, and the vignette's surface.
#include "../stage_shots.h"
#include "frame/scripts.h"
#include "stages/mirvo/effects.h"
#include "stages/mirvo/enemies.h"
#include "stages/mirvo/hud.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/shots.h"
#include "stages/mirvo/towers.h"
#include "stages/mirvo/waves.h"

namespace {

using namespace engine;

// Plays the tower-defence room with key presses and direct writes to its objects, then takes a
// picture and counts the pixels of a given colour inside a rectangle. The tests first skip
// themselves where there is no display, and only then call enter(), which sets the globals and
// starts the room. Counts are compared with loose bounds, because the scene moves and pulses. The
// colour helpers are handed to count() as the test for a single pixel.
class MirvoShots : public stageshots::ShotTest {
 protected:
  // The globals come before the room, so that its instances find them set when they are created.
  void enter() {
    scrMirvoInitGlobals();
    global.gameStarted = 1;
    global.saveRoom = "rMirvoMyStage";
    ASSERT_TRUE(fx::start(room_get_index("rMirvoMyStage")));
    fx::step(40);  // past the fade-in
  }
  // Holds the binding's first key for exactly one step, so two taps in a row are seen as two
  // presses.
  void tap(const Binding& b) {
    keyboard_key_press(static_cast<int>(b[0]));
    fx::step();
    keyboard_key_release(static_cast<int>(b[0]));
  }
  // The bounds are strict, so red may run from 74 to 112, green from 132 to 180 and blue from 55
  // to 93.
  static bool grass(int r, int g, int b) { return std::abs(r - 93) < 20 && std::abs(g - 156) < 25 && std::abs(b - 74) < 20; }
  // Compares channels with each other, not with a fixed colour: a dark (60, 10, 10) passes, while
  // white fails because no channel stands out.
  static bool red(int r, int g, int b) { return r > g + 40 && r > b + 40; }
  static bool slotBlue(int r, int g, int b) { return b > r + 25 && b > g + 10; }
};

TEST_F(MirvoShots, OpenShopOverACarriedGhost) {
  if (skip_) GTEST_SKIP() << "no display";
  enter();
  auto* c = first<objMirvoTowerController>();
  tap(global.jumpButton);
  fx::step(3);
  tap(global.jumpButton);  // an Aimer to carry
  ASSERT_NE(c->equiped_tower, noone);
  keyboard_key_press(static_cast<int>(global.upButton[0]));
  fx::step(4);
  keyboard_key_release(static_cast<int>(global.upButton[0]));
  fx::step(10);
  auto carried = shoot("mirvo_ghost");
  // The carried ghost pulses over the grass, red on the path at the top.
  tap(global.shootButton);
  fx::step(5);
  tap(global.jumpButton);  // the shop again, fully in
  fx::step(60);
  auto shop = shoot("mirvo_shop");
  ASSERT_EQ(shop.w, 800);
  EXPECT_GT(count(shop, 320, 64, 480, 288, slotBlue), 4000) << "the Octo's slot frame";
  EXPECT_GT(count(shop, 0, 0, 800, 608, red), 30) << "prices out of reach read red";
  // Measured against the earlier picture of the same field, so that one must be taken while the
  // shop is closed.
  EXPECT_LT(count(shop, 0, 0, 800, 608, grass), count(carried, 0, 0, 800, 608, grass) / 2)
      << "the shop's backdrop covers the field";
}

TEST_F(MirvoShots, WaveInProgressWithTowersFiring) {
  if (skip_) GTEST_SKIP() << "no display";
  enter();
  for (auto [kind, x, y] : {std::tuple{objMirvoOctoTower::kIndex, 160.0, 128.0},
                            std::tuple{objMirvoAimerTower::kIndex, 160.0, 64.0},
                            std::tuple{objMirvoSpiralTower::kIndex, 64.0, 176.0}}) {
    // These towers are created directly, without the shop or a carried ghost, so the test switches
    // them on itself. The kind is a run-time index, hence the cast.
    static_cast<objMirvoTower*>(instance_create(x, y, kind))->active = 1;
  }
  keyboard_key_press(static_cast<int>(global.shootButton[0]));
  fx::step(42);
  keyboard_key_release(static_cast<int>(global.shootButton[0]));
  fx::step(230);
  // Confirms that the wave is still running; otherwise the shots counted next would say little.
  ASSERT_EQ(first<objMirvoWaveController>()->wave_cleared, 0);
  int shots = instance_number(objMirvoProjectile::kIndex);
  EXPECT_GT(shots, 0);
  auto img = shoot("mirvo_wave");
  EXPECT_GT(count(img, 0, 0, 800, 608, grass), 200000) << "the field";
  EXPECT_GT(count(img, 0, 0, 800, 608, [](int r, int g, int b) { return r > 230 && g > 200 && b < 110; }), 20)
      << "yellow octo shots";
}

TEST_F(MirvoShots, GameOverPrompt) {
  if (skip_) GTEST_SKIP() << "no display";
  enter();
  // Only hp is written; the game-over object has to appear by itself within the 170 steps.
  first<objMirvoPlayer>()->hp = 0;
  fx::step(170);
  ASSERT_TRUE(instance_exists<objMirvoGameOver>());
  auto img = shoot("mirvo_game_over");
  EXPECT_GT(count(img, 100, 150, 700, 230, red), 3000) << "the title";
  EXPECT_LT(count(img, 0, 0, 800, 608, grass), 20000) << "the overlay darkens the field";
  EXPECT_GT(count(img, 200, 380, 600, 520, [](int r, int g, int b) { return r > 230 && g > 230 && b > 230; }), 100)
      << "YEAH and NOPE";
}

TEST_F(MirvoShots, TheVignetteMakesItsSurfaceAgainWhenLostAndFreesItWithTheRoom) {
  if (skip_) GTEST_SKIP() << "no display";
  enter();
  auto* v = first<objMirvoVignetteEffect>();
  ASSERT_TRUE(v);
  ASSERT_TRUE(surface_exists(v->surf));
  surface_free(v->surf);  // as a lost context leaves it
  auto again = shoot("mirvo_vignette_again");
  ASSERT_TRUE(surface_exists(v->surf)) << "made again at the next draw";
  EXPECT_GT(count(again, 620, 420, 680, 470, grass), 2500) << "the field still shows through it";
  // The handle is copied because v belongs to the room about to end and must not be read
  // afterwards.
  double surf = v->surf;
  int bare = fx::room("rMirvoBare", [](RoomDef& d) {
    d.width = 400;
    d.height = 304;
  });
  room_goto(bare);
  // The check waits until these steps have carried out the room change, which is what frees the
  // surface.
  fx::step(2);
  EXPECT_FALSE(surface_exists(surf)) << "the room's end frees it";
}

}  // namespace
