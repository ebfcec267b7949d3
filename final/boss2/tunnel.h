#pragma once
// The tunnel the second fight is flown through, painted by its shader over the
// whole room each frame; and the ripples the boss sends out, which only animate
// and are painted by the boss into its bending pass.
#include "engine/engine.h"

class objMirvoFB2TunnelBG : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2TunnelBG, engine::Instance, 52003)
 public:
  double bg_surf = -4, shader = -1, shader_time = 0, shader_time_spd = 0.02, shader_shadow_line_thicness = 1,
         u_time = -1, u_shadow_line_thicness = -1;
  QLMR_VARS(bg_surf, shader_time, shader_time_spd, shader_shadow_line_thicness, shader, u_time, u_shadow_line_thicness)
  void ev_create() override;
  void ev_draw() override;
  void ev_destroy() override;
};

class objMirvoFB2DistortionRing : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2DistortionRing, engine::Instance, 52004)
 public:
  double t = 0, life = 100, init_scale = 0, target_scale = 0.55;
  QLMR_VARS(t, life, init_scale, target_scale)
  void ev_create() override;
  void ev_step() override;
};
