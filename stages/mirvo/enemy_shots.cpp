/*
 * Handles what enemies leave behind: shots in flight, puddles and a death burst. Each shot's
 * create calls the shared one first and then sets its own damage and speed; the shared end step
 * manages growth, layering and removal. Puddles work alike through splashCreate and splashStep,
 * which grow them, hold them and fade them out. Once the wave check turns true, shots and puddles
 * both shrink away, and puddles stop hurting the player.
 */
#include "stages/mirvo/enemy_shots.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shots.h"

using namespace engine;

void objMirvoEnemyProjectile::ev_create() {
  dmg = 1;
  depth_t = 0;
  image_speed = 0.3;
  // Shots start at nothing and grow by 0.1 a step in ev_end_step.
  image_xscale = image_yscale = 0;
  speed = 2.5;
}

void objMirvoEnemyProjectile::ev_end_step() {
  depth_t += 1;
  if (place_meeting(*this, x, y, objMirvoTower::kIndex)) {
    depth = -500;
    depth_t = 0;
  }
  // A shot over a tower stays in front of it, and returns to normal layering only after travelling
  // half its width clear. At 16 pixels wide and speed 2.5 the limit is 3.2, so that happens on the
  // fourth step.
  if (depth_t > (sprite_width() / 2) / speed) depth = -y;
  if (rlt(image_xscale, 1) && !scrMirvoCheckWaveClear()) {
    image_xscale += 0.1;
    image_yscale += 0.1;
  } else {
    // Reached at full size as well as on a wave clear. During a wave the scale drops a tenth and
    // grows back; after the clear it keeps falling until the shot is removed. The tiny threshold
    // absorbs rounding from repeated tenths.
    image_xscale -= 0.1;
    image_yscale -= 0.1;
    if (image_xscale <= 1e-9) instance_destroy();
  }
}

void objMirvoEnemyProjectile::ev_destroy() {
  // The impact shows only for shots that end inside the room during a wave; those removed outside
  // it or by the clear go quietly.
  if (!scrMirvoCheckWaveClear() && x > 0 && x < room_width && y > 0 && y < room_height)
    instance_create<objMirvoProjectileImpact>(x, y);
}

namespace {
// Call this after the shared create, which would otherwise put damage and speed back to 1 and 2.5.
void shotKind(objMirvoEnemyProjectile& s, double dmg, double spd) {
  s.dmg = dmg;
  s.speed = spd;
}
}  // namespace

void objMirvoSoldierTagProjectile::ev_create() {
  objMirvoEnemyProjectile::ev_create();
  shotKind(*this, 1, 1.5);
}
void objMirvoZappyTagProjectile::ev_create() {
  objMirvoEnemyProjectile::ev_create();
  shotKind(*this, 1, 1.5);
}
void objMirvoSpitterProjectile::ev_create() {
  objMirvoEnemyProjectile::ev_create();
  shotKind(*this, 3, 1.5);
}
void objMirvoCursedTrollFaceProjectile::ev_create() {
  objMirvoEnemyProjectile::ev_create();
  shotKind(*this, 5, 1);
  // A starting value; the boss overwrites it on live shots each time it fires a ring.
  curve_spd = 2;
  accel = 0.015;
}
void objMirvoCursedTrollFaceProjectile::ev_step() {
  // From speed 1, adding 0.015 a step reaches 2.5 after 100 steps, so the curved path widens as
  // the shot goes.
  speed += accel;
  direction += curve_spd;
}

// ---- Splashes ----------------------------------------------------------------------

void objMirvoStickySubstance::splashCreate(double life) {
  t = 0;
  duration = life;
  // A target of -1 mirrors the sprite, giving puddles four possible looks.
  target_xscale = choose({-1.0, 1.0});
  target_yscale = choose({-1.0, 1.0});
  lerp_spd = 0.2;
  image_xscale = image_yscale = 0;
}

