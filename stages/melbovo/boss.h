#pragma once
// The dragon that ends the balloon stage: a first phase of attacks drawn at
// random in a fixed rhythm, then, below 10 hit points, a scripted second phase
// of fireball volleys over the risen acid; 15 hits beat it.
#include <string>

#include "engine/engine.h"

class objPlayer;

class objMelbovoBoss : public engine::Instance {
  QLMR_OBJECT(objMelbovoBoss, engine::Instance, 53089)
 public:
  double phase = 1, phaseChange = 0, kill = 1, iframes = 0, bossHP = 15, a = engine::noone, effectTrail = 0,
         drawIndex = 0, drawWings = 1, drawXscale = 1, lookAtPlayer = 1, t = 0, atkLast = 0,
         additional_hitable_atks = 1, hitable_atks_left = 0, prevWasBalloons = 0, aim = 0, x1 = 0, y1 = 0, x2 = 0,
         y2 = 0, fi2 = engine::noone, fi3 = engine::noone, fi4 = engine::noone, fi5 = engine::noone;
  std::string state = "Idle";
  QLMR_VARS(phase, phaseChange, kill, iframes, bossHP, a, effectTrail, drawIndex, drawWings, drawXscale, lookAtPlayer,
            t, atkLast, additional_hitable_atks, hitable_atks_left, prevWasBalloons, aim, x1, y1, x2, y2, state, fi2,
            fi3, fi4, fi5)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void col_kid(objPlayer& kid);
  void col_bullet(engine::Instance& bullet);

 private:
  bool runState();  // one pass of the first phase; true when the state changed
  void secondPhase();
  void defeatTest();
  void go(const char* next);
};
