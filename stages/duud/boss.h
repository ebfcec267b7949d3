#pragma once
// The dream world's boss: a still picture over the boss room's exit that
// raises a floor spike every other 100 steps and answers every bullet with
// four falling cherries. Twenty hits destroy it.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class object248 : public objPlayerKiller {
  QLMR_OBJECT(object248, objPlayerKiller, 34100)
 public:
  double hp = 20;
  QLMR_VARS(hp)
  void ev_create() override;
  void ev_destroy() override;
  void ev_alarm(int n) override;
  void ev_room_end() override;
  void col_objBullet(objBullet& other);
};

// A cherry that falls straight down at its own speed, through everything.
class object252 : public objPlayerKiller {
  QLMR_OBJECT(object252, objPlayerKiller, 34101)
 public:
  void ev_create() override;
};
