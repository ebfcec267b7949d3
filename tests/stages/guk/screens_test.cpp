// The grapple stage drawn for real (needs a display): a swing in a powered
// room, the held boss sinking toward the mines, and the chase's saucer with
// its laser column. Each picture is checked against the same frame with the
// piece taken away, so a piece that is not drawn where it is fails.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/rooms.h"
#include "engine/gfx/hooks.h"
#include "engine/gfx/internal.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "game_fixture.h"
#include "stages/plim/stage_shots.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/guk/boss.h"
#include "stages/guk/finale.h"
#include "stages/guk/hook.h"
#include "stages/guk/killers.h"

namespace {

using namespace engine;

class GukShots : public stageshots::Shots {
 protected:
  void enter(int r) {
    ASSERT_TRUE(fx::start(rInit));
    fx::step();
    global.gameStarted = 1;
    room_goto(r);
    fx::step(3);
  }
  // Puts the camera (and so the view) on (x, y) at once.
  static void look(double x, double y) {
    with<objSmoothCamera>([&](objSmoothCamera& c) {
      c.x = x;
      c.y = y;
    });
  }
  static void to_window(double rx, double ry, int& wx, int& wy) {
    wx = static_cast<int>((rx - view_xview[0]) * 800 / view_wview[0]);
    wy = static_cast<int>((ry - view_yview[0]) * 608 / view_hview[0]);
  }
  // Pixels that differ between two pictures inside a window rectangle.
  static int changed(const gfx::Image& a, const gfx::Image& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < y1 && y < a.h && y < b.h; ++y)
      for (int x = std::max(0, x0); x < x1 && x < a.w && x < b.w; ++x)
        n += a.px[static_cast<size_t>(y * a.w + x)] != b.px[static_cast<size_t>(y * b.w + x)];
    return n;
  }
  // A hook already holding `target` through a lock at (hx, hy).
  static objGrappleHook* holdBy(Instance& target, double hx, double hy) {
    auto* h = instance_create<objGrappleHook>(hx, hy);
    h->tc = 0;
    h->alarm[0] = -1;
    h->found = 0;
    h->ext = 1;
    h->lockOn(target, hx, hy);
    return h;
  }
  static void hang(objPlayer& k, double hx, double hy, double len, double dir) {
    k.isswing = 1;
    k.len = len;
    k.dir = dir;
    k.x = hx + lengthdir_x(len, dir);
    k.y = hy + lengthdir_y(len, dir);
  }
};

TEST_F(GukShots, ASwingInAPoweredRoomDrawsTheRopeFromHookToKid) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rGUKRoom06);
  ASSERT_EQ(room, rGUKRoom06);
  auto* k = first<objPlayer>();
  ASSERT_TRUE(k);
  // Hooked into the ceiling plate, swinging out over the live floor.
  auto* h = instance_create<objGrappleHook>(224, 64);
  h->tc = 0;
  h->alarm[0] = -1;
  h->found = 1;
  h->ext = 1;
  hang(*k, 224, 64, 110, 300);
  fx::step(4);
  ASSERT_TRUE(instance_exists<objGrappleHook>());
  ASSERT_EQ(k->isswing, 1);
  gfx::Image roped = shoot("swing");
  ASSERT_GT(roped.w, 0);
  // Three points along the rope, a quarter, half and three quarters down.
  int rx[3], ry[3];
  for (int i = 0; i < 3; ++i) {
    const double f = (i + 1) / 4.0;
    to_window(h->x + (k->x - h->x) * f, h->y + (k->y - h->y) * f, rx[i], ry[i]);
  }
  const double kx = k->x, ky = k->y;
  with<objGrappleHook>([](objGrappleHook& g) { g.instance_destroy(); });
  k->isswing = 0;
  k->x = 700;  // out of the way, so only the rope and hook go missing
  k->y = 300;
  gfx::Image without = shoot("no_swing");
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(changed(roped, without, rx[i] - 4, ry[i] - 4, rx[i] + 4, ry[i] + 4), 4) << "the rope, point " << i;
  int wx, wy;
  to_window(kx, ky, wx, wy);
  EXPECT_GT(changed(roped, without, wx - 10, wy - 12, wx + 10, wy + 12), 30) << "the Kid on the rope";
}

