/*
 * Steers orbs that are instances of their own by keeping their ids and writing their positions
 * each step; an orb that has gone fails the lookup and is skipped. Both carriers make their orbs
 * in alarm 0, a step after creation, which leaves their maker time to set sizes and speeds, and a
 * flag holds back the step event until then. The helix takes its pair with it when it leaves the
 * room, while the ring closes to a point, bursts and removes itself.
 */
#include "final/boss_phase1/rings.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/orbs.h"
#include "frame/scripts.h"

using namespace engine;

void objMirvoFBHelixOrbs::ev_create() {
  spd = 1;
  orb_size = 32;
  acceleration = 0.07;
  seperation = 64;
  wiggle_spd = 3.7;
  t = 0;
  orbs_spawned = 0;
  alarm[0] = 1;
}

void objMirvoFBHelixOrbs::ev_alarm(int n) {
  if (n != 0) return;
  scrFBPExplosionParticles(*this, sprMirvoFBPOrb, 7, 1.4, -0.1 * image_xscale, 1, 1, 6, 10, 4 * image_xscale,
                           -0.4 * image_xscale, random_range(8, 14) * image_xscale);
  audio_play_sound(sndMirvoFBBlackOrbExplosion, 0, false);
  audio_play_sound(sndMirvoFBBlackOrbExplosion, 0, false);
  // Speed 0, because the carrier's step places them.
  for (double& o : orb) o = scrFBPOrb(x, y, {.size = orb_size, .direction = 0, .dir_incr = 0, .speed = 0});
  hspeed = spd;
  orbs_spawned = 1;
}

void objMirvoFBHelixOrbs::ev_step() {
  if (!truth(orbs_spawned)) return;
  // From 1, the speed is about 8 after 100 steps.
  hspeed += acceleration;
  t += wiggle_spd;
  for (int i = 0; i < 2; i++)
    if (Instance* o = find_instance(orb[i])) {
      // Half a turn apart: at t = 90 the second orb is 64 below the carrier and the first 64
      // above. A full swing takes about 97 steps.
      double a = i == 0 ? t + 180 : t;
      double ox = o->x, oy = o->y;
      o->x = x;
      o->y = y + dsin(a) * seperation;
      // Points along the path really travelled, which the orb's own motion can't supply at speed
      // 0.
      o->direction = point_direction(ox, oy, o->x, o->y);
    }
}

void objMirvoFBHelixOrbs::ev_outside_room() {
  // A carrier that starts beyond the edge survives until its orbs exist.
  if (truth(orbs_spawned)) instance_destroy();
}

void objMirvoFBHelixOrbs::ev_destroy() {
  for (double id : orb)
    if (auto* o = static_cast<objMirvoFBPOrb*>(find_instance(id))) {
      // Set before the destroy so that the orb goes quietly, as in the closing ring.
      o->is_outside = 1;
      o->instance_destroy();
    }
}

void objMirvoFBOrbShrinkingCircle::ev_create() {
  orb_amnt = 6;
  orb_size = 32;
  start_rad = 96;
  rad = start_rad;
  time_before_shrink = 50;
  shrink_length = 80;
  initial_spd = -10;
  target_spd = 0;
  spd = initial_spd;
  spd_change_dur = time_before_shrink / 2;
  t = 0;
  magic_circle_angle = 0;
  magic_circle_alpha = 0;
  dir = random(360);
  orbs_set = 0;
  projectile_count = 0;
  alarm[0] = 1;
}

