#pragma once
// The dream rooms' own warp, the invisible killers under the spike tiles and
// the half-transparent picture of the stage secret.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "stageflow/objWarps.h"

// The room changer in the stage's look; everything else is inherited.
class objPlim_Warp : public objRoomChanger {
  QLMR_OBJECT(objPlim_Warp, objRoomChanger, 34502)
};

#define QLMR_PLIM_SPIKE(Cls, Index)          \
  class Cls : public objPlayerKiller {       \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_PLIM_SPIKE(InvPlim_SpikeUp, 34503)
QLMR_PLIM_SPIKE(InvPlim_SpikeRight, 34504)
QLMR_PLIM_SPIKE(InvPlim_SpikeLeft, 34505)
QLMR_PLIM_SPIKE(InvPlim_SpikeDown, 34506)
#undef QLMR_PLIM_SPIKE

class objTevraPlimSecretIndicator : public engine::Instance {
  QLMR_OBJECT(objTevraPlimSecretIndicator, engine::Instance, 34507)
 public:
  void ev_create() override;
};
