/*
 * The bar owns its three helpers by id and feeds the trail; the background and border have no
 * events of their own.
 */
#pragma once
// The boss health bar with its damage trail, background and border, and the
// test room's oscillating sample.
#include "engine/engine.h"

class objHPbar : public engine::Instance {
  QLMR_OBJECT(objHPbar, engine::Instance, 210)
 public:
  double bossHP = 0;
  double maxHP = 0;
  double maxscale = 0;
  // Ids of the background, border and trail, in that order, and `noone` until the first alarm.
  double a = engine::noone, b = engine::noone, c = engine::noone;
  QLMR_VARS(bossHP, maxHP, maxscale, a, b, c)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_destroy() override;
};

class objHPbar2 : public engine::Instance {
  QLMR_OBJECT(objHPbar2, engine::Instance, 211)
 public:
  // While `curHP` is above `bossHP` the trail is still shrinking; `scale` is its present width.
  double maxHP = 0, maxscale = 0, bossHP = 0, curHP = 0, scale = 0;
  QLMR_VARS(maxHP, maxscale, bossHP, curHP, scale)
  void ev_create() override;
  void ev_step() override;
};

class objHPbg : public engine::Instance {
  QLMR_OBJECT(objHPbg, engine::Instance, 15211)
};

class objHPside : public engine::Instance {
  QLMR_OBJECT(objHPside, engine::Instance, 15212)
};

class objSampleOscillator : public engine::Instance {
  QLMR_OBJECT(objSampleOscillator, engine::Instance, 15213)
 public:
  // 1 moves it up and down, 2 changes its size, 3 rocks its angle; other values leave it still.
  double type = 0;
  QLMR_VARS(type)
  void ev_step() override;
};
