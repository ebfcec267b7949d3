#pragma once
// The laser city's round killers: the still blob, blobs and energy orbs that
// fly straight and bounce between solids, and the ring of blobs that turns
// about its centre. Other stages place the orbs too: their settings are only
// the engine's `speed` and `direction`.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/objPlayerKiller.h"

class objBedozNotCherry : public objPlayerKiller {
  QLMR_OBJECT(objBedozNotCherry, objPlayerKiller, 27220)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

// Up at 2 px a step.
class objBedozNotCherryBounceVert : public objCherryBounce {
  QLMR_OBJECT(objBedozNotCherryBounceVert, objCherryBounce, 27221)
 public:
  void ev_create() override;
};

// Right at 2 px a step.
class objBedozNotCherryBounceHor : public objCherryBounce {
  QLMR_OBJECT(objBedozNotCherryBounceHor, objCherryBounce, 27222)
 public:
  void ev_create() override;
};

class objBedozOrb : public objPlayerKiller {
  QLMR_OBJECT(objBedozOrb, objPlayerKiller, 27223)
 public:
  void ev_create() override;
};

class objBedozOrbBounceVert : public objBedozNotCherryBounceVert {
  QLMR_OBJECT(objBedozOrbBounceVert, objBedozNotCherryBounceVert, 27224)
 public:
  void ev_create() override;
};

class objBedozOrbBounceHor : public objBedozNotCherryBounceHor {
  QLMR_OBJECT(objBedozOrbBounceHor, objBedozNotCherryBounceHor, 27225)
 public:
  void ev_create() override;
};

// Invisible and harmless itself; its blobs (shared cherries that live on
// outside the room) kill.
class objBedozNotCherryCircle : public engine::Instance {
  QLMR_OBJECT(objBedozNotCherryCircle, engine::Instance, 27226)
 public:
  double numCherries = 2;
  double radius = 80;
  double motion = 1;  // 1 turn, 2 pulsing radius, 3 swing, 4 wobble
  double dt = 0.005;  // of a turn per step
  double t = 0;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, radius, motion, dt, t, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};
