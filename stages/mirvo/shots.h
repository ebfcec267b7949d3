#pragma once
// Tower shots, the two explosions and the hit effect. Every shot and explosion
// is an objMirvoProjectile, so one collision event of the enemies and of the
// player actor serves them all.
#include "engine/engine.h"

class objMirvoProjectile : public engine::Instance {
  QLMR_OBJECT(objMirvoProjectile, engine::Instance, 23100)
 public:
  double dmg = 1, pierce = 0, range = 9999, despawn = 0, trail_obj = -4;
  QLMR_VARS(dmg, pierce, range, despawn, trail_obj)
  void ev_create() override;
  void ev_end_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
};

#define QLMR_MIRVO_SHOT(Cls, Index)       \
  class Cls : public objMirvoProjectile { \
    QLMR_OBJECT(Cls, objMirvoProjectile, Index) \
   public:                                \
    void ev_create() override;
QLMR_MIRVO_SHOT(objMirvoAimerProjectile, 23101) };
QLMR_MIRVO_SHOT(objMirvoBlasterProjectile, 23102) void ev_destroy() override; };
QLMR_MIRVO_SHOT(objMirvoOctoProjectile, 23103) };
QLMR_MIRVO_SHOT(objMirvoSpiralProjectile, 23104) };
QLMR_MIRVO_SHOT(objMirvoSprayerProjectile, 23105) void ev_step() override; };
QLMR_MIRVO_SHOT(objMirvoBouncerProjectile, 23106) void ev_step() override; void ev_destroy() override; };
QLMR_MIRVO_SHOT(objMirvoBouncerMiniProjectile, 23107) };
QLMR_MIRVO_SHOT(objMirvoBlasterExplosion, 23108) void ev_animation_end() override { instance_destroy(); }
void ev_destroy() override {} };
QLMR_MIRVO_SHOT(objMirvoBouncerExplosion, 23109) void ev_animation_end() override { instance_destroy(); }
void ev_destroy() override {} };
#undef QLMR_MIRVO_SHOT

class objMirvoProjectileImpact : public engine::Instance {
  QLMR_OBJECT(objMirvoProjectileImpact, engine::Instance, 23110)
 public:
  void ev_create() override;
  void ev_animation_end() override { instance_destroy(); }
};
