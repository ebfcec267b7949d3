#pragma once
// The laser city's own save point (not of the shared save family) and jump
// refresher.
#include "engine/engine.h"
#include "player/objPlayer.h"

// Saves when shot or when shoot is pressed on it; refuses for 30 steps after.
class objBedozSaveHB : public engine::Instance {
  QLMR_OBJECT(objBedozSaveHB, engine::Instance, 27240)
 public:
  double canSave = 1, grav = 1;
  QLMR_VARS(canSave, grav)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

// An air jump back on touch, then hidden for refreshTime steps.
class objBedozJumpRef : public engine::Instance {
  QLMR_OBJECT(objBedozJumpRef, engine::Instance, 27241)
 public:
  double refreshTime = 100;
  QLMR_VARS(refreshTime)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};
