// The first rooms played with the keys: the intro's flips over its pit and
// stage 1's tunnel, flip after flip, to the warp into stage 2.
#include <functional>

#include "frame/globals.h"
#include "game_fixture.h"
#include "player/objPlayer.h"

namespace {

using namespace engine;

class JeskPlay : public gamefx::GameTest {
 protected:
  JeskPlay() : gamefx::GameTest("jesk_play") {}
  objPlayer* kid() { return first<objPlayer>(); }
  // Holds right until the Kid reaches x (or the room changes).
  void walkTo(double x) {
    int start = room;
    keyboard_key_press(vk_right);
    for (int i = 0; i < 2000 && room == start && kid() && kid()->x < x; ++i) fx::step();
    keyboard_key_release(vk_right);
    fx::step();
  }
  void tapKey(int key, int hold = 1) {
    keyboard_key_press(key);
    fx::step(hold);
    keyboard_key_release(key);
    fx::step();
  }
  void shoot() { tapKey(static_cast<int>(global.shootButton[0])); }
  // Waits until the Kid stands still on a surface again.
  void settle() {
    fx::step(8);  // the shot reaches its flipper first
    for (int i = 0; i < 200; ++i) {
      fx::step();
      if (kid() && req(kid()->vspeed, 0)) break;
    }
  }
  // Runs right while jumping over something in the way.
  void jumpRight(double untilX) {
    keyboard_key_press(vk_right);
    keyboard_key_press(static_cast<int>(global.jumpButton[0]));
    fx::step(14);
    keyboard_key_release(static_cast<int>(global.jumpButton[0]));
    for (int i = 0; i < 400 && kid() && kid()->x < untilX; ++i) fx::step();
    keyboard_key_release(vk_right);
    settle();
  }
};

TEST_F(JeskPlay, TheIntroAndTheTunnelAreCrossedByFlippingToTheWarp) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskIntro));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  // Intro: up over the pit, over the hanging spike upside down, down past it.
  walkTo(120);
  jumpRight(200);  // over the step
  walkTo(240);
  shoot();
  settle();
  EXPECT_EQ(global.grav, -1);
  walkTo(340);
  jumpRight(440);
  walkTo(600);
  shoot();
  settle();
  EXPECT_EQ(global.grav, 1);
  walkTo(640);
  jumpRight(720);
  walkTo(900);
  fx::step(5);
  ASSERT_EQ(room, rJeskStage1);
  fx::step(5);
  // Stage 1: each flipper stands past the end of the surface the Kid walks.
  const double stops[] = {392, 620, 770, 960, 1060, 1250, 1410, 1570, 1700, 1860, 1990, 2130};
  double grav = 1;
  for (double x : stops) {
    SCOPED_TRACE(x);
    walkTo(x);
    shoot();
    settle();
    grav = -grav;
    ASSERT_EQ(global.grav, grav);
    ASSERT_NE(kid(), nullptr);
  }
  walkTo(2400);
  fx::step(5);
  EXPECT_EQ(room, rJeskStage2);
  EXPECT_EQ(global.death, 0);
}

}  // namespace
