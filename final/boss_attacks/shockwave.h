#pragma once
// A deadly wave that settles onto the floor, slides away from an impact with an
// ease-out, stops where the floor ahead ends and collapses.
#include <cmath>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFBPShockwave : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPShockwave, objPlayerKiller, 50004)
 public:
  double travel_dist = 96, travel_dur = 10, t = 0;
  QLMR_VARS(travel_dist, travel_dur, t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// A pair from (x, y): the left-running wave first, then the right-running one.
// NaN keeps the wave's own default.
void scrFBPShockwave(double x, double y, double travel_dist = NAN, double travel_dur = NAN, double xscale = NAN);
