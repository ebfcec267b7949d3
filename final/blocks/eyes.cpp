/*
 * Eyes and blocks are linked by a shared group number, num. Bullets lower an eye's hp in the
 * collision event, while healing, bursting and the glow are worked out in its step. A destroyed
 * eye adds one to eyes_destroyed on each block with the same num, and a block that reaches its
 * target runs its own countdown and then removes itself.
 */
#include "final/blocks/eyes.h"

#include "assets/ids/final_blocks.h"
#include "assets/ids/final_boss1.h"
#include "final/boss_attacks/orbs.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/effects.h"
#include "player/objPlayer.h"

using namespace engine;

// num is put to 0 here, so a group number has to be set after creation.
void objMirvoEye::ev_create() {
  num = 0;
  hp = max_hp = 3;
  regen = 0;
  dur_before_regen = 80;
  regen_rate = 0.1;
  glow_t = glow_alpha = 0;
  image_speed = 0.25;
}

// Each hit stops the healing and restarts the wait, so steady fire keeps the eye from recovering.
// hp isn't tested here: two bullets in one step still give a single burst, in ev_step.
void objMirvoEye::col_objBullet(objBullet& b) {
  b.instance_destroy();
  hp -= 1;
  regen = 0;
  alarm[0] = dur_before_regen;
  audio_stop_sound(sndMirvoFBShieldOrbHit);
  audio_play_sound(sndMirvoFBShieldOrbHit, 0, false);
  for (int k = 0; k < 2; ++k) {
    if (auto* p = kid::particle(x, y, 7, sprMirvoFinalBossLowHPShieldOrb, 0.3, direction, 0, 0, 1, 0)) {
      p->image_xscale = image_xscale;
      p->image_yscale = image_yscale;
      p->blend_mode = 1;
      p->add_scale = 0.1;
      p->depth = depth - 1;
    }
  }
  // Hides the eye's own sprite and leaves the one drawn beneath it in view, until healing fades it
  // back in over 20 steps.
  image_alpha = 0;
}

void objMirvoEye::ev_alarm(int n) {
  if (n == 0) regen = 1;
}

void objMirvoEye::ev_step() {
  // hp can hold fractions: an eye healed from 1 for five steps has 1.5, so one hit leaves 0.5 and
  // another is needed. A hit clears regen, so an eye brought to 0 isn't healed before the test
  // below.
  if (truth(regen)) {
    hp = min(hp + regen_rate, max_hp);
    image_alpha = min(image_alpha + 0.05, 1);
  }
  if (hp <= 0) {
    scrFBPExplosionParticles(*this, sprMirvoFinalBossLowHPShieldOrb, 25, 1.4, -0.1 * image_xscale, 1, 1, 8, 10, 1,
                             -0.08, random_range(10, 15));
    if (auto* p = kid::particle(x, y, 25, sprMirvoFinalBossLowHPShieldOrb, 0.3, direction, 0, 0, 1, 0)) {
      p->image_xscale = image_xscale * 1.5;
      p->image_yscale = image_yscale * 1.5;
      p->blend_mode = 1;
      p->add_scale = 0.125;
      p->depth = depth - 1;
    }
    FBPOrbArgs a;
    a.size = 24;
    a.dir_incr = 0;
    a.speed = 3;
    a.spd_incr = 0.15;
    a.size_incr = 0;
    scrFBPOrbCircle(x, y, 0, 8, a, depth - 1);
    audio_play_sound(sndMirvoFBShieldOrbBroken, 0, false);
    instance_destroy();
  }
  // k is 0 at full hp and nears 1 as hp runs out. A full eye adds 6 degrees a step, a glow cycle
  // of 60 steps; at hp 1 it adds 26 and the animation speed is 0.35.
  double k = 1 - hp / max_hp;
  glow_t += (k + 0.2) * 30;
  glow_alpha = dsin(glow_t);
  image_speed = 0.25 + 0.15 * k;
}

void objMirvoEye::ev_destroy() {
  double n = num;
  with<objMirvoEyeBlock>([n](objMirvoEyeBlock& b) {
    if (req(b.num, n)) b.eyes_destroyed += 1;
  });
}

void objMirvoEye::ev_draw() {
  draw_sprite_ext(sprMirvoFinalBossLowHPShieldOrb, image_index, x, y, image_xscale, image_yscale, image_angle,
                  c_white, 1);
  draw_self();
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFinalBossLowHPShieldOrb, image_index, x, y, image_xscale, image_yscale, image_angle,
                  c_white, glow_alpha);
  draw_set_blend_mode(bm_normal);
}

void objMirvoEyeBlock::ev_create() {
  num = 0;
  target = 1;
  eyes_destroyed = 0;
  t = 0;
  time_until_fade = 50;
  glow_alpha = 0;
  image_speed = 0;
}

// The block stays solid through the whole countdown. t rises by 1 and is tested for equality, so
// time_until_fade has to be a whole number of at least 2 for both the particles and the removal to
// happen. A target of 0 starts the countdown at once.
void objMirvoEyeBlock::ev_step() {
  if (eyes_destroyed < target) return;
  t += 1;
  glow_alpha = scrMirvoEaseInSine(t, 0, 1, time_until_fade);
  if (req(t, 1)) {
    audio_stop_sound(sndMirvoEyeBlockUnlocked);
    audio_play_sound(sndMirvoEyeBlockUnlocked, 0, false);
  }
  // One step ahead of the removal, so the particle copies are there when the block goes.
  if (req(t, time_until_fade - 1)) {
    for (int k = 0; k < 2; ++k) {
      double id2 = scrMirvoMakeParticleExt(x, y, k == 0 ? 30 : 20, sprite_index, 1, 0, 0, 0, 0, 0, -1, -1, 1, 0, 1,
                                           0, depth, 0);
      if (auto* p = static_cast<objMirvoParticle*>(find_instance(id2))) {
        p->image_xscale = image_xscale;
        p->image_yscale = image_yscale;
        if (k == 1) p->add_scale = 0.03 * image_xscale;
      }
    }
  }
  if (req(t, time_until_fade)) instance_destroy();
}

void objMirvoEyeBlock::ev_draw() {
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, c_white, image_alpha);
  draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, 0, c_white, glow_alpha);
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, 0, c_white, glow_alpha);
  draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objMirvoEye, d.sprite = sprMirvoFinalBossShieldOrb; d.depth = -201;
              d.collide(&objMirvoEye::col_objBullet););
QLMR_REGISTER(objMirvoEyeBlock, d.sprite = sprMirvoEyeBlock; d.solid = true; d.visible = true; d.depth = -201;);
