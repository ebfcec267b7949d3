#pragma once
// The diamond: each shot sends it on to the next stop of its route, easing
// there; resting on a switch it slides that switch's spikes. Spent, it goes grey.
#include <vector>

#include "engine/engine.h"

class objBrumoltDiamond : public engine::Instance {
  QLMR_OBJECT(objBrumoltDiamond, engine::Instance, 21011)
 public:
  static constexpr int kRouteLen = 100;
  double ready = 1;
  double pos = 0;
  double times = 0;
  // The route by stop: entry 0 is where it was placed.
  std::vector<double> posx = std::vector<double>(kRouteLen, 0.0);
  std::vector<double> posy = std::vector<double>(kRouteLen, 0.0);
  std::vector<double> spd = std::vector<double>(kRouteLen, 8.0);
  // Shuttles between stops 0 and 1 for ever.
  double lastone = 0;
  double i = 0;
  QLMR_VARS(ready, pos, times, posx, posy, spd, lastone, i)
  void ev_create() override;
  void ev_step() override;
  void ev_animation_end() override;
};
