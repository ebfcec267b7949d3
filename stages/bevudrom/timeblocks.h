#pragma once
// The time-block stage's four letters of block, solid in turn for 70 steps of
// every 280 (A from the tenth step of a room, then B, C, D), and the tick
// controller that sounds each letter as it turns solid. Each instance counts
// its own steps from its creation, so a room's blocks stay in phase unlinked.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

#define QLMR_BEVU_TIME_BLOCK(Cls, Index) \
  class Cls : public objBlock {          \
    QLMR_OBJECT(Cls, objBlock, Index)    \
   public:                               \
    double toggle = 0, ready = 0;        \
    QLMR_VARS(toggle, ready)             \
    void ev_create() override;           \
    void ev_step() override;             \
  };
QLMR_BEVU_TIME_BLOCK(objBevuDromATimeBlock, 27301)
QLMR_BEVU_TIME_BLOCK(objBevuDromBTimeBlock, 27302)
QLMR_BEVU_TIME_BLOCK(objBevuDromCTimeBlock, 27303)
QLMR_BEVU_TIME_BLOCK(objBevuDromDTimeBlock, 27304)
#undef QLMR_BEVU_TIME_BLOCK

// Plays A, B, C, D on the steps they turn solid; in the star stage's room only
// while one of its markers is in view.
class objBevuDromTimeBlockSounds : public engine::Instance {
  QLMR_OBJECT(objBevuDromTimeBlockSounds, engine::Instance, 27305)
 public:
  double toggle = -10;
  QLMR_VARS(toggle)
  void ev_create() override { toggle = -10; }
  void ev_step() override;
};
