/*
 * Moves three kinds of black orb and sets off their bursts on the ground. An orb that lands spawns
 * a beam, shockwaves and small orbs and then destroys itself, and its destroy event adds the
 * flash, sparks and shake. Leaving the room takes the same destroy path, but raises is_outside
 * beforehand so that the event stays quiet. The hover and fade orbs land through block collision
 * handlers, whereas the ricochet orb looks for blocks itself in its step.
 */
#include "final/boss_attacks/black_orbs.h"

#include "assets/ids/final_boss1.h"
#include "assets/ids/final_boss2.h"
#include "final/boss_attacks/actions.h"
#include "final/boss_attacks/beam.h"
#include "final/boss_attacks/orbs.h"
#include "final/boss_attacks/shockwave.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {

double scaleFor(double px) { return px / sprite_get_height(sprMirvoFBPOrbHitbox); }

void trail(const Instance& o, double life, double add_share, bool copy_alpha) {
  fbpTrailParticle(o, life, sprMirvoFBPOrbTrail, add_share, copy_alpha);
}

// Beam up, shockwaves both ways, small orbs thrown up; one sound restarted.
void groundBurst(const Instance& o, int orbs, double spd_lo, double spd_hi, double orb_grav, double sfx) {
  // A tell_dur of 1 makes the beam fire on its first step, as its counter reaches 1 at once, so
  // this burst gives no telegraph.
  scrFBPBeam(o.x, o.y, {.size = 32, .angle = 90, .angle_incr = 0, .tell_dur = 1});
  scrFBPShockwave(o.x, o.y);
  for (int i = 0; i < orbs; i++) {
    double dir = random_range(80, 100);
    double spd = random_range(spd_lo, spd_hi);
    // The maker returns an id, not a pointer, and its arguments have no gravity, so the instance
    // is looked up again to set it.
    auto* s = find_instance(scrFBPOrb(o.x, o.y, {.size = 16, .direction = dir, .dir_incr = 0, .speed = spd}));
    s->gravity = orb_grav;
  }
  audio_stop_sound(sfx);
  audio_play_sound(static_cast<int>(sfx), 0, false);
}

// The shared destroy: a flash, sparks and a hard shake, but no sound.
void blackBurst(const Instance& o) {
  scrFBPExplosionParticles(o, o.sprite_index, 7, 1.4, o.image_xscale * -0.1, 1, 1, 6, 10, o.image_xscale * 4,
                           o.image_xscale * -0.4, o.image_xscale * random_range(8, 14));
  scrFBShakeCam(15, 5, 5, 2, 4);
}

}  // namespace

void objMirvoFBPHoverBeamOrb::ev_create() {
  target_x = xstart;
  target_y = ystart;
  time_until_fall = 100;
  fall_grav = 0.2;
  lerp_spd = 0.1;
  t = 0;
  falling = 0;
  explosion_sfx = sndMirvoFBBlackOrbExplosion;
  is_outside = 0;
  image_xscale = scaleFor(40);
  image_yscale = image_xscale;
}

void objMirvoFBPHoverBeamOrb::ev_step() {
  t += 1;
  if (!truth(falling)) {
    // Covers a fixed share of the remaining way, so it slows as it nears: at 0.1, a gap of 100 px
    // becomes 90, then 81. The glide must stop once falling is set, or it would pull y back up
    // against gravity.
    x = lerp(x, target_x, lerp_spd);
    y = lerp(y, target_y, lerp_spd);
  }
  // Equality makes this happen once; time_until_fall has to be a whole number of at least 1,
  // because t has already been raised to 1 on the first step.
  if (req(t, time_until_fall)) {
    gravity = fall_grav;
    falling = 1;
  }
  if (rge(image_alpha, 1) && scrInView(*this)) trail(*this, 6, -0.09, false);
}

void objMirvoFBPHoverBeamOrb::col_objBlock(objBlock&) {
  groundBurst(*this, 4, 8, 13, 0.2, explosion_sfx);
  instance_destroy();
}

