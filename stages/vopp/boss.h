#pragma once
// The drawing stage's boss: nine hit points that only the eraser takes, 125
// steps of blinking after each hit, an eraser pick-up at a time for the Kid,
// and an invisible director that picks one of ten apple attacks by the hit
// points left, runs it on a step timer and rests 50 steps.
#include "engine/engine.h"

class objVopp_Eraser;

class objVopp_Boss : public engine::Instance {
  QLMR_OBJECT(objVopp_Boss, engine::Instance, 36090)
 public:
  double bossHP = 9, iframes = 0, t = 150, h = 0;
  double a = engine::noone;  // the health bar
  QLMR_VARS(bossHP, iframes, t, h, a)
  void ev_create() override;
  void ev_step() override;
};

class objVopp_BossAttack : public engine::Instance {
  QLMR_OBJECT(objVopp_BossAttack, engine::Instance, 36091)
 public:
  double atk = 2, is_he_ballin = 0, t = 1, start = 0, a = 0, b = 0;
  QLMR_VARS(atk, is_he_ballin, t, start, a, b)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objVopp_BossAttack)

 private:
  void fire(objVopp_Boss& boss);
};

namespace vopp {
// The eraser meets the boss: true when the hit counted (the eraser is spent).
bool hitBoss();
}  // namespace vopp
