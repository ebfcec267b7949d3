/*
 * Flies a spinning cane to its target and turns it into an attack when its time is up. Both cane
 * types share the ev_step and ev_destroy written here; they differ in ev_create and in the virtual
 * release, which ev_step calls just before destroying the cane. attack_type picks the attack
 * within release, and the same number means different things in the two types.
 */
#include "final/boss_attacks/start_cane.h"

#include "assets/ids/final_boss1.h"
#include "final/boss_attacks/black_orbs.h"
#include "final/boss_attacks/bubble.h"
#include "final/boss_attacks/orbs.h"
#include "frame/objects.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
objMirvoParticle* particle(double id) { return static_cast<objMirvoParticle*>(find_instance(id)); }

// Throws n orbs upward within 20 degrees either side of straight up (90), at random speeds from lo
// to hi; grav then pulls them back down. An orb that cannot be found is skipped.
void fountain(double x, double y, int n, double lo, double hi, double grav) {
  for (int i = 0; i < n; i++)
    if (Instance* o = find_instance(
            scrFBPOrb(x, y, {.size = 16, .direction = random_range(70, 110), .dir_incr = 0, .speed = random_range(lo, hi)})))
      o->gravity = grav;
}
}  // namespace

void objMirvoFBPStartAttackCane2::ev_create() {
  attack_type = 0;
  spin_dur = 50;
  target_x = xstart;
  target_y = ystart;
  t = 0;
  spin_spd = -30;
  lerp_spd = 0.15;
  image_speed = 0.3;
  audio_stop_sound(sndMirvoFBCaneThrow);
  audio_play_sound(sndMirvoFBCaneThrow, 0, false);
}

// This does not call the parent's ev_create, so each field has to be set here too. irandom(2)
// includes both ends and gives 0, 1 or 2.
void objMirvoFBPStartAttackCane::ev_create() {
  attack_type = irandom(2);
  t = 0;
  spin_dur = 50;
  spin_spd = -30;
  target_x = room_width / 2;
  target_y = room_height / 2 - 64;
  lerp_spd = 0.15;
  image_speed = 0.3;
  audio_stop_sound(sndMirvoFBCaneStartAttack);
  audio_play_sound(sndMirvoFBCaneStartAttack, 0, false);
}

void objMirvoFBPStartAttackCane2::release() {
  if (req(attack_type, 0)) {
    // The ring curves one way from the left half of the room and the other way from the right
    // half.
    double d = x < room_width / 2 ? -2 : 2;
    scrFBPOrbCircle(x, y, 0, 12, {.size = 42, .dir_incr = d, .speed = 5, .spd_incr = 0.1, .size_incr = -0.2});
  } else if (req(attack_type, 1)) {
    fountain(x, y, 6, 11, 15, 0.25);
  } else if (req(attack_type, 1.5)) {
    fountain(x, y, 5, 7, 11, 0.2);
  } else if (req(attack_type, 2)) {
    scrFBPSquishOrbCircle(x, y, random(360), 10, {.size = 32, .dir_incr = 0, .speed = 12, .spd_incr = -0.4, .size_incr = 0});
  }
}

void objMirvoFBPStartAttackCane::release() {
  if (req(attack_type, 0)) {
    scrFBASMultiHoverOrbs(*this, x, y, 10, 75, 2, 50, 7);
  } else if (req(attack_type, 1)) {
    scrMakeCircle(x, y, random(360), 10, 9, objMirvoFBPRicochetOrb::kIndex);
  } else if (req(attack_type, 2)) {
    instance_create<objMirvoFBPBubble>(x, y);
  }
}

void objMirvoFBPStartAttackCane2::ev_step() {
  t += 1;
  // Each step covers 15 percent of the distance left. After 22 steps about 3 percent remains, so
  // even the short throws burst close to their target.
  x = lerp(x, target_x, lerp_spd);
  y = lerp(y, target_y, lerp_spd);
  image_angle += spin_spd;
  // This is a test for equality on a counter that rises by 1, so spin_dur must be a whole number
  // of at least 1 or the cane never bursts.
  if (req(t, spin_dur)) {
    release();
    instance_destroy();
  }
  if (auto* p = particle(scrMirvoMakeParticle(x, y, 7, sprite_index, 0, direction, 0, 0, 1, 0))) {
    p->image_xscale = image_xscale;
    p->image_yscale = image_yscale;
    p->image_angle = image_angle;
    p->blend_mode = 1;
  }
}

void objMirvoFBPStartAttackCane2::ev_destroy() {
  // Two after-images grow at different rates, so the cane seems to spread apart as it vanishes.
  for (double grow : {0.075, 0.025})
    if (auto* p = particle(scrMirvoMakeParticle(x, y, 25, sprite_index, 0.3, direction, 0, 0, 1, 0))) {
      p->image_xscale = image_xscale;
      p->image_yscale = image_yscale;
      p->blend_mode = 1;
      p->add_scale = grow;
    }
  // One explosion however many canes burst in the step.
  audio_stop_sound(sndMirvoFBCaneExplosion);
  audio_play_sound(sndMirvoFBCaneExplosion, 0, false);
}

double scrFBPStartAttackCane2(double x, double y, double target_x, double target_y, double spin_dur,
                              double attack_type) {
  auto* c = instance_create<objMirvoFBPStartAttackCane2>(x, y);
  // These replace the values from ev_create, which aims the cane at its own starting point.
  c->target_x = target_x;
  c->target_y = target_y;
  c->spin_dur = spin_dur;
  c->attack_type = attack_type;
  return c->id;
}

QLMR_REGISTER(objMirvoFBPStartAttackCane2, d.sprite = sprMirvoFBPCaneSpin; d.depth = -20;);
QLMR_REGISTER(objMirvoFBPStartAttackCane, d.sprite = sprMirvoFBPCaneSpin; d.depth = -20;);
