#pragma once
// The black orbs that blow up on the ground: a beam straight up, a pair of
// shockwaves and small orbs thrown upward. The hover-beam orb glides to its
// place and drops on cue, the fade-beam orb flies while it fades in, and the
// ricochet orb bounces off walls, slows, stops and drops.
#include <cmath>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;
class objBlock;

class objMirvoFBPHoverBeamOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPHoverBeamOrb, objPlayerKiller, 50007)
 public:
  double target_x = 0, target_y = 0, time_until_fall = 100, fall_grav = 0.2, lerp_spd = 0.1, t = 0, falling = 0,
         explosion_sfx = -1, is_outside = 0;
  QLMR_VARS(target_x, target_y, time_until_fall, fall_grav, lerp_spd, t, falling, is_outside, explosion_sfx)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void col_objBlock(objBlock& block);
};

// No killer parent: it kills through its own touch test, once nearly opaque.
class objMirvoFBPFadeBeamOrb : public engine::Instance {
  QLMR_OBJECT(objMirvoFBPFadeBeamOrb, engine::Instance, 50008)
 public:
  double size = 32, dir_incr = 0, spd_incr = 0, size_incr = 0, fade_spd = 0.025, projectile_count = 0,
         explosion_sfx = -1, is_outside = 0;
  QLMR_VARS(size, dir_incr, spd_incr, size_incr, fade_spd, projectile_count, is_outside, explosion_sfx)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void col_objBlock(objBlock& block);
  void col_objPlayer(objPlayer& kid);
};

class objMirvoFBPRicochetOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPRicochetOrb, objPlayerKiller, 50009)
 public:
  double travel_time = 100, time_until_fall = 20, friction_after_time = 0.25, fall_grav = 0.2, t = 0,
         is_falling = 0, rico_sfx = -1, explosion_sfx = -1, is_outside = 0;
  QLMR_VARS(travel_time, time_until_fall, friction_after_time, fall_grav, t, is_falling, is_outside, rico_sfx,
            explosion_sfx)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
};

// Optional arguments after x, y; NaN for one not given.
struct FBPFadeBeamArgs {
  double size = NAN, direction = NAN, dir_incr = NAN, speed = NAN, spd_incr = NAN, size_incr = NAN, fade_spd = NAN,
         projectile_count = NAN;
};

double scrFBPFadeBeamOrb(double x, double y, const FBPFadeBeamArgs& a = {});
// A row of hover-beam orbs made at the caller's place, dealt into passes; the
// y argument is taken and not used.
void scrFBASMultiHoverOrbs(const engine::Instance& self, double x, double y, double count, double spacing,
                           double passes, double first_fall, double fall_step);
