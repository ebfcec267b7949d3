#pragma once
// The spike trap: a half-height slab the Kid stands on; 5 steps after he is on
// it a bed of spikes shoots out of its top, stands and sinks back in 34 steps,
// and only then can the slab fire again.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objTavloSpikeTrap : public objBlock {
  QLMR_OBJECT(objTavloSpikeTrap, objBlock, 27050)
 public:
  // 0 armed, 1 waiting for the alarm, else the id of its spikes.
  double trap = 0;
  QLMR_VARS(trap)
  void ev_create() override;
  void ev_end_step() override;
  void ev_alarm(int n) override;
};

class objTavloSpikeTrap2 : public objPlayerKiller {
  QLMR_OBJECT(objTavloSpikeTrap2, objPlayerKiller, 27051)
 public:
  double creator = 0;
  QLMR_VARS(creator)
  void ev_create() override;
  void ev_animation_end() override;
};
