#pragma once
// The muncher (a killer that carries a solid top while the Kid rides Yoshi) and
// the saw (a Kid on Yoshi bounces off its top).
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objMuncher : public objPlayerKiller {
  QLMR_OBJECT(objMuncher, objPlayerKiller, 15185)
 public:
  double sol = 0;
  double a = engine::noone;  // the carried block
  QLMR_VARS(sol, a)
  void ev_create() override;
  void ev_step() override;
};

class objSaw : public engine::Instance {
  QLMR_OBJECT(objSaw, engine::Instance, 195)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};
