#pragma once
// The boss's room-crossing beam: a harmless indicator that may turn and slide,
// then one deadly shot that thins to nothing.
#include <cmath>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFBPBeam : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPBeam, objPlayerKiller, 50003)
 public:
  double tell_dur = 30, fire_dur = 7, size = 32, angle_incr = 0, travel_dist_x = 0, travel_dist_y = 0, t = 0,
         tell_finished = 0, indicator_alpha = 0, shrinking_indicator_alpha = 0, indicator_scale = 1;
  QLMR_VARS(tell_dur, fire_dur, size, angle_incr, travel_dist_x, travel_dist_y, t, tell_finished, indicator_alpha,
            shrinking_indicator_alpha, indicator_scale)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// Optional arguments after x, y as the makers take them; NaN for one not given.
struct FBPBeamArgs {
  double size = NAN, angle = NAN, angle_incr = NAN, tell_dur = NAN, fire_dur = NAN, travel_dist_x = NAN,
         travel_dist_y = NAN;
};

double scrFBPBeam(double x, double y, const FBPBeamArgs& a = {});
// Sets on a beam the values given, as the makers do.
void scrFBPBeamApply(objMirvoFBPBeam& b, const FBPBeamArgs& a);