void objMirvoFBOrbShrinkingCircle::ev_alarm(int n) {
  if (n != 0) return;
  int count = static_cast<int>(orb_amnt);
  orb.assign(count, -4);
  for (int i = 0; i < count; i++) {
    double a = dir + i * 360 / orb_amnt;
    orb[i] = scrFBPFadeOrb(x + lengthdir_x(start_rad, a), y + lengthdir_y(start_rad, a), {.size = orb_size});
    if (auto* o = static_cast<objMirvoFBPFadeOrb*>(find_instance(orb[i]))) {
      // The ring may reach past the room's edge and must keep every orb.
      o->destroy_when_outside = 0;
      o->depth = depth;
    }
  }
  rad = start_rad;
  // Worked out again, since the maker may have changed time_before_shrink after the create event:
  // 50 gives 25 steps.
  spd_change_dur = time_before_shrink / 2;
  orbs_set = 1;
  audio_stop_sound(sndMirvoFBShrinkingCircleSpawn);
  audio_play_sound(sndMirvoFBShrinkingCircleSpawn, 0, false);
}

void objMirvoFBOrbShrinkingCircle::ev_step() {
  if (!truth(orbs_set)) return;
  for (size_t i = 0; i < orb.size(); i++)
    if (Instance* o = find_instance(orb[i])) {
      // The angle comes from the orb's index, so a lost orb leaves a gap and the others keep their
      // places.
      double a = dir + i * 360 / orb_amnt;
      o->x = x + lengthdir_x(rad, a);
      o->y = y + lengthdir_y(rad, a);
    }
  dir += spd;
  t += 1;
  double k = clamp(t, 0, spd_change_dur);
  // With the defaults the spin eases from -10 to 0 by step 25, the ring rests until step 50, then
  // closes over 80 steps.
  spd = scrMirvoEaseOutSine(k, initial_spd, target_spd, spd_change_dur);
  magic_circle_alpha = scrMirvoEaseOutSine(k, 0, 0.6, spd_change_dur);
  if (t >= time_before_shrink) {
    double s = clamp(t - time_before_shrink, 0, shrink_length);
    rad = scrMirvoEaseInSine(s, start_rad, 0, shrink_length);
    // The clamp makes s land exactly on shrink_length, so this test is sure to be met.
    if (req(s, shrink_length)) {
      // One explosion for the whole ring: the other orbs go quietly.
      for (size_t i = 0; i < orb.size(); i++)
        if (auto* o = static_cast<objMirvoFBPFadeOrb*>(find_instance(orb[i]))) {
          if (i != 0) o->is_outside = 1;
          o->instance_destroy();
        }
      // The default count of 0 throws nothing. Angles from 60 to 120 point upwards, and gravity
      // then bends the shots back down.
      for (int i = 0; i < projectile_count; i++)
        if (Instance* o = find_instance(
                scrFBPOrb(x, y, {.size = 16, .direction = random_range(60, 120), .dir_incr = 0,
                                 .speed = random_range(8, 13)})))
          o->gravity = 0.2;
      instance_destroy();
    }
  }
}

void objMirvoFBOrbShrinkingCircle::ev_draw() {
  magic_circle_angle += sign(initial_spd) * 2;
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFBParticleMagicCircle, 0, x, y, rad / 200, rad / 200, magic_circle_angle, -1,
                  magic_circle_alpha);
  draw_set_blend_mode(bm_normal);
}

double scrFBPOrbShrinkingCircle(double x, double y, double orb_amnt, double orb_size, double start_rad,
                                double time_before_shrink, double shrink_length, double initial_spd,
                                double target_spd) {
  // The create event has already run with its defaults; these values still count because alarm 0
  // builds the ring later and copies start_rad into rad.
  auto* c = instance_create<objMirvoFBOrbShrinkingCircle>(x, y);
  c->orb_amnt = orb_amnt;
  c->orb_size = orb_size;
  c->start_rad = start_rad;
  c->time_before_shrink = time_before_shrink;
  c->shrink_length = shrink_length;
  c->initial_spd = initial_spd;
  c->target_spd = target_spd;
  return c->id;
}

QLMR_REGISTER(objMirvoFBHelixOrbs, d.depth = 0;);
QLMR_REGISTER(objMirvoFBOrbShrinkingCircle, d.depth = 0;);
