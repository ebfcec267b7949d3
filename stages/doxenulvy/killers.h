#pragma once
// The stage's killers: the still cherry (rooms send many along paths), the
// ring of cherries the ghost throws, and the code-less killer shapes.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objPlayerKiller.h"

class objDoxen_Cherry : public objCherry {
  QLMR_OBJECT(objDoxen_Cherry, objCherry, 40010)
 public:
  void ev_create() override;
  void ev_outside_room() override {}  // unlike a plain cherry it stays when it leaves the room
};

class objDoxen_CherryCircle : public engine::Instance {
  QLMR_OBJECT(objDoxen_CherryCircle, engine::Instance, 40011)
 public:
  double numCherries = 3, dt = 0, motion = 1, radius = 0, targetRadius = 80, t = 0, init = 0;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, dt, motion, radius, targetRadius, t, init, cherries)
  void ev_create() override;
  void ev_destroy() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_outside_room() override;

 private:
  bool farOutside() const;  // past the room's edge by more than radius + 16
};

class objDoxen_KillBlock : public objPlayerKiller {
  QLMR_OBJECT(objDoxen_KillBlock, objPlayerKiller, 40012)
};
class objDoxen_KillSlope : public objPlayerKiller {
  QLMR_OBJECT(objDoxen_KillSlope, objPlayerKiller, 40013)
};
class objDoxen_KillSlopeSmall : public objPlayerKiller {
  QLMR_OBJECT(objDoxen_KillSlopeSmall, objPlayerKiller, 40014)
};
class objDoxen_KillSlopeMedium : public objPlayerKiller {
  QLMR_OBJECT(objDoxen_KillSlopeMedium, objPlayerKiller, 40015)
};
