// The first rooms played with the keys: the intro's flips over its pit,
// stage 1's tunnel flip after flip, and stage 2's shaft, flown over its spike
// shelves in reverse water and sunk through catharsis water to the boss room.
#include <cmath>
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
  // Moves toward x, releasing the other direction.
  void hold(int dir) {
    keyboard_key_release(dir > 0 ? vk_left : vk_right);
    if (dir != 0)
      keyboard_key_press(dir > 0 ? vk_right : vk_left);
    else
      keyboard_key_release(vk_left), keyboard_key_release(vk_right);
  }
  // Flies through reverse water toward untilX, a double jump whenever the Kid
  // sinks below `height`.
  void fly(double height, double untilX) {
    int jump = static_cast<int>(global.jumpButton[0]);
    bool down = false;
    for (int i = 0; i < 1500 && kid(); ++i) {
      double x = kid()->x;
      if ((untilX > x0_ && x >= untilX) || (untilX < x0_ && x <= untilX)) break;
      hold(untilX > x ? 1 : -1);
      bool want = !down && kid()->y > height && kid()->vspeed >= 0;
      if (want) keyboard_key_press(jump); else keyboard_key_release(jump);
      down = want;
      fx::step();
    }
    keyboard_key_release(jump);
    hold(0);
  }
  // Falls (or sinks) steering toward x until the Kid stands again.
  void fallTo(double x, double waitBelowY = -1) {
    for (int i = 0; i < 1500 && kid(); ++i) {
      double kx = kid()->x;
      bool waiting = waitBelowY >= 0 && kid()->y < waitBelowY;
      hold(waiting || std::abs(kx - x) < 3 ? 0 : (x > kx ? 1 : -1));
      fx::step();
      if (i > 10 && kid() && req(kid()->vspeed, 0) && !waiting) break;
    }
    hold(0);
  }
  void walkLeftTo(double x) {
    keyboard_key_press(vk_left);
    for (int i = 0; i < 2000 && kid() && kid()->x > x; ++i) fx::step();
    keyboard_key_release(vk_left);
  }
  void mark() { x0_ = kid() ? kid()->x : 0; }
  double x0_ = 0;
};

TEST_F(JeskPlay, TheShaftIsFlownAndSunkThroughToTheBossRoom) {
  global.difficulty = 1;
  global.gameStarted = 1;
  ASSERT_TRUE(fx::start(rJeskStage2));
  fx::step(5);
  ASSERT_NE(kid(), nullptr);
  auto at = [&](const char* where) {
    SCOPED_TRACE(where);
    ASSERT_NE(kid(), nullptr) << where;
  };
  walkLeftTo(100);
  fallTo(96);
  at("first shelf");
  mark();
  fly(150, 700);
  fallTo(700);
  at("second shelf");
  mark();
  fly(310, 175);
  fallTo(370, 428);
  at("second save");
  walkTo(500);
  fallTo(490);
  at("third save");
  walkTo(585);
  fallTo(580);
  at("spike slope");
  mark();
  fly(770, 80);
  fallTo(330, 880);
  at("fourth save");
  walkTo(440);
  fallTo(440);
  at("long shelf");
  walkLeftTo(90);
  fallTo(90);
  at("fifth save");
  walkTo(200);
  mark();
  fly(1340, 655);
  fallTo(655);
  at("last shelf");
  walkTo(700);
  fallTo(700);
  at("bottom");
  walkTo(800);
  fx::step(5);
  EXPECT_EQ(room, rJeskStage3);
  EXPECT_EQ(global.death, 0);
}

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
