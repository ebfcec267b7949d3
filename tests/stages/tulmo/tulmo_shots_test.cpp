// The stage drawn for real (needs a display): the main room's first screen
// under the red veil and, after a switch, under the aqua one; the Kid shot
// up through the launch scene; the last room going black at the end.
#include "assets/rooms.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/stage_shots.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/switch.h"

namespace {

using namespace engine;

// The two colour counts cover the whole 800 by 608 frame, 486400 pixels, so the tests can state
// their limits as shares of that number. A pixel cannot fall in both: one needs red above blue by
// more than 40, the other blue above red by more than 20.
class TulmoShots : public stageshots::ShotTest {
 protected:
  static int reddish(const gfx::Image& img) {
    return count(img, 0, 0, 800, 608, [](int r, int g, int b) { return r > b + 40 && r > g + 20; });
  }
  static int aqua(const gfx::Image& img) {
    return count(img, 0, 0, 800, 608, [](int r, int g, int b) { return b > r + 20 && g > r; });
  }
};
// Averages the three low bytes of each pixel and ignores the top one, giving 0 for black and 255
// for white. The image must hold pixels, since the sum is divided by their count.
double brightness(const gfx::Image& img) {
  double sum = 0;
  for (uint32_t p : img.px) sum += (p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255);
  return sum / (3.0 * static_cast<double>(img.px.size()));
}

TEST_F(TulmoShots, TheMainRoomUnderTheFireAndTheIceVeil) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rTulmo01));
  fx::step(5);
  auto fire = shoot("tulmo_rTulmo01_fire");
  EXPECT_GT(reddish(fire), 800 * 608 / 2) << "the fire theme shows the stage red";
  EXPECT_LT(aqua(fire), 2000);
  // Runs the switch's event directly, so no Kid has to reach a switch. The 15 steps that follow
  // give the theme time to change before the second picture.
  instance_create<objTulmoSwitchState>(-100, -100)->event_user(0);
  fx::step(15);
  auto ice = shoot("tulmo_rTulmo01_ice");
  EXPECT_GT(aqua(ice), 800 * 608 / 4) << "the ice theme turns it aqua";
  // Measured against the first picture, so the red must really drop to under a quarter and not
  // merely be joined by aqua.
  EXPECT_LT(reddish(ice), reddish(fire) / 4);
}

TEST_F(TulmoShots, TheLaunchedKidFliesUpThroughTheLaunchScene) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rTulmo03_Intro));
  fx::step(19);
  auto* kid = first<objTulmoBarrelPlayerLaunch>();
  ASSERT_NE(kid, nullptr);
  int kx = static_cast<int>(kid->x), ky = static_cast<int>(kid->y) - 8;  // where the next frame draws him
  auto img = shoot("tulmo_rTulmo03_Intro_flight");
  // One pixel at column 100, row 300 stands for the background. A pixel differs when its three
  // channel distances add up to more than 60, so (20, 20, 20) off still counts as sky.
  uint32_t ground = img.px[static_cast<size_t>(300 * img.w + 100)];
  auto differs = [ground](int r, int g, int b) {
    return std::abs(r - int(ground & 255)) + std::abs(g - int((ground >> 8) & 255)) +
               std::abs(b - int((ground >> 16) & 255)) > 60;
  };
  EXPECT_GT(count(img, kx - 20, ky - 24, kx + 20, ky + 16, differs), 80) << "the spinning Kid";
  // The same test on a patch away from the Kid shows that the background is even; without it a
  // patterned sky could pass for him.
  EXPECT_LT(count(img, 100, 200, 140, 240, differs), 10) << "empty sky elsewhere";
}

TEST_F(TulmoShots, TheLastRoomFadesToBlackAtTheEnd) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rTulmo03_2));
  fx::step(3);
  auto before = shoot("tulmo_rTulmo03_2_before");
  // Puts the launched Kid straight into the last room and sends him right at 8 pixels a step, in
  // place of playing the room through.
  auto* shot = instance_create<objTulmoBarrelPlayerLaunch>(3190, 300);
  shot->direction = 0;
  shot->speed = 8;
  fx::step(220);
  auto half = shoot("tulmo_rTulmo03_2_fade");
  // The two bounds hold the fade between 35 and 65 percent of the starting brightness, so a fade
  // that is too fast fails as well as one that is too slow. The last picture comes 420 steps after
  // the shot.
  EXPECT_LT(brightness(half), brightness(before) * 0.65);
  EXPECT_GT(brightness(half), brightness(before) * 0.35) << "about half way at step 220";
  fx::step(200);
  auto black = shoot("tulmo_rTulmo03_2_black");
  EXPECT_LT(brightness(black), 3);
}

}  // namespace
