#pragma once
// The rainbow boss's shot, a small killer in seven colours. Its type picks a
// behaviour: -1 plain, 1 rising from below, 2 a large burst shot that runs
// between the side edges firing aimed salvos, 3 a wall shot whose odd one
// turns back. A shot may leave view 0 only after its first 50 steps, so shots
// made outside the room have time to fly in.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objBunto_RainbowShot : public objPlayerKiller {
  QLMR_OBJECT(objBunto_RainbowShot, objPlayerKiller, 31200)
 public:
  double type = -1, OutsideDestroy = 0, StoredSpeed = 0, BurstTimer = 0, ShotsFired = 0, TargetX = 0,
         TargetY = 0, Reversed = 0;
  QLMR_VARS(type, OutsideDestroy, StoredSpeed, BurstTimer, ShotsFired, TargetX, TargetY, Reversed)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_end_step() override;
};

// A shot of the boss: created at (x, y) with its type, frame, speed and direction.
objBunto_RainbowShot* buntoShot(double x, double y, double type, double frame, double speed, double direction);
