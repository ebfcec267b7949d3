#pragma once
// Jump spikes: each jump of the Kid (user event 0, run by his jump scripts)
// slides every jump spike 32 pixels, alternately away from and back to where it
// was placed.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objJumpSpike : public objPlayerKiller {
  QLMR_OBJECT(objJumpSpike, objPlayerKiller, 94)
 public:
  double speedSign = 1;
  double dist = 32;
  double moveSpeed = 6;
  double xScalar = 0;
  double yScalar = 0;
  double count = 0;
  double dCount = 0;
  QLMR_VARS(speedSign, dist, moveSpeed, xScalar, yScalar, count, dCount)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
};

#define QLMR_JUMP_SPIKE(Cls, Index)          \
  class Cls : public objJumpSpike {          \
    QLMR_OBJECT(Cls, objJumpSpike, Index)    \
   public:                                   \
    void ev_create() override;               \
  };

QLMR_JUMP_SPIKE(objJumpSpike_UpOut, 95)
QLMR_JUMP_SPIKE(objJumpSpike_UpIn, 96)
QLMR_JUMP_SPIKE(objJumpSpike_RightOut, 97)
QLMR_JUMP_SPIKE(objJumpSpike_RightIn, 98)
QLMR_JUMP_SPIKE(objJumpSpike_LeftOut, 99)
QLMR_JUMP_SPIKE(objJumpSpike_LeftIn, 100)
QLMR_JUMP_SPIKE(objJumpSpikeDownOut, 101)
QLMR_JUMP_SPIKE(objJumpSpike_DownIn, 102)
#undef QLMR_JUMP_SPIKE

// Puts every jump spike of its room behind the tiles.
class objJumpSpikesBehindTiles : public engine::Instance {
  QLMR_OBJECT(objJumpSpikesBehindTiles, engine::Instance, 15020)
 public:
  void ev_room_start() override;
};
