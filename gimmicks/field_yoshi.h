#pragma once
// The Yoshi mount. The Kid rides while an objYoshiControl exists ("Yoshi mode");
// the Kid's own scripts end the ride when he shoots (objYoshiDead) or is hit
// (objYoshiLost).
#include "engine/engine.h"
#include "player/objPlayer.h"

class objYoshi : public engine::Instance {
  QLMR_OBJECT(objYoshi, engine::Instance, 15190)
 public:
  double grappled = 0;
  QLMR_VARS(grappled)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
  void col_hook(engine::Instance& hook);
};

class objYoshiControl : public engine::Instance {
  QLMR_OBJECT(objYoshiControl, engine::Instance, 197)
 public:
  void ev_begin_step() override;
  void ev_end_step() override;
  void ev_destroy() override;
  QLMR_DRAWS_NOTHING(objYoshiControl)
};

class objYoshiDead : public engine::Instance {
  QLMR_OBJECT(objYoshiDead, engine::Instance, 198)
 public:
  double angle = 0;
  QLMR_VARS(angle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_outside_room() override;
};

class objYoshiLost : public engine::Instance {
  QLMR_OBJECT(objYoshiLost, engine::Instance, 199)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};
