/*
 * Throws a star whose flight comes from the engine's own speed and gravity, while ev_step adds the
 * turning, growth, spin and trail and decides on bounces. The maker first takes the defaults from
 * ev_create and then overwrites those the caller supplied. Leaving the room removes the star
 * silently; other ways of destroying it set off sparks and a sound in ev_destroy.
 */
#include "final/boss_attacks/star_bounce.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/orbs.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"

using namespace engine;

namespace {
// Turns a size in pixels into a scale: a size equal to the hitbox sprite's height gives 1.
double starScale(double size) { return size / sprite_get_height(sprMirvoFBPStarHitbox); }
}  // namespace

void objMirvoFBPOrbBounce::ev_create() {
  size = 32;
  dir_incr = 0;
  spd_incr = 0;
  size_incr = 0;
  speed = 4;
  direction = random(360);
  gravity = 0.2;
  bounce_count = 1;
  bounce_pow = -1;
  bounce_dir = -1;
  bounce_sfx = sndMirvoFBStarBounce;
  death_sfx = sndMirvoFBStarExplosion;
  spin_spd = 3;
  is_outside = 0;
}

void objMirvoFBPOrbBounce::ev_step() {
  direction += dir_incr;
  speed += spd_incr;
  // The spin follows horizontal speed: at hspeed 2 and spin_spd 3 the angle drops by 6 degrees a
  // step.
  image_angle -= hspeed * spin_spd;
  size += size_incr;
  image_xscale = starScale(size);
  image_yscale = image_xscale;
  if (rge(image_alpha, 1) && scrInView(*this)) fbpTrailParticle(*this, 6, sprMirvoFBPOrbTrail, -0.09);
  // Only a falling star bounces, and only off what its fall alone would meet.
  if (!(vspeed > 0 && place_meeting(*this, x, y + vspeed, objBlock::kIndex) && bounce_count > 0)) return;
  // Once the count is down to 0 the test above fails for good, and the star drops through blocks.
  bounce_count -= 1;
  while (place_meeting(*this, x, y, objBlock::kIndex)) y -= 1;
  // The value -1 means no fixed power, so a fall of 6 returns as -6. With a power of 8 the star
  // leaves at -8 however fast it fell, since y grows downward.
  if (rne(bounce_pow, -1)) {
    vspeed = -bounce_pow;
  } else {
    vspeed = -vspeed;
  }
  // This comes after vspeed is set: changing direction keeps the new speed and turns only the
  // heading.
  if (rne(bounce_dir, -1)) direction = bounce_dir;
  if (rne(bounce_sfx, -1)) {
    audio_stop_sound(bounce_sfx);
    audio_sound_pitch(bounce_sfx, random_range(0.95, 1.05));
    audio_play_sound(static_cast<int>(bounce_sfx), 0, false);
  }
  if (auto* p = static_cast<objMirvoParticle*>(
          find_instance(scrMirvoMakeParticle(x, y, 10, sprite_index, 0, 0, 0, 0, 1, 0)))) {
    p->image_xscale = image_xscale;
    p->image_yscale = image_yscale;
    p->image_angle = image_angle;
    p->blend_mode = 1;
    p->add_scale = 0.1 * image_xscale;
  }
}

void objMirvoFBPOrbBounce::ev_outside_room() {
  // The flag must be set before the destroy call, because ev_destroy reads it to skip the burst.
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPOrbBounce::ev_destroy() {
  if (truth(is_outside)) return;
  scrFBPExplosionParticles(*this, sprMirvoFBPStar, 7, 1.4, -0.1 * image_xscale, 1, 1, 6, 10, 4 * image_xscale,
                           -0.4 * image_xscale, image_xscale * random_range(8, 14));
  if (rne(death_sfx, -1)) {
    audio_stop_sound(death_sfx);
    audio_play_sound(static_cast<int>(death_sfx), 0, false);
  }
}

void objMirvoFBPOrbBounce::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

double scrFBPOrbBounce(double x, double y, const FBPBounceArgs& a) {
  auto* o = instance_create<objMirvoFBPOrbBounce>(x, y);
  if (!std::isnan(a.size)) {
    // The scale is set here as well as in ev_step, so the star has its given size before its first
    // step.
    o->size = a.size;
    o->image_xscale = o->image_yscale = starScale(a.size);
  }
  if (!std::isnan(a.direction)) o->direction = a.direction;
  if (!std::isnan(a.dir_incr)) o->dir_incr = a.dir_incr;
  if (!std::isnan(a.speed)) o->speed = a.speed;
  if (!std::isnan(a.spd_incr)) o->spd_incr = a.spd_incr;
  if (!std::isnan(a.size_incr)) o->size_incr = a.size_incr;
  if (!std::isnan(a.gravity)) o->gravity = a.gravity;
  if (!std::isnan(a.bounce_count)) o->bounce_count = a.bounce_count;
  if (!std::isnan(a.bounce_pow)) o->bounce_pow = a.bounce_pow;
  if (!std::isnan(a.bounce_dir)) o->bounce_dir = a.bounce_dir;
  return o->id;
}

QLMR_REGISTER(objMirvoFBPOrbBounce, d.sprite = sprMirvoFBPStar; d.mask = sprMirvoFBPStarHitbox; d.depth = -20;);
