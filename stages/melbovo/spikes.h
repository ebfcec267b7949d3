#pragma once
// The stage's plain spikes: killers with no events of their own. Which of them
// also pop a balloon is the balloon's business.
#include "gimmicks/objPlayerKiller.h"

#define QLMR_MELBOVO_SPIKE(Name, Index)                \
  class Name : public objPlayerKiller {                \
    QLMR_OBJECT(Name, objPlayerKiller, Index)          \
  };
QLMR_MELBOVO_SPIKE(objMelbovoSpikeUp, 53010)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeRight, 53011)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeDown, 53012)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeLeft, 53013)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeMiniUp, 53014)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeMiniRight, 53015)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeMiniDown, 53016)
QLMR_MELBOVO_SPIKE(objMelbovoSpikeMiniLeft, 53017)
#undef QLMR_MELBOVO_SPIKE
