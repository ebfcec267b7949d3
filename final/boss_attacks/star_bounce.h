#pragma once
// A spinning star thrown under gravity that bounces off the floor a set number
// of times and then falls through it.
#include <cmath>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFBPOrbBounce : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPOrbBounce, objPlayerKiller, 50006)
 public:
  double size = 32, dir_incr = 0, spd_incr = 0, size_incr = 0, bounce_count = 1, bounce_pow = -1, bounce_dir = -1,
         bounce_sfx = -1, death_sfx = -1, spin_spd = 3, is_outside = 0;
  QLMR_VARS(size, dir_incr, spd_incr, size_incr, bounce_count, bounce_pow, bounce_dir, spin_spd, is_outside, bounce_sfx,
            death_sfx)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_draw() override;
};

// Optional arguments after x, y; NaN for one not given.
struct FBPBounceArgs {
  double size = NAN, direction = NAN, dir_incr = NAN, speed = NAN, spd_incr = NAN, size_incr = NAN, gravity = NAN,
         bounce_count = NAN, bounce_pow = NAN, bounce_dir = NAN;
};

double scrFBPOrbBounce(double x, double y, const FBPBounceArgs& a = {});
