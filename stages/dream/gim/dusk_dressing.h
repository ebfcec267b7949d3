#pragma once
// The dusk rooms' dressing: a warm tint laid over the whole room, a light that
// keeps to the Kid though it shows nothing, and the dusk set of spikes, drawn
// behind the wall tiles.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objCollab_DurbiForegroundHue : public engine::Instance {
  QLMR_OBJECT(objCollab_DurbiForegroundHue, engine::Instance, 25626)
 public:
  void ev_create() override;
};

class objCollab_DurbiDuskLight : public engine::Instance {
  QLMR_OBJECT(objCollab_DurbiDuskLight, engine::Instance, 25627)
 public:
  void ev_create() override;
  void ev_end_step() override { follow_kid(); }

 private:
  void follow_kid();
};

#define QLMR_DUSK_SPIKE(Cls, Index)          \
  class Cls : public objPlayerKiller {       \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_DUSK_SPIKE(objCollab_DurbiSpikeUp, 25630)
QLMR_DUSK_SPIKE(objCollab_DurbiSpikeDown, 25631)
QLMR_DUSK_SPIKE(objCollab_DurbiSpikeLeft, 25632)
QLMR_DUSK_SPIKE(objCollab_DurbiSpikeRight, 25633)
QLMR_DUSK_SPIKE(objCollab_DurbiMiniup, 25634)
QLMR_DUSK_SPIKE(objCollab_DurbiMinidown, 25635)
QLMR_DUSK_SPIKE(objCollab_DurbiMiniright, 25636)
QLMR_DUSK_SPIKE(objCollab_DurbiMinileft, 25637)
#undef QLMR_DUSK_SPIKE
