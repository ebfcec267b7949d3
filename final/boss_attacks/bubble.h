#pragma once
// A big bubble that falls, turns at walls and bursts on landing into a
// fountain of orbs, a pair of shockwaves and, while big enough, two smaller
// bubbles that do the same.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFBPBubble : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPBubble, objPlayerKiller, 50011)
 public:
  double start_scale = 0, target_scale = 1, new_start_scale_add = 0.4, decrease_per_split = 0.25,
         bounce_multi = 1.05, shockwave_dist = 150, is_outside = 0;
  QLMR_VARS(start_scale, target_scale, new_start_scale_add, decrease_per_split, bounce_multi, shockwave_dist,
            is_outside)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_draw() override;
};

double scrFBPBubble(double x, double y, double start_scale, double target_scale, double dir, double spd);
