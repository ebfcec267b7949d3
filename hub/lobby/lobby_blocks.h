#pragma once
// The hotel's solids, platforms and water: their faces are room tiles, the
// objects under them draw only a drop shadow; the bonus floor's ones sparkle.
#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_water.h"
#include "gimmicks/objBlock.h"

class objMirvoSparkleShadowBlock : public objBlock {
  QLMR_OBJECT(objMirvoSparkleShadowBlock, objBlock, 18010)
 public:
  double frequency = 25;
  QLMR_VARS(frequency)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// Solid everywhere; its shadow shows on the star floor only.
class objMirvoBlockWithoutShadow : public objBlock {
  QLMR_OBJECT(objMirvoBlockWithoutShadow, objBlock, 18011)
  QLMR_DRAW_ONLY_PICTURES(objMirvoBlockWithoutShadow);
 public:
  double shadow_dist = 2;
  QLMR_VARS(shadow_dist)
  void ev_create() override;
  void ev_draw() override;
};

// A shadow with no solid: a wall's shade far behind everything.
class objMirvoShadowBlock : public engine::Instance {
  QLMR_OBJECT(objMirvoShadowBlock, engine::Instance, 18012)
  QLMR_DRAW_ONLY_PICTURES(objMirvoShadowBlock);
 public:
  void ev_create() override;
  void ev_draw() override;
};

class objMirvoIceBlockWithShadow : public objSlipBlock {
  QLMR_OBJECT(objMirvoIceBlockWithShadow, objSlipBlock, 18013)
 public:
  void ev_create() override;
  void ev_draw() override;
};

// Hub water: the top cell of a column shows the rippling surface, the rest the body.
class objMirvoWater : public objWater2 {
  QLMR_OBJECT(objMirvoWater, objWater2, 18014)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objMirvoSparklePlatform : public objPlatform {
  QLMR_OBJECT(objMirvoSparklePlatform, objPlatform, 18015)
 public:
  double frequency = 25;
  QLMR_VARS(frequency)
  void ev_create() override;
  void ev_step() override;
};

namespace lobby {
// One sparkle of the bonus floor at (x, y), in front of the faces.
void sparkle(double x, double y, double depth);
}  // namespace lobby
