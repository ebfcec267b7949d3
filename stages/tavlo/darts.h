#pragma once
// Dart traps: blocks that count steps and shoot a dart left, right or down
// whenever the count reaches the period; the darts fly straight at 5 px a step.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objTavloDartTrap : public objBlock {
 public:
  double timer = 0, maxtimer = 50;
  void ev_create() override;
  void ev_step() override;
  // Which dart the trap fires and where, relative to the trap.
  virtual void fire() = 0;
};

#define QLMR_TAVLO_DART(Trap, TrapIndex, Dart, DartIndex) \
  class Dart : public objPlayerKiller {                   \
    QLMR_OBJECT(Dart, objPlayerKiller, DartIndex)         \
   public:                                                \
    void ev_create() override;                            \
    void ev_step() override;                              \
    void ev_outside_room() override { instance_destroy(); } \
  };                                                      \
  class Trap : public objTavloDartTrap {                  \
    QLMR_OBJECT(Trap, objBlock, TrapIndex)                \
   public:                                                \
    QLMR_VARS(timer, maxtimer)                            \
    void fire() override;                                 \
  };
QLMR_TAVLO_DART(objTavloDartTrapL, 27040, objTavloDartL, 27043)
QLMR_TAVLO_DART(objTavloDartTrapR, 27041, objTavloDartR, 27044)
QLMR_TAVLO_DART(objTavloDartTrapD, 27042, objTavloDartD, 27045)
#undef QLMR_TAVLO_DART
