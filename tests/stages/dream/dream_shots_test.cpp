// The dream's frame rooms drawn for real: the bedroom at night, the clock
// fight with its wings, rings and bar, and the waking up.
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gl_window.h"
#include "player/objPlayer.h"
#include "stages/dream/clock.h"
#include "stages/dream/beds.h"
#include "stages/dream/intro.h"
#include "stages/dream/transition.h"
#include "stages/stage_shots.h"

namespace {

using namespace engine;

class DreamFrameShots : public stageshots::ShotTest {};

auto near(int cr, int cg, int cb, int tol = 14) {
  return [=](int r, int g, int b) { return std::abs(r - cr) < tol && std::abs(g - cg) < tol && std::abs(b - cb) < tol; };
}

TEST_F(DreamFrameShots, BedroomFadesInToTheCaptionUnderTheNight) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rCollab_DreamIntro));
  fx::step(200);  // faded in, first caption up
  auto img = shoot("dream_intro");
  ASSERT_EQ(img.w, 800);
  auto bright = [](int r, int g, int b) { return r + g + b > 200; };
  // The caption is the brightest thing in the dark room.
  EXPECT_GT(count(img, 168, 272, 632, 336, bright), 20000);
  EXPECT_LT(count(img, 0, 0, 160, 260, bright), 500) << "the night covers the room";
}

TEST_F(DreamFrameShots, ClockFightShowsWingsRingsAndBar) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rMokebboCollab_boss));
  obj_ending_clock* c = first<obj_ending_clock>();
  ASSERT_NE(c, nullptr);
  while (first<obj_ending_whatever>()->circles < 20) {
    if (auto* h = first<obj_ending_playerhp>()) {
      h->visible = true;
      h->visibletimer = 1000;
    }
    fx::step();
  }
  auto img = shoot("dream_clock");
  ASSERT_EQ(img.w, 800);
  // The bar across the top (red), a bat wing's purple skin on each side of the clock.
  EXPECT_GT(count(img, 80, 20, 720, 40, near(0xe0, 0x30, 0x30)), 4000);
  EXPECT_GT(count(img, 0, 150, 400, 500, near(0x5a, 0x44, 0x64)), 10000) << "left wing";
  EXPECT_GT(count(img, 400, 150, 800, 500, near(0x5a, 0x44, 0x64)), 10000) << "right wing";
  // Rings: white outlines around (x, 120), whiter than the clock's off-white face behind them.
  auto white = [](int r, int g, int b) { return r > 247 && g > 247 && b > 247; };
  EXPECT_GT(count(img, int(c->x) - 130, 0, int(c->x) + 130, 250, white), 500);
}

TEST_F(DreamFrameShots, WakingUpShowsTheBedEightTimesEnlarged) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rMokebboCollab_DreamOutro));
  fx::step(20);
  auto img = shoot("dream_outro");
  ASSERT_EQ(img.w, 800);
  // The bed fills the lower right of the enlarged view (its colour over a large area).
  EXPECT_GT(count(img, 0, 0, 800, 608, near(0x78, 0x58, 0xa8)), 40000);
  // The Kid above the blanket, beside the pillow (blue over the bed's left half).
  EXPECT_GT(count(img, 200, 300, 560, 420, [](int r, int g, int b) { return b > 200 && r < 140 && g < 160; }), 15000);
}

// Half way through the wipe the cloud has shrunk to a disc over the new room's bed.
TEST_F(DreamFrameShots, TheCloudClosesOnTheBed) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(rDulvaVisuals_1_Fenk));
  objPlayer* k = first<objPlayer>();
  Instance* w = first<objFenkTwistWarp>();
  ASSERT_TRUE(k && w);
  k->x = w->x + 16;
  k->y = w->y + 16;
  while (room == rDulvaVisuals_1_Fenk) fx::step();
  fx::step(50);
  Instance* bed = first<objFenkBed>();
  ASSERT_NE(bed, nullptr);
  auto img = shoot("dream_cloud");
  int cx = int(bed->x), cy = int(bed->y) - 16;
  auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
  EXPECT_GT(count(img, cx - 50, cy - 50, cx + 50, cy + 50, white), 9000);
  EXPECT_LT(count(img, cx + 150, cy - 50, cx + 250, cy + 50, white), 100);
}

}  // namespace
