// The shadow's trail drawn for real in a small room: after the Kid has run
// right, the grey dots lie along the 100 places the shadow has still to walk.
#include "gimmicks/objBlock.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/plim/stage_shots.h"
#include "stages/trelk/shadow.h"

namespace {

using namespace engine;

class TrelkShots : public stageshots::Shots {};

TEST_F(TrelkShots, TheTrailShowsTheShadowsNextHundredPlaces) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  int r = fx::room("rTrelkShotTest", [](RoomDef& d) {
    d.colour = 0;
    Placement& floor = d.place<objBlock>(0, 512);
    floor.xscale = 25;
    d.place<objTrelkShadowTrail>(0, 0);
  });
  ASSERT_TRUE(fx::start(r));
  global.gameStarted = 1;
  instance_create<objPlayer>(100, 503);
  instance_create<objTrelkShadow>(100, 503);
  keyboard_key_press(vk_right);
  fx::step(60);
  keyboard_key_release(vk_right);
  auto img = shoot("trelk_trail");
  ASSERT_GT(img.w, 0);
  constexpr unsigned kDot = 0x323232;  // grey 50
  // Dots where the Kid ran (x 100 to about 280), none beyond him.
  EXPECT_GT(count(img, kDot, 120, 490, 260, 515), 20);
  EXPECT_LT(count(img, kDot, 320, 490, 800, 515), 3);
}

}  // namespace
