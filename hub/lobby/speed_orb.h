/*
 * Declares the orb, whose fields hold only animation and collision state; the switch itself is
 * global, so a newly created orb reads it back in ev_create.
 */
#pragma once
// The speed orb: up under it flips the hub's fast-run switch for every floor.
#include "engine/engine.h"

class objMirvoSpeedOrb : public engine::Instance {
  QLMR_OBJECT(objMirvoSpeedOrb, engine::Instance, 18050)
 public:
  double timer = 0, colliding = 0, draw_y = 0, draw_scale = 1, glow_alpha = 0, float_dist = 4;
  double arrow_x = 0, arrow_y = 0, arrow_image_index = 0;
  // aura_y is set once in ev_create and stays fixed while draw_y bobs.
  double aura_y = 0, aura_index = 0, aura_xscale = 1, aura_yscale = 1, aura_alpha = 1;
  QLMR_VARS(timer, colliding, draw_y, draw_scale, glow_alpha, float_dist, arrow_x, arrow_y, arrow_image_index, aura_y,
            aura_index, aura_xscale, aura_yscale, aura_alpha)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_animation_end() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};
