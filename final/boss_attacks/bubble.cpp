/*
 * Drops a bubble under gravity, turns it at walls and splits it on landing. The step event does
 * nearly all the work: it looks one move ahead for blocks, and on a downward hit throws orbs,
 * sends a shockwave and calls scrFBPBubble for two smaller copies before destroying itself. Those
 * copies run the same step, so the chain ends when the next target scale is no longer above zero.
 */
#include "final/boss_attacks/bubble.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"

using namespace engine;

void objMirvoFBPBubble::ev_create() {
  start_scale = 0;
  target_scale = 1;
  new_start_scale_add = 0.4;
  decrease_per_split = 0.25;
  bounce_multi = 1.05;
  shockwave_dist = 150;
  gravity = 0.55;
  image_xscale = 0;
  image_yscale = 0;
  is_outside = 0;
}

void objMirvoFBPBubble::ev_step() {
  if (place_meeting(*this, x + hspeed, y, objBlock::kIndex)) hspeed = -hspeed;
  // Only a falling bubble bursts; without the vspeed check the new copies, thrown upward from the
  // ground, could burst at once.
  if (place_meeting(*this, x, y + vspeed, objBlock::kIndex) && vspeed > 0) {
    // Halves go to the even neighbour: targets 1 and 0.75 throw 3, 0.5 and 0.25 throw 2.
    int n = 2 + static_cast<int>(engine::round(target_scale));
    // Orbs shrink with the bubble but not below 16: targets 1, 0.75, 0.5 and 0.25 give 32, 24, 16
    // and 16.
    double size = clamp(32 * target_scale, 16, 32);
    for (int i = 0; i < n; i++) {
      double dir = random_range(80, 100);
      double spd = random_range(10, 13);
      find_instance(scrFBPOrb(x, y, {.size = size, .direction = dir, .dir_incr = 0, .speed = spd}))->gravity = 0.25;
    }
    scrFBPShockwave(x, y, shockwave_dist);
    double v = std::fabs(vspeed) * bounce_multi;
    // From 1 the targets run 0.75, 0.5, 0.25 and then 0, which stops the split, so one bubble
    // leads to at most 15 in all.
    double c = target_scale - decrease_per_split;
    if (c > 0) {
      scrFBPBubble(x, y, target_scale + new_start_scale_add, c, 105, v);
      scrFBPBubble(x, y, target_scale + new_start_scale_add, c, 75, v);
    }
    audio_stop_sound(sndMirvoFBBubbleHit);
    audio_play_sound(sndMirvoFBBubbleHit, 0, false);
    instance_destroy();
  }
  // start_scale is also the running scale: a copy with target 0.75 begins at 1.4 and loses 15
  // percent of the difference per step.
  start_scale = lerp(start_scale, target_scale, 0.15);
  image_xscale = image_yscale = start_scale;
  if (auto* p = static_cast<objMirvoParticle*>(
          find_instance(scrMirvoMakeParticle(x, y, 6, sprMirvoFBPOrbTrail, 0, direction, 0, 0, 1, 0)))) {
    p->image_xscale = 2 * image_xscale;
    p->image_yscale = 2 * image_yscale;
    p->image_angle = direction;
    p->blend_mode = 1;
    p->add_scale = -0.05 * image_xscale;
  }
}

void objMirvoFBPBubble::ev_outside_room() {
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPBubble::ev_destroy() {
  if (truth(is_outside)) return;
  double s = image_xscale;
  scrFBPExplosionParticles(*this, sprite_index, 7, 1.2, -0.1 * s, 1, 1, 3 + std::floor(9 * s), 10, 6 * s, -0.6 * s,
                           random_range(15, 20) * s);
  scrFBShakeCam(20, 0, 10, 0, 2);
}

void objMirvoFBPBubble::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

double scrFBPBubble(double x, double y, double start_scale, double target_scale, double dir, double spd) {
  auto* b = instance_create<objMirvoFBPBubble>(x, y);
  b->start_scale = start_scale;
  b->target_scale = target_scale;
  b->direction = dir;
  b->speed = spd;
  b->image_xscale = b->image_yscale = start_scale * 128 / sprite_get_height(sprMirvoFBPBubbleHitbox);
  return b->id;
}

QLMR_REGISTER(objMirvoFBPBubble, d.sprite = sprMirvoFBPBubble; d.mask = sprMirvoFBPBubbleHitbox; d.depth = -20;);
