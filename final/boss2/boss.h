#pragma once
// The second phase's boss: a crowned face deep in the tunnel holding six stars.
// After its intro it fights them one at a time in a shuffled order, each behind a
// shield the ship's shots wear down while the star's attack runs and the boss
// flies the star's path; the sixth broken shield beats it.
#include "engine/engine.h"
#include "final/boss2/depth.h"

class objMirvoFlyingPlayerBullet;

class objMirvoFinalBoss2 : public objMirvoPseudo3D {
  QLMR_OBJECT(objMirvoFinalBoss2, objMirvoPseudo3D, 52005)
 public:
  double bullet_z_leeway = 5, t = 0, intro_cutscene_finished = 0, beaten = 0, is_attacking = 0;
  double current_star = -4, current_path = -4, star_list = -1, path_map = -1;
  double min_spd = 6, max_spd = 11, spd_t = 0, spd_fluctuation = 1.5;
  double shield_max_hp = 60, shield_hp = 0, shield_time_until_regen = 220, shield_t = 0, shield_regen_rate = 0,
         shield_regen_incr = 0.001;
  double collapse_ring_spin_dir = 1, speed_ring_dir = 1, fade_in_alpha = 1;
  double eyes_sprite = -1, eyes_img_index = 0, eyes_img_spd = 0, mouth_sprite = -1, mouth_img_index = 0,
         mouth_img_spd = 0;
  double crown_y_offset = -64, crown_star_col = 16777215, crown_star_rainbow_col = 0, crown_star_rainbow_hue = 0,
         crown_star_rainbow_hue_spd = 2, crown_star_attack_col = 16777215, crown_star_color_merge_val = 0;
  double shield_alpha = 0, shield_scale = 0, shield_star_alpha = 0, shield_impact_alpha = 0,
         shield_health_ring_alpha = 0, shield_health_ring_circum = 0, shield_health_ring_target = 0,
         shield_health_ring_regen_circum = 0, shield_health_ring_regen_alpha = 0;
  double star_ring_anim = 0, star_ring_t = 0, star_ring_alpha = 0, star_ring_scale = 0, star_ring_y = 0,
         star_ring_y_offset = -64, star_ring_rad = 0, star_ring_max_rad = 112, star_ring_appear_dur = 100,
         star_ring_angle = 0, star_ring_spin_amnt = 1080, star_ring_spin_dur = 100;
  double snap_cam = 0, snap_cam_t = 0, snap_cam_dur = 30;
  double shader = -1, u_fx_strength = -1, u_aspect = -1, u_aberration = -1, u_tex_waves = -1, fx_strength = 0.025,
         aberration = 1, aspect = 800.0 / 608.0, tex_waves = -1, srf_waves = -4, srf_shield = -4;
  double wave_t = 0, wave_spawn_freq = 60;
  QLMR_VARS(z, t, intro_cutscene_finished, beaten, is_attacking, current_star, current_path, spd_t, shield_hp, shield_t,
            shield_regen_rate, collapse_ring_spin_dir, speed_ring_dir, fade_in_alpha, eyes_sprite, mouth_sprite,
            crown_star_col, crown_star_attack_col, shield_alpha, shield_scale, shield_health_ring_circum,
            star_ring_anim, star_ring_t, star_ring_alpha, snap_cam, snap_cam_t, wave_t, bullet_z_leeway, star_list,
            path_map, min_spd, max_spd, spd_fluctuation, shield_max_hp, shield_time_until_regen, shield_regen_incr,
            eyes_img_index, eyes_img_spd, mouth_img_index, mouth_img_spd, crown_y_offset, crown_star_rainbow_col,
            crown_star_rainbow_hue, crown_star_rainbow_hue_spd, crown_star_color_merge_val, shield_star_alpha,
            shield_impact_alpha, shield_health_ring_alpha, shield_health_ring_target, shield_health_ring_regen_circum,
            shield_health_ring_regen_alpha, star_ring_scale, star_ring_y, star_ring_y_offset, star_ring_rad,
            star_ring_max_rad, star_ring_appear_dur, star_ring_angle, star_ring_spin_amnt, star_ring_spin_dur,
            snap_cam_dur, shader, u_fx_strength, u_aspect, u_aberration, u_tex_waves, fx_strength, aberration, aspect,
            tex_waves, srf_waves, srf_shield, wave_spawn_freq)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_room_end() override;
  void ev_game_end() override;
  void ev_destroy() override;
  void ev_draw() override;
  void ev_draw_gui() override;
  void col_objMirvoFlyingPlayerBullet(objMirvoFlyingPlayerBullet& shot);

  // The stars left, the current one first.
  double stars_left() const;
  double star_at(double i) const;

 private:
  void intro_step();
  void fight_step();
};

// The camera's anchor in the second fight's room: the room centre.
class objMirvoFB2CamAnchor : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2CamAnchor, engine::Instance, 52006)
};

// The colour of star n (shield, ring and crown), and its path.
int mirvoFB2StarColour(double star);
int mirvoFB2StarPath(double star);
