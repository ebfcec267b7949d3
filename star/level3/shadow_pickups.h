#pragma once
// The third star stage's shadow pick-ups: one hands out the shadow stage's
// double (and may raise the munchers marked to rise), one takes it away; the
// munchers are biting shadow spikes drawn by the obstacle renderer.
#include "engine/engine.h"
#include "star/shadow_spikes.h"

class objPlayer;

class objStarGiveShadow : public engine::Instance {
  QLMR_OBJECT(objStarGiveShadow, engine::Instance, 45018)
 public:
  double t = 0, munchersMoveUp = 0;
  QLMR_VARS(t, munchersMoveUp)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objStarTakeAwayShadow : public engine::Instance {
  QLMR_OBJECT(objStarTakeAwayShadow, engine::Instance, 45019)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

class objStarStageMuncher : public objMirvoShadowSpike {
  QLMR_OBJECT(objStarStageMuncher, objMirvoShadowSpike, 45020)
 public:
  double moveUp = 0;
  QLMR_VARS(moveUp)
  void ev_create() override;
};
