#include "stages/melbovo/boss_fx.h"

#include <cmath>

#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/melbovo/setpieces.h"
#include "stageflow/objWarpStageClear.h"

using namespace engine;

// ---- Camera ---------------------------------------------------------------------------

namespace {
double settle(double v) { return std::abs(v) > 1 ? lerp(v, 0, 0.1) : 0; }
}  // namespace

void objMelbovoBossCamera::ev_step() {
  view_xview[0] = settle(view_xview[0]);
  view_yview[0] = settle(view_yview[0]);
}

// ---- Trail and roar -------------------------------------------------------------------

void objMelbovoTrail::ev_create() {
  image_speed = 0;
  image_alpha = 0.5;
}

void objMelbovoTrail::ev_step() {
  image_alpha -= 0.225;
  if (image_alpha < 0) instance_destroy();
}

void melbovoTrailOf(const Instance& src, double xscale) {
  auto* t = instance_create<objMelbovoTrail>(src.x, src.y);
  t->sprite_index = src.sprite_index;
  t->image_index = src.image_index;
  t->image_angle = src.image_angle;
  t->image_xscale = xscale;
  t->image_yscale = src.image_yscale;
  t->depth = src.depth + 5;
}

void objMelbovoDragonSoundWave::ev_create() {
  t = 0;
  r = 64;
  rad_inc = 8;
}

void objMelbovoDragonSoundWave::ev_step() {
  r += rad_inc;
  if (t > 12) image_alpha = 1 - (t - 12) / 12;
  if (t >= 24) instance_destroy();
  t += 1;
}

void objMelbovoDragonSoundWave::ev_draw() {
  draw_set_colour(c_black);
  draw_set_alpha(image_alpha);
  draw_circle(x, y, r, true);
  draw_set_colour(c_white);
  draw_set_alpha(1);
}

void objMelbovoDragonHint::ev_create() {
  image_alpha = 1.8;
  image_speed = 0;
}

void objMelbovoDragonHint::ev_step() {
  image_alpha -= 0.1;
  image_xscale += 0.35;
  image_yscale += 0.35;
  if (image_alpha <= 0) instance_destroy();
}

// ---- Fireballs ------------------------------------------------------------------------

void objMelbovoDragonBall::ev_create() {
  kill = 1;
  effectTrail = 1;
  image_speed = random_range(0.2, 0.3);
}

void objMelbovoDragonBall::ev_step() {
  image_angle = direction;
  if (effectTrail == 1) melbovoTrailOf(*this, image_xscale);
}

void objMelbovoDragonBall::ev_outside_room() { instance_destroy(); }

void objMelbovoDragonBall::col_kid(objPlayer&) {
  if (truth(kill)) scrKillPlayer();
}

void objMelbovoDragonBallBig::ev_create() {
  kill = 1;
  image_xscale = 1.5;
  image_yscale = 1.5;
  effectTrail = 1;
  image_speed = random_range(0.2, 0.3);
}

void objMelbovoDragonBallBig::ev_step() {
  image_angle = direction;
  if (y > 640) {
    instance_destroy();
    // A fountain along the whole floor, wherever the ball came down.
    for (i = 16; i < 800; i += 32) {
      auto* b = instance_create<objMelbovoDragonBall>(i, 608);
      a = b->id;
      b->direction = 90;
      b->speed = random_range(12, 15);
      b->gravity = random_range(0.35, 0.4);
    }
  }
  if (effectTrail == 1) melbovoTrailOf(*this, image_xscale);
}

void objMelbovoDragonBallBig::col_kid(objPlayer&) {
  if (truth(kill)) scrKillPlayer();
}

// ---- Acid -----------------------------------------------------------------------------

void objMelbovoAcidTop::ev_create() { image_speed = 0.2; }

void objMelbovoAcidTop::ev_step() {
  if (y < 512) {
    y = 512;
    vspeed = 0;
  }
}

void objMelbovoAcidTop::col_kid(objPlayer&) {
  if (visible) scrKillPlayer();
}

void objMelbovoAcidInside::ev_create() { image_speed = 0.2; }

void objMelbovoAcidInside::ev_step() {
  if (y < 544) {
    y = 544;
    vspeed = 0;
  }
}

void objMelbovoAcidInside::col_kid(objPlayer&) {
  if (visible) scrKillPlayer();
}

// ---- Sparks and the beaten dragon -----------------------------------------------------

void objMelbovoSparkle::ev_create() {
  image_speed = choose({0.0, 0.0, 0.1, 0.2});
  image_index = choose({0, 1, 2, 3});
  direction = random_range(170, 315);
  speed = random_range(3, 8);
  gravity = random_range(0.125, 0.2);
  image_alpha = random_range(0.5, 1);
}

void objMelbovoSparkle::ev_outside_room() { instance_destroy(); }

void objMelbovoBossDown::ev_create() {
  gravity = 0.15;
  direction = 10;
  speed = 3;
  alarm[0] = 100;
}

void objMelbovoBossDown::ev_step() { image_angle -= 1; }

void objMelbovoBossDown::ev_alarm(int n) {
  if (n != 0) return;
  instance_create<objWarpStageClear>(384, 416)->image_alpha = 0;
  instance_create<objMelbovoWarpAlpha>(0, 0);
  instance_destroy();
}

// ---- Attacks still to be built --------------------------------------------------------

// Ends at once, so the dragon's snake state waits only its own minimum.
void objMelbovoBigSnekAttack::ev_create() { alarm[0] = 1; }
void objMelbovoBigSnekAttack::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

QLMR_REGISTER(objMelbovoBossCamera, d.sprite = sprCamera; d.depth = 0;);
QLMR_REGISTER(objMelbovoTrail, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonSoundWave, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonHint, d.sprite = sprMelbovoDragonHint; d.depth = -100;);
QLMR_REGISTER(objMelbovoDragonBall, d.sprite = sprMelbovoDragonProj1; d.depth = 0;
              d.collide(&objMelbovoDragonBall::col_kid););
QLMR_REGISTER(objMelbovoDragonBallBig, d.sprite = sprMelbovoDragonProj2; d.depth = 0;
              d.collide(&objMelbovoDragonBallBig::col_kid););
QLMR_REGISTER(objMelbovoAcidTop, d.sprite = sprMelbovoDragonAcid; d.depth = -15; d.visible = false;
              d.collide(&objMelbovoAcidTop::col_kid););
QLMR_REGISTER(objMelbovoAcidInside, d.sprite = sprMelbovoDragonAcidInside; d.depth = -15; d.visible = false;
              d.collide(&objMelbovoAcidInside::col_kid););
QLMR_REGISTER(objMelbovoSparkle, d.sprite = sprMelbovoSparkle; d.depth = -30;);
QLMR_REGISTER(objMelbovoBossDown, d.sprite = sprMelbovoDragonDown; d.depth = 0;);
QLMR_REGISTER(objMelbovoBigSnekAttack, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonBalloonSpawner, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMelbovoBubbleHandler, d.sprite = sprMelbovoBubble; d.depth = 0; d.visible = false;);
QLMR_REGISTER(objMelbovoDragonEgg, d.sprite = sprMelbovoDragonEgg; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonMini, d.sprite = sprMelbovoDragonMini2; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonMini2, d.sprite = sprMelbovoDragonMini1; d.depth = 0;);
QLMR_REGISTER(objMelbovoDragonMiniDown, d.sprite = sprMelbovoDragonMiniDown; d.depth = -5;);
