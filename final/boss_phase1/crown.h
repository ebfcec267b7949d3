#pragma once
// The end of the first phase: the defeat turns the screen into a purple
// picture with black silhouettes, and a black crown rises from the beaten boss
// while a black disc swallows the screen; then the second phase begins.
#include "engine/engine.h"

class objMirvoFinalBossCutsceneCrown : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossCutsceneCrown, engine::Instance, 51004)
 public:
  double active = 1, circle_rad = 0, circle_target_rad = 1100, scale = 0, y_travel = 80, wiggle_dist = 8,
         wiggle_y = 0, halo_angle = 0, halo_add_angle = 2, t = 0, anim_dur = 80;
  QLMR_VARS(active, circle_rad, scale, t, circle_target_rad, y_travel, wiggle_dist, wiggle_y, halo_angle,
            halo_add_angle, anim_dur)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
};

class objMirvoFinalBossDefeatCutsceneColorEffect : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossDefeatCutsceneColorEffect, engine::Instance, 51005)
 public:
  double bg_col = 8073164, bg_glow_alpha = 1;
  QLMR_VARS(bg_col, bg_glow_alpha)
  void ev_create() override;
  void ev_draw() override;
};
