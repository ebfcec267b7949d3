#pragma once
// The forest stage's blocks: the wooden box and the boulder the Kid pushes and
// that fall on their own, the leaf block one shot breaks, the two breakable
// floors only boulders break, and the stage's own spikes.
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objBlood;
class objBullet;

// The box is the shared push block with its own look.
class objTavloBox : public objPushBlock {
  QLMR_OBJECT(objTavloBox, objPushBlock, 27010)
 public:
  void ev_create() override;
};

class objTavloSpikeUp;
class objTavloSpikeRight;
class objTavloSpikeDown;
class objTavloMultiUseFloor;

// Half as quick to push, heavier, turns while pushed; flattens spikes and breaks
// with the multi-use floor it lands on.
class objTavloBoulder : public objPushBlock {
  QLMR_OBJECT(objTavloBoulder, objPushBlock, 27011)
 public:
  double rot = 0;
  QLMR_VARS(rot)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objTavloSpikeUp(objTavloSpikeUp& other);
  void col_objTavloSpikeRight(objTavloSpikeRight& other);
  void col_objTavloSpikeDown(objTavloSpikeDown& other);
  void col_objTavloMultiUseFloor(objTavloMultiUseFloor& other);
};

class objTavloLeafBreakBlock : public objBlock {
  QLMR_OBJECT(objTavloLeafBreakBlock, objBlock, 27012)
 public:
  void col_objBullet(objBullet& other);
};

// Not a block: the Kid, shots and boxes pass; blood sticks to it. Clears while
// the Kid is inside and fades back in 20 steps.
class objTavloMultiUseFloor : public engine::Instance {
  QLMR_OBJECT(objTavloMultiUseFloor, engine::Instance, 27013)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objBlood(objBlood& other);
};

// The wall the rolling boulder smashes; holds blood like the floor above.
class objTavloBreakeableBlock2 : public engine::Instance {
  QLMR_OBJECT(objTavloBreakeableBlock2, engine::Instance, 27014)
 public:
  void col_objBlood(objBlood& other);
};

namespace tavlo {
// A blood drop stops flush against a floor that is not a block.
void stick_blood(objBlood& drop, const engine::Instance& floor);
}  // namespace tavlo

#define QLMR_TAVLO_SPIKE(Cls, Index)       \
  class Cls : public objPlayerKiller {     \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_TAVLO_SPIKE(objTavloSpikeUp, 27020)
QLMR_TAVLO_SPIKE(objTavloSpikeRight, 27021)
QLMR_TAVLO_SPIKE(objTavloSpikeDown, 27022)
QLMR_TAVLO_SPIKE(objTavloSpikeLeft, 27023)
QLMR_TAVLO_SPIKE(objTavloMiniUp, 27024)
QLMR_TAVLO_SPIKE(objTavloMiniRight, 27025)
QLMR_TAVLO_SPIKE(objTavloMiniDown, 27026)
QLMR_TAVLO_SPIKE(objTavloMiniLeft, 27027)
#undef QLMR_TAVLO_SPIKE