TEST_F(GukShots, TheHeldBossSinksTowardTheMinesOnTheKidsRope) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rGUKRoomBoss);
  ASSERT_EQ(room, rGUKRoomBoss);
  auto* boss = first<objGUKBoss>();
  auto* k = first<objPlayer>();
  ASSERT_TRUE(boss && k);
  // Between the middle pair of mines and the row above them.
  boss->x = 400;
  boss->y = boss->ystart = 760;
  holdBy(*boss, boss->x, boss->y + 28);
  hang(*k, boss->x, boss->y + 28, 100, 270);
  look(400, 900);
  fx::step(10);
  ASSERT_EQ(boss->state, 1) << "held by the lock";
  look(400, 900);
  gfx::Image all = shoot("boss_held");
  ASSERT_GT(all.w, 0);
  objGUKMine* mine = nullptr;
  with<objGUKMine>([&](objGUKMine& m) {
    if (m.x == 528 && m.y == 1024) mine = &m;
  });
  ASSERT_TRUE(mine);
  int mx, my, bx, by;
  to_window(mine->x, mine->y, mx, my);
  to_window(boss->x, boss->y, bx, by);
  EXPECT_GT(by, 0);
  EXPECT_LT(by, my) << "the boss above the mines";
  with<objGUKMine>([](objGUKMine& m) { m.instance_destroy(); });
  look(400, 900);
  gfx::Image noMines = shoot("boss_no_mines");
  EXPECT_GT(changed(all, noMines, mx - 12, my - 12, mx + 12, my + 12), 100) << "a mine";
  int hx, hy;
  to_window(boss->x, boss->y + 28 + 50, hx, hy);
  boss->visible = false;
  with<objGrappleHook>([](objGrappleHook& g) { g.visible = false; });
  look(400, 900);
  gfx::Image noBoss = shoot("boss_gone");
  EXPECT_GT(changed(noMines, noBoss, bx - 30, by - 30, bx + 30, by + 30), 400) << "the boss's body";
  EXPECT_GT(changed(noMines, noBoss, hx - 4, hy - 30, hx + 4, hy + 30), 6) << "the rope under it";
}

TEST_F(GukShots, TheChasingSaucerTrailsItsLaserColumn) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  enter(rGUKRoomChase);
  ASSERT_EQ(room, rGUKRoomChase);
  with<objGUKFinalTrigger>([](objGUKFinalTrigger& t) { t.instance_destroy(); });
  ASSERT_TRUE(first<objPlayer>());
  if (auto* u = instance_create<objGUKFinalUFO>(880, 64)) {
    u->state = 1;
    u->alarm[0] = -1;
    u->alarm[1] = 1;
  }
  for (int i = 0; i < 30; ++i) {
    with<objPlayer>([](objPlayer& k) {
      k.x = 1090;
      k.y = 471;
      k.hspeed = k.vspeed = 0;
    });
    look(1090, 304);
    fx::step();
  }
  auto* ufo = first<objGUKFinalUFO>();
  ASSERT_TRUE(ufo);
  ASSERT_EQ(instance_number<objGUKFinalLaser>(), 19);
  EXPECT_EQ(instance_number<objGUKFireball>(), 228) << "he is ahead: no spray";
  look(1090, 304);
  gfx::Image all = shoot("chase");
  ASSERT_GT(all.w, 0);
  int ux, uy;
  to_window(ufo->x, ufo->y, ux, uy);
  ASSERT_GT(ux, 40);
  with<objGUKFinalLaser>([](objGUKFinalLaser& l) { l.visible = false; });
  look(1090, 304);
  gfx::Image noLasers = shoot("chase_no_lasers");
  // The column runs from under the saucer to the floor, the saucer's width.
  for (int wy = uy + 60; wy < 600; wy += 100)
    EXPECT_GT(changed(all, noLasers, ux - 30, wy - 10, ux + 30, wy + 10), 150) << "laser at window y " << wy;
  ufo->visible = false;
  look(1090, 304);
  gfx::Image noUfo = shoot("chase_no_ufo");
  EXPECT_GT(changed(noLasers, noUfo, ux - 50, uy - 20, ux + 50, uy + 20), 800) << "the saucer";
}

}  // namespace
