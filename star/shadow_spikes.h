#pragma once
// The star stages' shadow spikes, in the least form other stages lean on: four
// killers, one a direction, under one parent. The star stages give them their
// look and their shadows.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoShadowSpike : public objPlayerKiller {
  QLMR_OBJECT(objMirvoShadowSpike, objPlayerKiller, 45990)
};
class objMirvoShadowSpikeU : public objMirvoShadowSpike {
  QLMR_OBJECT(objMirvoShadowSpikeU, objMirvoShadowSpike, 45991)
};
class objMirvoShadowSpikeR : public objMirvoShadowSpike {
  QLMR_OBJECT(objMirvoShadowSpikeR, objMirvoShadowSpike, 45992)
};
class objMirvoShadowSpikeL : public objMirvoShadowSpike {
  QLMR_OBJECT(objMirvoShadowSpikeL, objMirvoShadowSpike, 45993)
};
class objMirvoShadowSpikeD : public objMirvoShadowSpike {
  QLMR_OBJECT(objMirvoShadowSpikeD, objMirvoShadowSpike, 1693)
};
