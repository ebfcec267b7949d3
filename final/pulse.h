#pragma once
// Screen pulses: a ghost of the whole frame drawn over the screen, swelling and
// fading; the strong one is additive and opens two magic circles where it is made.
#include "engine/engine.h"

class objMirvoScreenPulseEffect : public engine::Instance {
  QLMR_OBJECT(objMirvoScreenPulseEffect, engine::Instance, 47000)
 public:
  double surf_alpha = 1.2, surf_scale = 1;
  QLMR_VARS(surf_alpha, surf_scale)
  void ev_create() override;
  void ev_step() override;
  void ev_draw_gui() override;

 protected:
  virtual double fade() const { return 0.075; }
  virtual bool additive() const { return true; }
};

class objMirvoScreenPulseEffect2 : public objMirvoScreenPulseEffect {
  QLMR_OBJECT(objMirvoScreenPulseEffect2, objMirvoScreenPulseEffect, 47001)
 public:
  void ev_create() override;

 protected:
  double fade() const override { return 0.12; }
  bool additive() const override { return false; }
};
