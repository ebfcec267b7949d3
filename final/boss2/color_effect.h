#pragma once
// The closing colour effect: the view turns one shifting colour with the boss and
// the ship as black silhouettes, explosions burst from the boss, a glow spins up,
// a white flash swallows it all, the clear word pops in letter by letter and the
// screen fades out to the credits. After the clear that completes every stage it
// starts late and writes its word over the stage-clear screen instead.
#include <string>
#include <vector>

#include "engine/engine.h"

class objMirvoFB2DefeatCutsceneColorEffect : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2DefeatCutsceneColorEffect, engine::Instance, 52030)
 public:
  double t = 0, bg_col1 = 12100687, bg_col2 = 16777215, bg_hue = 120, bg_hue_spd = 0, bg_hue_spd_max = 30,
         bg_hue_accel = 0.01, bg_merge_val = 1, bg_col = 12100687, boss_alpha = 1, player_alpha = 1,
         explosion_freq = 15, halo_scale = 0, halo_alpha = 0, halo_angle = 0, halo_angle_spd = 2,
         halo_angle_accel = 0.05, white_circle_rad = 0, fade_out_alpha = 0, fade_out_spd = 0.01, letter_index = 0,
         letter_lerp_spd = 0.35, letter_spacing = 130, letter_vertical_space = 200;
  std::string clear_string = "GAMECLEAR";
  std::vector<std::string> letter;
  std::vector<double> letter_x, letter_y, letter_xscale, letter_yscale, letter_active;
  QLMR_VARS(t, bg_hue, bg_hue_spd, bg_merge_val, bg_col, boss_alpha, player_alpha, explosion_freq, halo_scale,
            halo_alpha, halo_angle, white_circle_rad, fade_out_alpha, letter_index, clear_string, letter_x, letter_y,
            letter_active, bg_col1, bg_col2, bg_hue_spd_max, bg_hue_accel, halo_angle_spd, halo_angle_accel,
            fade_out_spd, letter_lerp_spd, letter_spacing, letter_vertical_space, letter, letter_xscale, letter_yscale)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_draw_gui() override;
};
