/*
 * Declares three engine instances for the boss arena, whose behaviour hangs on overridden engine
 * events. Each keeps its state in public double fields, flags included, and hands the same names
 * to QLMR_VARS, so a new field has to be added in both places to be listed with the rest. The
 * classes hold no pointers to one another here.
 */
#pragma once
// The first fight's arena pieces: the warm-up that stands in for the boss and
// throws its prelude, the spawner that lands the boss, the edge glows, and the
// final stage's moving floor block in its least form.
#include "engine/engine.h"

class objMirvoFinalBossWarmup : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossWarmup, engine::Instance, 51006)
 public:
  double intro_skipped = 0, t = 0, floating = 0, draw_y = 0, bouncy_orbs_y = 490, pulse_circle_angle = 0,
         pulse_circle_curve_spd = 1, bouncy_orbs_angle = 15, is_attacking = 0, attack_anim = 1, aura_spd = 3,
         aura_alpha = 1, aura_base_alpha = 0.5, aura_add_alpha = 0.2, aura_scale = 1.5, aura_base_scale = 1.5,
         aura_add_scale = 0.3, black_overlay_alpha = 0;
  QLMR_VARS(intro_skipped, t, floating, draw_y, bouncy_orbs_y, pulse_circle_angle, pulse_circle_curve_spd,
            bouncy_orbs_angle, is_attacking, attack_anim, black_overlay_alpha, aura_spd, aura_alpha,
            aura_base_alpha, aura_add_alpha, aura_scale, aura_base_scale, aura_add_scale)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_animation_end() override;
  void ev_user(int n) override;
  void ev_draw() override;
  void ev_draw_gui() override;

 private:
  // Private and not an engine event, so it runs only when this class's own code calls it.
  void timeline();
};

class objMirvoFinalBossSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossSpawner, engine::Instance, 51007)
 public:
  double t = 0, beam_size = 100, duration = 120, indicator_alpha = 0, indicator_scale = 1,
         shrinking_indicator_alpha = 0, indicator_dist = 128;
  QLMR_VARS(t, beam_size, duration, indicator_alpha, indicator_scale, shrinking_indicator_alpha, indicator_dist)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMirvoFinalBossEdgeGlow : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossEdgeGlow, engine::Instance, 51008)
 public:
  double t = 0, glow_width = 150, x_scale = 1, player_dist = 0, fade_min_dist = 100, fade_max_dist = 500;
  QLMR_VARS(t, glow_width, x_scale, player_dist, fade_min_dist, fade_max_dist)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
