#pragma once
// The star stages' spikes: ordinary trap spikes that never draw themselves;
// the obstacle renderer paints them with the blocks. Anything derived from the
// family root is collected too, as a silhouette of its own sprite.
#include "engine/engine.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"

class objMirvoShadowSpike : public objKillerTrigger {
  QLMR_OBJECT(objMirvoShadowSpike, objKillerTrigger, 45990)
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

// A solid block that shows only its 2-pixel drop shadow.
class objCoolBlockPleaseIgnore : public objBlock {
  QLMR_OBJECT(objCoolBlockPleaseIgnore, objBlock, 45004)
 public:
  double shadow_dist = 2;
  QLMR_VARS(shadow_dist)
  void ev_create() override;
  void ev_draw() override;
};