void objMirvoStickySubstance::splashStep() {
  t += 1;
  if (t < duration && !scrMirvoCheckWaveClear()) {
    image_xscale = lerp(image_xscale, target_xscale, lerp_spd);
    image_yscale = lerp(image_yscale, target_yscale, lerp_spd);
  } else {
    // Shrinks and fades at half the growing rate. From full alpha, losing a tenth a step falls
    // below 0.1 on the 22nd step.
    image_xscale = lerp(image_xscale, 0, lerp_spd / 2);
    image_yscale = lerp(image_yscale, 0, lerp_spd / 2);
    image_alpha = lerp(image_alpha, 0, lerp_spd / 2);
    if (image_alpha <= 0.1) instance_destroy();
  }
}

void objMirvoSlimmySplash::ev_create() {
  splashCreate(120);
  dmg = 1;
  glow_alpha = 0;
}

void objMirvoSlimmySplash::ev_step() {
  // Looks one step ahead so the glow matches the count splashStep is about to reach; t is then put
  // back, or the puddle would age twice as fast.
  t += 1;
  glow_alpha = 0.5 * dsin(10 * t);
  t -= 1;
  splashStep();
}

void objMirvoSlimmySplash::col_objMirvoPlayer(objMirvoPlayer&) {
  double hurt = dmg;
  with<objMirvoPlayer>([hurt](objMirvoPlayer& p) {
    // Only a player with no iframes left is hurt, and the refill keeps one standing in the puddle
    // from losing hp every step.
    if (p.iframes == 0 && !scrMirvoCheckWaveClear() && !scrMirvoCheckGameOver()) {
      p.hp -= hurt;
      p.iframes = p.max_iframes;
    }
  });
}

void objMirvoSlimmySplash::ev_draw() {
  draw_self();
  // A second, additive copy brightens the puddle by glow_alpha; the blend mode is restored for
  // whatever draws next.
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, c_white, glow_alpha);
  draw_set_blend_mode(bm_normal);
}

void objMirvoSleepyTagExplosion::ev_create() {
  image_speed = 0.5;
  depth = -y;
  scrMirvoShake(2, 10, 80, 40);
  for (int k = 0; k < 5; ++k) {
    double s = random_range(0.5, 1);
    double id = scrMirvoMakeParticle(x, y, 20, sprMirvoSleepyTagStarPart, 0, random(360), random_range(2, 3), 0, 1, 1);
    if (Instance* p = find_instance(id)) {
      // The cast relies on scrMirvoMakeParticle creating objMirvoParticle instances; add_angle
      // isn't reachable through Instance.
      static_cast<objMirvoParticle*>(p)->add_angle = -10;
      p->image_xscale = p->image_yscale = s;
    }
  }
}

QLMR_REGISTER(objMirvoEnemyProjectile, d.depth = -500; d.visible = true;);
QLMR_REGISTER(objMirvoSoldierTagProjectile, d.sprite = sprMirvoSoldierTagProjectile; d.depth = 0;);
QLMR_REGISTER(objMirvoZappyTagProjectile, d.sprite = sprMirvoZappyTagProjectile; d.depth = 0;);
QLMR_REGISTER(objMirvoSpitterProjectile, d.sprite = sprMirvoSpitterProjectile; d.depth = 0;);
QLMR_REGISTER(objMirvoCursedTrollFaceProjectile, d.sprite = sprMirvoCursedTrollFaceProjectile; d.depth = 0;);
QLMR_REGISTER(objMirvoStickySubstance, d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoBlueberappleSplash, d.sprite = sprMirvoBlueberappleSplash; d.depth = 10;);
// This puddle registers a player collision; the blueberapple one above has none in its
// registration.
QLMR_REGISTER(objMirvoSlimmySplash, d.sprite = sprMirvoSlimmySplash; d.depth = 10;
              d.collide(&objMirvoSlimmySplash::col_objMirvoPlayer););
QLMR_REGISTER(objMirvoSleepyTagExplosion, d.sprite = sprMirvoSleepyTagExplosion; d.depth = 0; d.visible = true;);
