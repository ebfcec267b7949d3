// The shadow's trail drawn for real in a small room: after the Kid has run
// right, the grey dots lie along the 100 places the shadow has still to walk.
#include "gimmicks/objBlock.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/plim/stage_shots.h"
#include "stages/trelk/shadow.h"
#include "stages/trelk/traps.h"

#include <cstdlib>
#include <vector>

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

namespace {

using namespace engine;

class TrelkRoomShots : public stageshots::Shots {};

// The second room with the Kid on the move: his shadow's trail of dots behind
// him, and half the bars lit, which must look unlike the unlit half.
TEST_F(TrelkRoomShots, TheSecondRoomShowsTheTrailAndItsBarsHalfLit) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room_get_index("rTrelkRoom2")));
  global.gameStarted = 1;
  fx::step(2);
  keyboard_key_press(vk_right);
  fx::step(20);
  keyboard_key_release(vk_right);
  int n = 0;
  std::vector<objTrelkbar*> lit, dark;
  with<objTrelkbar>([&](objTrelkbar& b) {
    if (n++ % 2 == 0) {
      b.image_index = 1;
      lit.push_back(&b);
    } else {
      dark.push_back(&b);
    }
  });
  auto img = shoot("trelk_room2");
  ASSERT_GT(img.w, 0);
  constexpr unsigned kDot = 0x323232;  // grey 50
  EXPECT_GT(count(img, kDot, 40, 180, 160, 230), 5);
  // The bars of the top corridor stand side by side; lit ones differ from unlit ones.
  auto column = [&](objTrelkbar* b) {
    int x = static_cast<int>(b->x) + 15, y = static_cast<int>(b->y) + 20;
    return img.px[static_cast<size_t>(y * img.w + x)] & 0xffffff;
  };
  ASSERT_FALSE(lit.empty());
  ASSERT_FALSE(dark.empty());
  int differ = 0;
  for (auto* l : lit)
    for (auto* d : dark)
      if (std::abs(l->y - d->y) < 1 && l->image_angle == 0 && d->image_angle == 0) differ += column(l) != column(d);
  EXPECT_GT(differ, 0);
}

}  // namespace
