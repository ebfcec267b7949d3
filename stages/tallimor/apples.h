#pragma once
// Apples: the gauntlet that shuts the Kid in and throws volleys at him, the apple
// that swells without end, and the column he seems to run through for ever.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

class objTallimorAppleGauntlet : public engine::Instance {
  QLMR_OBJECT(objTallimorAppleGauntlet, engine::Instance, 22110)
 public:
  double active = 0, t = 0;
  QLMR_VARS(active, t)
  void ev_create() override;
  void ev_step() override;

 private:
  void run();
};

class objTallimorApple : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorApple, objTallimorDoNotDeactivate, 22111)
 public:
  double killer = 1;
  QLMR_VARS(killer)
  void ev_create() override;
  void ev_end_step() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorGrowApple : public objPlayerKiller {
  QLMR_OBJECT(objTallimorGrowApple, objPlayerKiller, 22112)
 public:
  double triggered = 0;
  QLMR_VARS(triggered)
  void ev_create() override;
  void ev_step() override;
};

class objTallimorInfiniteRun : public engine::Instance {
  QLMR_OBJECT(objTallimorInfiniteRun, engine::Instance, 22113)
 public:
  void col_objPlayer(objPlayer& kid);
};
