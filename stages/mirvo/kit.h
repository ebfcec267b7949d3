#pragma once
// The stage's own pixel physics: actors move whole pixels and keep the
// fractions, solids (the walls and every tower) stop them and may push or carry
// them. Actors round a half up; solids round it to even.
#include "engine/engine.h"

class objMirvoActor : public engine::Instance {
  QLMR_OBJECT(objMirvoActor, engine::Instance, 23040)
 public:
  double hspd = 0, vspd = 0, grav = 0, xRemainder = 0, yRemainder = 0, colCheck = 1, actionId = 1;
  QLMR_VARS(hspd, vspd, grav, xRemainder, yRemainder, colCheck, actionId)
  void ev_create() override;
  void ev_step() override;
};

// A wall of the stage (scaled sprBlockMask), and the parent of every tower.
class objMirvoBlock : public engine::Instance {
  QLMR_OBJECT(objMirvoBlock, engine::Instance, 23050)
 public:
  double xRemainder = 0, yRemainder = 0, moveX = 0, moveY = 0, hspd = 0, vspd = 0;
  QLMR_VARS(xRemainder, yRemainder, moveX, moveY, hspd, vspd)
  void ev_create() override;
  void ev_step() override;
};

// Invisible cover of the enemies' path: no tower may stand on it.
class objMirvoTowerBlocker : public engine::Instance {
  QLMR_OBJECT(objMirvoTowerBlocker, engine::Instance, 23051)
};

void scrMirvoActorMoveX(engine::Instance& self, double amount, double action, bool check);
void scrMirvoActorMoveY(engine::Instance& self, double amount, double action, bool check);
void scrMirvoMoveSolid(objMirvoBlock& self, double dx, double dy);
