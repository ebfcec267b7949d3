#pragma once
// Pieces of the stage no room places yet: a watching figure, a fire spitter
// that rests in ice, its swelling flame, and a one-screen survival arena.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objTulmoCirno : public engine::Instance {
  QLMR_OBJECT(objTulmoCirno, engine::Instance, 30028)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objTulmoKarbine : public engine::Instance {
  QLMR_OBJECT(objTulmoKarbine, engine::Instance, 30029)
 public:
  double fireTime = 50, t = 0;
  QLMR_VARS(fireTime, t)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
};

class objTulmoKarbineFire : public objPlayerKiller {
  QLMR_OBJECT(objTulmoKarbineFire, objPlayerKiller, 30030)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objTulmoSurvival : public engine::Instance {
  QLMR_OBJECT(objTulmoSurvival, engine::Instance, 30031)
 public:
  double start = 0, t = 0;
  QLMR_VARS(start, t)
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};
