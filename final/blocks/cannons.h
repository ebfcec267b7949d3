#pragma once
// Cannon warps: the Kid touches one and is held hidden at its centre while an
// aim line turns with the direction keys; jump or shoot fires him off as a
// launch that flies 16 px a step until the next cannon catches him, a solid
// stops him (released with an explosion) or a killer kills him.
#include "engine/engine.h"

class objPlayer;

class objMirvoCannonWarp : public engine::Instance {
  QLMR_OBJECT(objMirvoCannonWarp, engine::Instance, 48010)
 public:
  double in_use = 0, t = 0, cooldown_t = 0, draw_scale = 1, draw_bounce_length = 15, glow_alpha = 0,
         line_alpha = 0, spiral_angle = 0, spiral_rotate_spd = -5, spiral_target_spd = -5, line_angle = 0,
         line_target_angle = 0, i = 0;
  QLMR_VARS(in_use, t, cooldown_t, draw_scale, draw_bounce_length, glow_alpha, line_alpha, spiral_angle,
            spiral_rotate_spd, spiral_target_spd, line_angle, line_target_angle, i)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& kid);
};

class objMirvoCannonWarpLaunch : public engine::Instance {
  QLMR_OBJECT(objMirvoCannonWarpLaunch, engine::Instance, 48011)
 public:
  double travel_spd = 16, launch_dir = 0, travel_amnt = 0, kid_angle = 0;
  QLMR_VARS(travel_spd, launch_dir, travel_amnt, kid_angle)
  void ev_create() override;
  void ev_destroy() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
};
