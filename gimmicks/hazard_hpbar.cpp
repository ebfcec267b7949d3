/*
 * Shows a boss's health by scaling sprites. The bar waits one step after creation so that its hit
 * points and width can be filled in, then creates a background, a border and a trail. From then on
 * it resizes itself each step and hands `bossHP` to the trail, which shrinks more slowly behind
 * it.
 */
#include "gimmicks/hazard_hpbar.h"

#include "assets/ids/hazards.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// Share of the full bar left, or 0 for an owner that never gave hit points.
double share(double hp, double max) { return max != 0 ? hp / max : 0; }
}  // namespace

void objHPbar::ev_create() {
  maxscale = 0;
  bossHP = 0;
  maxHP = bossHP;
  image_xscale = maxscale;
  alarm[0] = 1;
}

void objHPbar::ev_alarm(int n) {
  if (n != 0) return;
  Instance* bg = instance_create<objHPbg>(x, y - 1);
  a = bg->id;
  bg->image_xscale = maxscale;
  Instance* side = instance_create<objHPside>(x - 1, y - 1);
  b = side->id;
  // Two wider and one pixel further left, so the border shows on both sides.
  side->image_xscale = maxscale + 2;
  auto* trail = instance_create<objHPbar2>(x, y);
  c = trail->id;
  trail->maxHP = maxHP;
  trail->curHP = maxHP;
  trail->bossHP = maxHP;
  trail->scale = maxscale;
  trail->maxscale = maxscale;
  trail->image_xscale = maxscale;
}

void objHPbar::ev_step() {
  // The hue falls with health, from 80 when full through 40 at half to 0, which is red.
  image_blend = make_colour_hsv(80 * share(bossHP, maxHP), 255, 255);
  image_xscale = maxscale * share(bossHP, maxHP);
  if (instance_exists<objHPbar2>()) {
    if (Instance* t = find_instance(c))
      if (auto* trail = t->as<objHPbar2>()) trail->bossHP = bossHP;
  }
}

void objHPbar::ev_destroy() {
  // A part that is already gone is not found and is skipped.
  for (double part : {a, b, c})
    if (Instance* p = find_instance(part)) p->instance_destroy();
}

void objHPbar2::ev_create() {
  image_blend = make_colour_hsv(0, 255, 255);
  maxHP = 0;
  bossHP = 0;
  maxscale = 0;
  curHP = 0;
  scale = 0;
}

void objHPbar2::ev_step() {
  // Runs down a pixel a step until it is no wider than the hit points left.
  if (curHP > bossHP) scale -= 1;
  // With `maxscale` 200 and 5 of 10 hit points left, `scale` drops from 200 to 100 in 100 steps,
  // then `curHP` becomes 5 and the shrinking stops. If `bossHP` rises, `curHP` follows but the
  // trail does not widen again.
  if (share(scale, maxscale) <= share(bossHP, maxHP)) curHP = bossHP;
  image_xscale = scale;
}

void objSampleOscillator::ev_step() {
  switch (static_cast<int>(std::trunc(type))) {
    case 1:
      y = ystart + scrOscillate(32, 150, 0);
      break;
    case 2:
      image_xscale = 1 + scrOscillate(0.2, 50, 0);
      image_yscale = 1 + scrOscillate(0.2, 50, 25);
      break;
    case 3:
      image_angle = scrOscillate(20, 40, 0);
      break;
    default:
      break;
  }
}

QLMR_REGISTER(objHPbar, d.sprite = sprHPbar; d.depth = -1000001;);
QLMR_REGISTER(objHPbar2, d.sprite = sprHPbar; d.depth = -1000000;);
QLMR_REGISTER(objHPbg, d.sprite = sprHPbg; d.depth = -999999;);
QLMR_REGISTER(objHPside, d.sprite = sprHPside; d.depth = -999998;);
QLMR_REGISTER(objSampleOscillator, d.sprite = sprTripleJumpStar; d.depth = 0;);
