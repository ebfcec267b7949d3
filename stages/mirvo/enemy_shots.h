#pragma once
// The enemies' shots, which hurt only the player actor, and the sticky
// splashes, over which it walks at half speed; the slimmy's also hurts.
#include "engine/engine.h"
#include "stages/mirvo/towers.h"

class objMirvoPlayer;

class objMirvoEnemyProjectile : public engine::Instance {
  QLMR_OBJECT(objMirvoEnemyProjectile, engine::Instance, 24050)
 public:
  double dmg = 1, depth_t = 0, curve_spd = 2, accel = 0.015;
  QLMR_VARS(dmg, depth_t, curve_spd, accel)
  void ev_create() override;
  void ev_end_step() override;
  void ev_destroy() override;
  void ev_outside_room() override { instance_destroy(); }
};
#define QLMR_MIRVO_ESHOT(Cls, Index)             \
  class Cls : public objMirvoEnemyProjectile {   \
    QLMR_OBJECT(Cls, objMirvoEnemyProjectile, Index) \
   public:                                       \
    void ev_create() override;
QLMR_MIRVO_ESHOT(objMirvoSoldierTagProjectile, 24051) };
QLMR_MIRVO_ESHOT(objMirvoZappyTagProjectile, 24052) };
QLMR_MIRVO_ESHOT(objMirvoSpitterProjectile, 24053) };
QLMR_MIRVO_ESHOT(objMirvoCursedTrollFaceProjectile, 24054) void ev_step() override; };
#undef QLMR_MIRVO_ESHOT

class objMirvoStickySubstance : public engine::Instance {
  QLMR_OBJECT(objMirvoStickySubstance, engine::Instance, 24060)
 public:
  double t = 0, duration = 200, target_xscale = 1, target_yscale = 1, lerp_spd = 0.2, dmg = 0, glow_alpha = 0;
  QLMR_VARS(t, duration, target_xscale, target_yscale, lerp_spd, dmg, glow_alpha)
 protected:
  void splashCreate(double life);
  void splashStep();
};
class objMirvoBlueberappleSplash : public objMirvoStickySubstance {
  QLMR_OBJECT(objMirvoBlueberappleSplash, objMirvoStickySubstance, 24061)
 public:
  void ev_create() override { splashCreate(200); }
  void ev_step() override { splashStep(); }
};
class objMirvoSlimmySplash : public objMirvoStickySubstance {
  QLMR_OBJECT(objMirvoSlimmySplash, objMirvoStickySubstance, 24062)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objMirvoPlayer(objMirvoPlayer& p);
  void ev_draw() override;
};

// A sleepy tag's burst: every placed tower it covers is stunned.
class objMirvoSleepyTagExplosion : public objMirvoTowerStunner {
  QLMR_OBJECT(objMirvoSleepyTagExplosion, objMirvoTowerStunner, 24040)
 public:
  void ev_create() override;
  void ev_animation_end() override { instance_destroy(); }
};
