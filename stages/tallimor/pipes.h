#pragma once
// Green pipes: the warp the Kid sinks into with down, and the trap pipe that
// shoots up when its switch is touched.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"

class objTallimorPipeWarp : public engine::Instance {
  QLMR_OBJECT(objTallimorPipeWarp, engine::Instance, 22020)
 public:
  double roomTo = -1, active = 0, a = engine::noone;
  QLMR_VARS(roomTo, active, a)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objTallimorPipe : public objBetterBlock {
  QLMR_OBJECT(objTallimorPipe, objBetterBlock, 22021)
 public:
  double triggered = 0, startrap = 0;
  QLMR_VARS(triggered, startrap)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

// Breaks the calling 32-pixel block into four quarters flying to its corners.
void scrTallimorCreateDebris(engine::Instance& self);
