#pragma once
// Cherries: the plain killer cherry, its bouncing variants, the one that lives on
// outside the room, the harmless look-alike, and the circle that turns a ring of
// cherries about itself.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objCherry : public objPlayerKiller {
  QLMR_OBJECT(objCherry, objPlayerKiller, 237)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

class objCherryBounce : public objCherry {
  QLMR_OBJECT(objCherryBounce, objCherry, 15010)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objCherryBounceRandom : public objCherryBounce {
  QLMR_OBJECT(objCherryBounceRandom, objCherryBounce, 239)
 public:
  void ev_create() override;
};

class objCherryBounceLat : public objCherryBounce {
  QLMR_OBJECT(objCherryBounceLat, objCherryBounce, 15011)
 public:
  void ev_create() override;
};

class objCherryBounceVert : public objCherryBounce {
  QLMR_OBJECT(objCherryBounceVert, objCherryBounce, 15012)
 public:
  void ev_create() override;
};

class objCherryNotDestroyOutsideRoom : public objPlayerKiller {
  QLMR_OBJECT(objCherryNotDestroyOutsideRoom, objPlayerKiller, 15013)
 public:
  void ev_create() override;
};

class objNoKillCherry : public engine::Instance {
  QLMR_OBJECT(objNoKillCherry, engine::Instance, 15014)
 public:
  void ev_create() override;
};

// Places a ring's cherries about `centre` at phase `t` by one of the four
// motions (1 steady, 2 breathing, 3 swinging, 4 wobbling; others as 1).
void cherryRingPlace(const engine::Instance& centre, const std::vector<double>& cherries, double numCherries,
                     double radius, double motion, double t);

class objCherryCircle : public engine::Instance {
  QLMR_OBJECT(objCherryCircle, engine::Instance, 15050)
 public:
  double numCherries = 3;
  double radius = 80;
  double dt = 0.005;
  double motion = 1;
  double t = 0;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, radius, dt, motion, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};
