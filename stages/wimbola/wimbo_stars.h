#pragma once
// The switch-block stage's backdrop of stars drawn in from the four edges,
// and a countdown with its trigger that kills the Kid when time runs out.
// No room places the countdown; it works wherever it is put.
#include "engine/engine.h"

class Obj_CreateWimboEffect : public engine::Instance {
  QLMR_OBJECT(Obj_CreateWimboEffect, engine::Instance, 31320)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class Obj_WimboEffectStar : public engine::Instance {
  QLMR_OBJECT(Obj_WimboEffectStar, engine::Instance, 31321)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class Obj_WimboTimeLimit : public engine::Instance {
  QLMR_OBJECT(Obj_WimboTimeLimit, engine::Instance, 31322)
 public:
  double setH = 0, setMin = 0, setS = 0;
  QLMR_VARS(setH, setMin, setS)
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
};

class Obj_ChanceWimbo1 : public engine::Instance {
  QLMR_OBJECT(Obj_ChanceWimbo1, engine::Instance, 31323)
 public:
  void ev_destroy() override;
  void col_objPlayer(engine::Instance& kid);
};