void objMirvoFBPHoverBeamOrb::ev_outside_room() {
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPHoverBeamOrb::ev_destroy() {
  if (!truth(is_outside)) blackBurst(*this);
}

void objMirvoFBPFadeBeamOrb::ev_create() {
  size = 32;
  dir_incr = 0;
  spd_incr = 0;
  size_incr = 0;
  fade_spd = 0.025;
  projectile_count = 0;
  explosion_sfx = sndMirvoFBBlackOrbExplosion;
  is_outside = 0;
  image_xscale = scaleFor(40);
  image_yscale = image_xscale;
  image_alpha = 0;
}

void objMirvoFBPFadeBeamOrb::ev_step() {
  direction += dir_incr;
  speed += spd_incr;
  size += size_incr;
  image_xscale = scaleFor(size);
  image_yscale = image_xscale;
  image_alpha = std::min(image_alpha + fade_spd, 1.0);
  if (rge(image_alpha, 1) && scrInView(*this)) trail(*this, 6, -0.09, true);
}

// Faint or not, it blows up on the ground.
void objMirvoFBPFadeBeamOrb::col_objBlock(objBlock&) {
  // Fractions are dropped and negatives count as none: 3.7 throws three orbs and -1 throws no
  // orbs, though the beam and shockwaves still come.
  groundBurst(*this, static_cast<int>(std::max(0.0, std::floor(projectile_count))), 8, 13, 0.2, explosion_sfx);
  instance_destroy();
}

void objMirvoFBPFadeBeamOrb::col_objPlayer(objPlayer&) {
  // At the default fade_spd of 0.025 the orb can be touched without harm for about 36 steps.
  if (rgt(image_alpha, 0.9)) scrKillPlayer();
}

void objMirvoFBPFadeBeamOrb::ev_outside_room() {
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPFadeBeamOrb::ev_destroy() {
  if (!truth(is_outside)) blackBurst(*this);
}

void objMirvoFBPRicochetOrb::ev_create() {
  travel_time = 100;
  // Drawn as a whole number because the fall starts on an exact match with the whole-step counter
  // t.
  time_until_fall = irandom_range(20, 70);
  friction_after_time = 0.25;
  fall_grav = 0.2;
  t = 0;
  is_falling = 0;
  rico_sfx = sndMirvoFBRicochet;
  explosion_sfx = sndMirvoFBBlackOrbExplosion;
  is_outside = 0;
  image_xscale = scaleFor(40);
  image_yscale = image_xscale;
}

void objMirvoFBPRicochetOrb::ev_step() {
  t += 1;
  // One step of motion ahead; only the velocity turns, the orb stops short.
  if (place_meeting(*this, x + hspeed, y, objBlock::kIndex)) {
    hspeed = -hspeed;
    audio_play_sound(static_cast<int>(rico_sfx), 0, false);
  }
  if (place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
    vspeed = -vspeed;
    // Before the fall a floor or ceiling is just another bounce; once is_falling is set, the same
    // test is the landing.
    if (truth(is_falling)) {
      // Sinks until it touches; stopped at the room's bottom like the
      // shockwave's search, in case the block lay above it.
      while (!place_meeting(*this, x, y, objBlock::kIndex) && y < room_height) y += 1;
      for (int i = 0; i < 3; i++) {
        double dir = random_range(80, 100);
        double spd = random_range(11, 13);
        auto* s = find_instance(scrFBPOrb(x, y, {.size = 16, .direction = dir, .dir_incr = 0, .speed = spd}));
        s->gravity = 0.25;
      }
      scrFBPBeam(x, y, {.size = 32, .angle = 90, .angle_incr = 0, .tell_dur = 1});
      scrFBPShockwave(x, y);
      audio_stop_sound(explosion_sfx);
      audio_play_sound(static_cast<int>(explosion_sfx), 0, false);
      instance_destroy();
    } else {
      audio_stop_sound(rico_sfx);
      audio_sound_pitch(rico_sfx, random_range(0.9, 1.1));
      audio_play_sound(static_cast<int>(rico_sfx), 0, false);
    }
  }
  if (req(t, travel_time)) friction = friction_after_time;
  if (req(t, travel_time + time_until_fall)) {
    gravity = fall_grav;
    // Clears what is left of the flight so the orb drops straight from rest, and removes friction
    // so that it does not hold back the fall.
    speed = 0;
    friction = 0;
    is_falling = 1;
  }
  fbpTrailParticle(*this, 8, sprMirvoFBPOrbTrail, -0.07);
}

void objMirvoFBPRicochetOrb::ev_outside_room() {
  is_outside = 1;
  instance_destroy();
}

void objMirvoFBPRicochetOrb::ev_destroy() {
  if (!truth(is_outside)) blackBurst(*this);
}

double scrFBPFadeBeamOrb(double x, double y, const FBPFadeBeamArgs& a) {
  auto* o = instance_create<objMirvoFBPFadeBeamOrb>(x, y);
  if (!std::isnan(a.size)) {
    o->size = a.size;
    o->image_xscale = o->image_yscale = scaleFor(a.size);
  }
  if (!std::isnan(a.direction)) o->direction = a.direction;
  if (!std::isnan(a.dir_incr)) o->dir_incr = a.dir_incr;
  if (!std::isnan(a.speed)) o->speed = a.speed;
  if (!std::isnan(a.spd_incr)) o->spd_incr = a.spd_incr;
  if (!std::isnan(a.size_incr)) o->size_incr = a.size_incr;
  if (!std::isnan(a.fade_spd)) o->fade_spd = a.fade_spd;
  if (!std::isnan(a.projectile_count)) o->projectile_count = a.projectile_count;
  return o->id;
}

void scrFBASMultiHoverOrbs(const Instance& self, double x, double, double count, double spacing, double passes,
                           double first_fall, double fall_step) {
  // Centres the row on x. With x 400, count 6, spacing 100 and 2 passes, the row starts at 150;
  // the first pass takes 150, 350 and 550, the second fills the gaps at 250, 450 and 650. A count
  // of 7 would still make only 6 orbs, as the share per pass is rounded down.
  double row_start = x - (count - 1) * spacing / 2;
  double fall = first_fall;
  double per_pass = std::floor(count / passes);
  for (int g = 0; g < passes; g++) {
    for (int k = 0; k < per_pass; k++) {
      auto* o = instance_create<objMirvoFBPHoverBeamOrb>(self.x, self.y);
      o->target_x = row_start + g * spacing + k * spacing * passes;
      // Counts on across passes, so the whole first pass drops before the second when fall_step is
      // positive.
      o->time_until_fall = fall;
      fall += fall_step;
    }
  }
}

QLMR_REGISTER(objMirvoFBPHoverBeamOrb, d.sprite = sprMirvoFBPBlackOrb; d.mask = sprMirvoFBPOrbHitbox;
              d.depth = -20; d.collide(&objMirvoFBPHoverBeamOrb::col_objBlock););
QLMR_REGISTER(objMirvoFBPFadeBeamOrb, d.sprite = sprMirvoFBPBlackOrb; d.mask = sprMirvoFBPOrbHitbox;
              d.depth = -20; d.collide(&objMirvoFBPFadeBeamOrb::col_objBlock);
              d.collide(&objMirvoFBPFadeBeamOrb::col_objPlayer););
QLMR_REGISTER(objMirvoFBPRicochetOrb, d.sprite = sprMirvoFBPBlackOrb; d.mask = sprMirvoFBPOrbHitbox;
              d.depth = -20;);
