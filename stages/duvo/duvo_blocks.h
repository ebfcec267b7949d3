#pragma once
// The sheep-block station's own plain blocks and spikes: blocks and killers by
// membership alone, in the stage's colours.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

#define QLMR_DUVO_BLOCK(Cls, Index)  \
  class Cls : public objBlock {      \
    QLMR_OBJECT(Cls, objBlock, Index) \
  };
QLMR_DUVO_BLOCK(Duvoblock1, 34540)
QLMR_DUVO_BLOCK(Duvoblock2, 34541)
QLMR_DUVO_BLOCK(Duvoblock3, 34542)
QLMR_DUVO_BLOCK(Duvoblock4, 34543)
#undef QLMR_DUVO_BLOCK

#define QLMR_DUVO_SPIKE(Cls, Index)          \
  class Cls : public objPlayerKiller {       \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_DUVO_SPIKE(Duvospike1, 34550)
QLMR_DUVO_SPIKE(Duvospike2, 34551)
QLMR_DUVO_SPIKE(Duvospike3, 34552)
QLMR_DUVO_SPIKE(Duvospike4, 34553)
QLMR_DUVO_SPIKE(Duvospike5, 34554)
QLMR_DUVO_SPIKE(Duvospike6, 34555)
QLMR_DUVO_SPIKE(Duvospike7, 34556)
QLMR_DUVO_SPIKE(Duvospike8, 34557)
#undef QLMR_DUVO_SPIKE
