#pragma once
// Stage 3's scripted fight: an invisible controller that reads the switch
// board and sends flippers, water bands and rows of grey cherries, and the
// falling pictures the start block and save point turn into.
#include <vector>

#include "engine/engine.h"

class objJeskBossControllerThing : public engine::Instance {
  QLMR_OBJECT(objJeskBossControllerThing, engine::Instance, 33050)
 public:
  double step = 0;
  double stepx = -1;  // the final line's countdown: -1 idle, then 0 to 25
  // Per switch: 0 not yet seen set, 1 on the first step seen set, 2 afterwards.
  std::vector<double> trg = std::vector<double>(10, 0.0);
  QLMR_VARS(step, stepx, trg)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objJeskBossControllerThing)
};

// A picture of a removed thing that falls, spins and fades.
class objJeskFadefall : public engine::Instance {
  QLMR_OBJECT(objJeskFadefall, engine::Instance, 33051)
 public:
  double surface = -1, angle = 0, d_angle = 0;
  QLMR_VARS(surface, angle, d_angle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override;
  // Takes over `s`, freeing the surface it made itself.
  void adopt(double s);
};
