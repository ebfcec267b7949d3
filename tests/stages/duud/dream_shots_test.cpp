// The dream world's boss room drawn for real: the boss over the exit, its
// floor spike and the cherries of a hit falling.
#include "assets/rooms.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stages/duud/boss.h"
#include "stages/stage_shots.h"
#include "gl_window.h"

namespace {

using namespace engine;

class DuudShots : public stageshots::ShotTest {};

TEST_F(DuudShots, BossWithItsSpikeAndCherries) {
  QLMR_NEED_SUITE_WINDOW(skip_);
  ASSERT_TRUE(fx::start(room50));
  auto* boss = first<object248>();
  ASSERT_NE(boss, nullptr);
  fx::step(100);  // its spike stands
  ASSERT_NE(first<objSpikeUp>(), nullptr);
  if (objPlayer* k = first<objPlayer>()) k->instance_destroy();  // out of the way of the cherries
  instance_create<objBullet>(boss->x, boss->y);
  fx::step(3);
  ASSERT_EQ(instance_number(object252::kIndex), 4);
  auto img = shoot("dream_boss");
  ASSERT_EQ(img.w, 800);
  // The boss's framed face over the exit at the right, both in its own purple: the canvas
  // a deep shade of it, the face a pale one.
  auto near = [](int cr, int cg, int cb) {
    return [=](int r, int g, int b) { return std::abs(r - cr) < 12 && std::abs(g - cg) < 12 && std::abs(b - cb) < 12; };
  };
  EXPECT_GT(count(img, 670, 334, 800, 434, near(0x30, 0x19, 0x40)), 4000) << "canvas";
  EXPECT_GT(count(img, 670, 334, 800, 434, near(0xd9, 0xc9, 0xe4)), 1000) << "face";
  // The spike on the floor and the cherries: pale and red pixels in the field.
  auto* s = first<objSpikeUp>();
  auto pale = [](int r, int g, int b) { return r > 180 && g > 180 && b > 180; };
  EXPECT_GT(count(img, int(s->x), 384, int(s->x) + 32, 416, pale), 50);
  int red = 0;
  with<object252>([&](object252& c) {
    red += count(img, int(c.x) - 10, int(c.y) - 12, int(c.x) + 11, int(c.y) + 12,
                 [](int r, int g, int b) { return r > 150 && g < 100 && b < 100; });
  });
  EXPECT_GT(red, 40);
}

}  // namespace
