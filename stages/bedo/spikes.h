#pragma once
// The laser city's blue spikes: deadly or faint, all flipped at once by a
// spike switch, and the stage's plain animated spikes.
#include "engine/engine.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// Opaque while deadly, faint while harmless, whatever the sprite says.
#define QLMR_BEDO_SWITCH_SPIKE(Cls, Index)    \
  class Cls : public objSwitcherSpike {       \
    QLMR_OBJECT(Cls, objSwitcherSpike, Index) \
   public:                                    \
    void ev_step() override;                  \
  };
#define QLMR_BEDO_SWITCH_SPIKE_ON(Cls, Index) \
  class Cls : public objSwitcherSpike {       \
    QLMR_OBJECT(Cls, objSwitcherSpike, Index) \
   public:                                    \
    void ev_create() override;                \
    void ev_step() override;                  \
  };
QLMR_BEDO_SWITCH_SPIKE_ON(objBedozSpikeBlueON, 27200)
QLMR_BEDO_SWITCH_SPIKE(objBedozSpikeBlueOFF, 27201)
QLMR_BEDO_SWITCH_SPIKE_ON(objBedozSpikeBlue2_ON, 27202)
QLMR_BEDO_SWITCH_SPIKE(objBedozSpikeBlue2_OFF, 27203)
#undef QLMR_BEDO_SWITCH_SPIKE
#undef QLMR_BEDO_SWITCH_SPIKE_ON

// Gone at the first touch; flips every switcher spike in the room.
class objBedozSpikeSwitch : public engine::Instance {
  QLMR_OBJECT(objBedozSpikeSwitch, engine::Instance, 27204)
 public:
  void col_objPlayer(objPlayer& other);
};

#define QLMR_BEDO_SPIKE(Cls, Index)          \
  class Cls : public objPlayerKiller {       \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_BEDO_SPIKE(objBedozSpikeBlue, 27205)
QLMR_BEDO_SPIKE(objBedozSpikeBlue2, 27206)
#undef QLMR_BEDO_SPIKE
