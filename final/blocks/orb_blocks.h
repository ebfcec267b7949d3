#pragma once
// Orb blocks: solid blocks that move deadly plasma orbs around themselves (a
// ring, a ring that swings through its centre, a spoke). Every block of a
// room takes its phase from one shared clock, so alike blocks stay in step
// however long one of them was switched off by the camera.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoOrbBlock : public objBlock {
  QLMR_OBJECT(objMirvoOrbBlock, objBlock, 48030)
 public:
  double orb_num = 3, orb_size = 24, dt = 0.005, radius = 80, offset = 0, t = 0;
  std::vector<double> orb;
  QLMR_VARS(orb_num, orb_size, dt, radius, offset, t, orb)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  // Distance and direction of orb i at phase t, by kind.
  virtual void place(int i, double& dist, double& dir) const {
    dist = 0;
    dir = 0;
  }
};

class objMirvoOrbBlockCircle : public objMirvoOrbBlock {
  QLMR_OBJECT(objMirvoOrbBlockCircle, objMirvoOrbBlock, 48031)
 public:
  void place(int i, double& dist, double& dir) const override;
};
class objMirvoOrbBlockExpandingCircle : public objMirvoOrbBlock {
  QLMR_OBJECT(objMirvoOrbBlockExpandingCircle, objMirvoOrbBlock, 48032)
 public:
  void place(int i, double& dist, double& dir) const override;
};
class objMirvoOrbBlockLine : public objMirvoOrbBlock {
  QLMR_OBJECT(objMirvoOrbBlockLine, objMirvoOrbBlock, 48033)
 public:
  void place(int i, double& dist, double& dir) const override;
};

class objMirvoOrbBlockTimer : public engine::Instance {
  QLMR_OBJECT(objMirvoOrbBlockTimer, engine::Instance, 48034)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objMirvoPlasmaOrb : public objPlayerKiller {
  QLMR_OBJECT(objMirvoPlasmaOrb, objPlayerKiller, 48035)
  QLMR_DRAW_ONLY_PICTURES(objMirvoPlasmaOrb);
 public:
  double size = 24;
  QLMR_VARS(size)
  void ev_create() override { size = 24; }
  void ev_step() override;
  void ev_draw() override;
};
