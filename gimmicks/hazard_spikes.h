#pragma once
// Spikes, mini spikes, the killer block and the rotating shuriken: killers by
// membership alone, colliding through the mask of their current sprite.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

namespace hazards {
// The castle stage's rooms give spikes their own look; elsewhere the spike keeps
// its sprite.
void spike_theme(engine::Instance& self, int gray, int red, int item);
}  // namespace hazards

#define QLMR_SPIKE(Cls, Index)                  \
  class Cls : public objPlayerKiller {          \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)    \
   public:                                      \
    void ev_create() override;                  \
  };

QLMR_SPIKE(objSpikeUp, 15001)
QLMR_SPIKE(objSpikeRight, 15002)
QLMR_SPIKE(objSpikeLeft, 15003)
QLMR_SPIKE(objSpikeDown, 15004)
QLMR_SPIKE(objMiniUp, 15005)
QLMR_SPIKE(objMiniRight, 15006)
QLMR_SPIKE(objMiniLeft, 15007)
QLMR_SPIKE(objMiniDown, 15008)
#undef QLMR_SPIKE

class objKillerBlock : public objPlayerKiller {
  QLMR_OBJECT(objKillerBlock, objPlayerKiller, 244)
 public:
  void ev_create() override;
};

class objShurikenRotate : public objPlayerKiller {
  QLMR_OBJECT(objShurikenRotate, objPlayerKiller, 15015)
 public:
  double image_angle_speed = 2;
  QLMR_VARS(image_angle_speed)
  void ev_create() override;
  void ev_step() override;
};
