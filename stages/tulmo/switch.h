#pragma once
// The theme switch: the only thing that flips global.theme in play. Touched on
// foot, in flight or on a balloon it flips, runs the theme protocol and spins
// once; a reusable one re-arms once left, a single-use one shades itself.
#include "engine/engine.h"

class objTulmoSwitchState : public engine::Instance {
  QLMR_OBJECT(objTulmoSwitchState, engine::Instance, 30003)
  QLMR_DRAW_ONLY_PICTURES(objTulmoSwitchState);
 public:
  double collision = 0, changeOnce = 0, angle = 0, rotate = 0;
  QLMR_VARS(collision, changeOnce, angle, rotate)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
  void col_touch(engine::Instance& kid);
};
