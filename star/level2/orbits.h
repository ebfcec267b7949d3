#pragma once
// The second star stage's orbits: a ring of cherries (killing and faint
// harmless ones) or of mountable Yoshis moved round the orbit's position on
// one of five shapes. A member that is gone is skipped.
#include <vector>

#include "engine/engine.h"

struct StarOrbit {
  double numCherries = 10, dt = 0.005, motion = 1, radius = 80, t = 0;
  std::vector<double> cherries;
  // Puts member `m` at its place for index i; the figure eight takes `eight`.
  void place(engine::Instance& self, engine::Instance& m, int i, bool eight) const;
};

class objStarInfinity : public engine::Instance, public StarOrbit {
  QLMR_OBJECT(objStarInfinity, engine::Instance, 45013)
 public:
  QLMR_VARS(numCherries, dt, motion, radius, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

class objYoshiCircle : public engine::Instance, public StarOrbit {
  QLMR_OBJECT(objYoshiCircle, engine::Instance, 45014)
 public:
  QLMR_VARS(numCherries, dt, motion, radius, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};
