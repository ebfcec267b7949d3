#pragma once
// The frame's small objects: the smoothing overlay, the room cameras and the sprite particle.
#include "engine/engine.h"

// Draws the application surface enlarged and smoothed under everything else on the GUI layer.
class objImprovedSmoothingMode : public engine::Instance {
  QLMR_OBJECT(objImprovedSmoothingMode, engine::Instance, 11001)
 public:
  double pelgrano_surf = -4, upscale_size = 3;
  QLMR_VARS(pelgrano_surf, upscale_size)
  void ev_create() override;
  void ev_destroy() override;
  QLMR_DRAWS_NOTHING(objImprovedSmoothingMode)
  void ev_draw_gui() override;
};

// Flips view 0 screen by screen to the cell that holds the Kid.
class objCamera : public engine::Instance {
  QLMR_OBJECT(objCamera, engine::Instance, 1)
 public:
  double leaveRoom = 0;
  QLMR_VARS(leaveRoom)
  void ev_create() override;
  void ev_end_step() override;
  void ev_user(int n) override;
};

// A point that glides after the Kid; the room's view follows it.
class objSmoothCamera : public engine::Instance {
  QLMR_OBJECT(objSmoothCamera, engine::Instance, 2)
 public:
  double snapDiv = 4;
  // Written by the platformer-parody stage's shake; the camera itself never reads them.
  double shake = 0, continuous = 0;
  QLMR_VARS(snapDiv, shake, continuous)
  void ev_create() override;
  void ev_end_step() override;
};

// One sprite particle: counts its life down, shrinks, fades and tints with the share left.
class objMirvoParticle : public engine::Instance {
  QLMR_OBJECT(objMirvoParticle, engine::Instance, 11020)
  QLMR_DRAW_ONLY_PICTURES(objMirvoParticle);
 public:
  double life = 50, max_life = 50, start_col = 16777215, end_col = 16777215, spd_shift = 0, shrink = 1, fade = 0,
         blend_mode = 0, random_wiggle = 0, depth_check = 1, end_on_last_frame = 0, add_angle = 0, add_scale = 0,
         add_scale_x = 0, add_scale_y = 0, add_alpha = 0, t = 0;
  QLMR_VARS(life, max_life, start_col, end_col, spd_shift, shrink, fade, blend_mode, random_wiggle, depth_check,
            end_on_last_frame, add_angle, add_scale, add_scale_x, add_scale_y, add_alpha, t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_animation_end() override;
};
