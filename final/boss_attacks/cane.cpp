/*
 * Carries a thrown cane through three stages kept in spin_finished and collided: spinning onto its
 * aim, flying, and stuck in a block. The counter t serves the spin and then, reset at launch, the
 * stuck time. An alarm one step after creation applies the glide-in speed, because scrFBPCane
 * fills in its fields only after the create event has run. Contact is tested at the end of the
 * step, so the stuck effects begin one step later.
 */
#include "final/boss_attacks/cane.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
objMirvoParticle* particle(double id) { return static_cast<objMirvoParticle*>(find_instance(id)); }
}  // namespace

void objMirvoFBPCane::ev_create() {
  target_player = 1;
  fade_in = 1;
  shot_spd = 10;
  spin_length = 60;
  stuck_length = 100;
  spawn_spd = 0;
  spawn_dir = 0;
  lock_in_place = 0;
  friction = 0.5;
  image_alpha = 0;
  image_speed = 0.3;
  alarm[0] = 1;
  t = 0;
  // Four to five full turns, which the easing unwinds to the target angle during the spin.
  start_angle = random_range(1440, 1800);
  target_angle = random_range(-160, -20);
  spin_finished = 0;
  collided = 0;
  line_alpha = 0;
  // Canes thrown together sound once.
  audio_stop_sound(sndMirvoFBCaneThrow);
  audio_play_sound(sndMirvoFBCaneThrow, 0, false);
}

void objMirvoFBPCane::ev_alarm(int n) {
  if (n != 0) return;
  speed = spawn_spd;
  direction = spawn_dir;
  if (truth(fade_in)) image_alpha = 0;
}

void objMirvoFBPCane::ev_step() {
  if (!truth(spin_finished)) {
    t += 1;
    // With lock_in_place set, t runs on past spin_length while s stays there, so the cane keeps
    // its aim and launches as soon as the lock is cleared.
    double s = clamp(t, 0, spin_length);
    if (truth(target_player)) {
      // With no player present the last angle stands, at first the random one between -160 and
      // -20, which points downward.
      if (auto* kid = first<objPlayer>()) target_angle = point_direction(x, y, kid->x, kid->y);
    }
    image_alpha = std::min(image_alpha + 0.05, 1.0);
    image_angle = scrMirvoEaseOutSine(s, start_angle, target_angle, spin_length);
    line_alpha = scrMirvoEaseInSine(s, 0, 0.5, spin_length);
    // Halves go to the even neighbour: spins of 23, 33 and 44 halt at 12, 16, 22.
    if (req(s, engine::round(spin_length / 2))) {
      sprite_index = sprMirvoFBPCaneHalt;
      image_speed = 0.4;
    }
    if (req(s, spin_length) && !truth(lock_in_place)) {
      spin_finished = 1;
      direction = image_angle;
      speed = shot_spd;
      // The glide's friction of 0.5 would use up a shot speed of 10 in 20 steps.
      friction = 0;
      t = 0;
      sprite_index = sprMirvoFBPCaneCharge;
      image_speed = 0.4;
      audio_stop_sound(sndMirvoFBCaneDash);
      audio_play_sound(sndMirvoFBCaneDash, 0, false);
    }
  }
  if (truth(collided)) {
    // Launch left t at 0, so this marks the first stuck step, and the effects play once.
    if (req(t, 0)) {
      sprite_index = sprMirvoFBPCaneStuck;
      image_speed = 0.4;
      audio_stop_sound(sndMirvoFBCaneStuck);
      audio_sound_pitch(sndMirvoFBCaneStuck, random_range(0.8, 1.2));
      audio_play_sound(sndMirvoFBCaneStuck, 0, false);
      // Sparks fly back out of the block from the tip.
      double d = direction + 180;
      double px = x + lengthdir_x(sprite_width() / 2, direction);
      double py = y + lengthdir_y(sprite_width() / 2, direction);
      for (int i = 0; i < 3; i++) {
        // The spread adds up from spark to spark, so the third may lie up to 30 degrees off the
        // straight way back.
        d += random_range(-10, 10);
        if (auto* p = particle(scrMirvoMakeParticle(px, py, 10, sprMirvoFBParticleSpark, 0, d, random_range(6, 12), 0,
                                                    0, 0))) {
          p->image_xscale = 3;
          p->image_yscale = 3;
          p->image_angle = d;
          p->blend_mode = 1;
          p->add_scale = -0.3;
        }
      }
    }
    t += 1;
    if (req(t, stuck_length)) {
      if (auto* p = particle(scrMirvoMakeParticle(x, y, 15, sprite_index, 0, direction, 0, 0, 1, 0))) {
        p->image_xscale = image_xscale;
        p->image_yscale = image_yscale;
        p->image_angle = image_angle;
        p->blend_mode = 1;
        p->add_scale = 0.05;
      }
      instance_destroy();
      return;
    }
  }
  if (speed > 0.1) {
    if (auto* p = particle(scrMirvoMakeParticle(x, y, 7, sprite_index, 0, direction, 0, 0, 1, 0))) {
      // Stretches the ghost with speed: the default 10 gives 2, and the clamp keeps it from 1 to
      // 3.
      p->image_xscale = truth(spin_finished) ? clamp(speed / 5, 1, 3) : image_xscale;
      p->image_yscale = image_yscale;
      p->image_angle = image_angle;
      p->blend_mode = 1;
    }
  }
  // Waiting for spin_finished lets a spinning cane overlap blocks without sticking.
  if (place_meeting(*this, x, y, objBlock::kIndex) && truth(spin_finished) && !truth(collided)) {
    collided = 1;
    speed = 0;
    while (place_meeting(*this, x, y - 2, objBlock::kIndex)) y -= 1;
  }
}

void objMirvoFBPCane::ev_outside_room() { instance_destroy(); }

void objMirvoFBPCane::ev_animation_end() {
  if (sprite_index != sprMirvoFBPCaneHalt) return;
  image_index = 0;
  image_speed = 0.3;
  sprite_index = sprMirvoFBPCaneReady;
}

void objMirvoFBPCane::ev_draw() {
  // Uses the target angle, not the cane's own, so the line shows the coming path while the cane
  // still spins.
  draw_sprite_ext(sprMirvoFBPCaneLine, 0, x, y, 6, 1, target_angle, c_white, line_alpha);
  draw_self();
}

double scrFBPCane(double x, double y, double target_player, double fade_in, const FBPCaneArgs& a) {
  auto* c = instance_create<objMirvoFBPCane>(x, y);
  c->target_player = target_player;
  c->fade_in = fade_in;
  if (!std::isnan(a.shot_spd)) c->shot_spd = a.shot_spd;
  if (!std::isnan(a.spin_length)) c->spin_length = a.spin_length;
  if (!std::isnan(a.stuck_length)) c->stuck_length = a.stuck_length;
  if (!std::isnan(a.spawn_spd)) c->spawn_spd = a.spawn_spd;
  if (!std::isnan(a.spawn_dir)) c->spawn_dir = a.spawn_dir;
  if (!std::isnan(a.lock_in_place)) c->lock_in_place = a.lock_in_place;
  return c->id;
}

QLMR_REGISTER(objMirvoFBPCane, d.sprite = sprMirvoFBPCaneSpin; d.mask = sprMirvoFBPCaneHitbox; d.depth = -20;);
