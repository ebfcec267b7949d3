/*
 * Declares the four instance classes of the chase and a drawing helper, scrMirvoSceneBars, that
 * the scenes in villain.cpp call from their GUI draws. The monster holds its motion, face and
 * shader state as plain fields, while the cutscene, the spawner and the despawn area each react to
 * the Kid through col_player. Numbers, flags and handles alike are doubles. Their starting values
 * stand here, so an instance has defined values even before ev_create runs.
 */
#pragma once
// The chase: the monster of rotating squares with one eye and one mouth that
// flies straight at the Kid, faster the farther behind it is; the scene that
// raises it at the start of the chase room, the spawners that bring it back
// after a restart and the areas where it vanishes.
#include <vector>

#include "engine/engine.h"

class objPlayer;

class objMirvoChaseMonster : public engine::Instance {
  QLMR_OBJECT(objMirvoChaseMonster, engine::Instance, 47100)
 public:
  double t = 0, cutscene_finished = 0, active = 0, vanish = 0;
  double kill_range = 180, min_spd = 1.5, max_spd = 20, min_dist = 500, dist_per_decimal_spd = 150;
  double shrink_t = 0, shrink_dur = 80;
  double body_size = 540, body_scale = 0, body_target_scale = 1, body_angle = 0, body_angle_add = -0.25;
  double chunk_amnt = 6, chunk_pulse_scale_range = 0.1, chunk_pulse_spd = 2;
  // With y growing downwards, a pivot of 55 lies below the monster's origin and the eye's -55 lies
  // as far above it.
  double mouth_x = 0, mouth_y = 0, mouth_pivot_x = 0, mouth_pivot_y = 55, mouth_move_len = 0,
         mouth_move_len_target = 50, mouth_move_lerp = 0.2, mouth_x_scale = 1, mouth_y_scale = 1,
         mouth_open_amnt = 0, mouth_idle_movement_amnt = 0.15, mouth_idle_movement_spd = 1.75, mouth_squish_mult = 1.25;
  double eye_x = 0, eye_y = 0, eye_pivot_x = 0, eye_pivot_y = -55, eye_move_len = 0, eye_move_len_target = 60,
         eye_move_lerp = 0.2, eye_x_scale = 1, eye_y_scale = 1, eye_open_amnt = 0, eye_blink_amnt = 1,
         eye_blink_frequency = 150, eye_blink_timer = 0, eye_blink_dur = 10, eye_has_blinked = 1,
         eye_squish_mult = 1.25;
  double pupil_x = 0, pupil_y = 0, pupil_move_len = 0, pupil_move_len_target = 30, pupil_move_lerp = 0.2,
         pupil_x_scale = 1, pupil_y_scale = 1, pupil_dilation = 1;
  // The colour is packed as blue * 65536 + green * 256 + red: 119 * 65536 + 82 * 256 + 255 =
  // 7820031. kVillainColour in villain.cpp is the same number written out again, so changing one
  // leaves the two apart.
  double spawn_glow_alpha = 0, spawn_glow_rad = 800, spawn_glow_col = 7820031;
  // Negative start values mean that nothing has been made yet; 0 would not do, as it can be a real
  // GameMaker handle.
  double eye_surf = -4, void_surf = -4, part_system = -1, part_type_beam = -1, part_type_flare = -1;
  double texture_sprite = -1, texture_h_spd = 0.25, texture_v_spd = 0.2, outline_size = 2, distort_sprite = -1,
         distort_size = 0.5, distort_strength = 0.04, shader_t = 0, shader = -1;
  std::vector<double> outline_col, cam_pos;
  double texture_surf = -4, distort_surf = -4;  // the two textures, each on a surface of its own
  double u_outline_w = -1, u_outline_h = -1, u_tex_size = -1, u_outline_color = -1, u_cam_pos = -1,
         u_texture_h_offset = -1, u_texture_v_offset = -1, u_inner_texture = -1, u_distort_tex = -1,
         u_distort_time = -1, u_distort_size = -1, u_distort_strength = -1;
  // The list names every field declared above; a new field has to be added by hand to keep it
  // complete.
  QLMR_VARS(t, cutscene_finished, active, vanish, kill_range, min_spd, max_spd, min_dist, dist_per_decimal_spd,
            shrink_t, shrink_dur, body_size, body_scale, body_target_scale, body_angle, chunk_amnt, mouth_x, mouth_y,
            mouth_move_len, mouth_x_scale, mouth_y_scale, mouth_open_amnt, mouth_idle_movement_amnt,
            mouth_idle_movement_spd, eye_x, eye_y, eye_move_len, eye_x_scale, eye_y_scale, eye_open_amnt,
            eye_blink_amnt, eye_blink_timer, eye_has_blinked, pupil_x, pupil_y, pupil_move_len, pupil_x_scale,
            pupil_y_scale, spawn_glow_alpha, distort_size, distort_strength, shader_t, body_angle_add,
            chunk_pulse_scale_range, chunk_pulse_spd, mouth_pivot_x, mouth_pivot_y, mouth_move_len_target,
            mouth_move_lerp, mouth_squish_mult, eye_pivot_x, eye_pivot_y, eye_move_len_target, eye_move_lerp,
            eye_blink_frequency, eye_blink_dur, eye_squish_mult, pupil_move_len_target, pupil_move_lerp, pupil_dilation,
            spawn_glow_rad, spawn_glow_col, eye_surf, void_surf, part_system, part_type_beam, part_type_flare,
            texture_sprite, texture_h_spd, texture_v_spd, outline_size, distort_sprite, shader, outline_col, cam_pos,
            texture_surf, distort_surf, u_outline_w, u_outline_h, u_tex_size, u_outline_color, u_cam_pos,
            u_texture_h_offset, u_texture_v_offset, u_inner_texture, u_distort_tex, u_distort_time, u_distort_size,
            u_distort_strength)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  // Room end and game end both lead to instance_destroy, so cleanup kept in ev_destroy covers
  // these two exits as well.
  void ev_room_end() override { instance_destroy(); }
  void ev_game_end() override { instance_destroy(); }
  void ev_destroy() override;
  void ev_draw() override;

  // The speed the monster aims at with the Kid `dist` pixels away.
  double aimedSpeed(double dist) const;

 private:
  void intro();
  void spawnedStart();
};

class objMirvoChaseMonsterCutscene : public engine::Instance {
  QLMR_OBJECT(objMirvoChaseMonsterCutscene, engine::Instance, 47101)
 public:
  // Waiting, zooming in and zooming out take 20 + 30 + 250 = 300 steps if run back to back. The
  // bars aim at 64 pixels, against 96 in the scenes of villain.cpp.
  double spawn_x = 0, spawn_y = 0, t = 0, active = 0, despawn = 0, initial_wait = 20, zoom_in_dur = 30,
         zoom_out_dur = 250, show_black_bars = 0, bars_y = 0, bars_target_y = 64;
  QLMR_VARS(spawn_x, spawn_y, t, active, despawn, initial_wait, zoom_in_dur, zoom_out_dur, show_black_bars, bars_y,
            bars_target_y)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  QLMR_DRAWS_NOTHING(objMirvoChaseMonsterCutscene)
  void ev_draw_gui() override;
  void col_player(objPlayer& other);
};

// Keeps a min_spd and min_dist of its own beside the monster's. The distance default is the same
// 500, but the speed default is 1 against the monster's 1.5, and changing one class's defaults
// leaves the other's alone.
class objMirvoChaseMonsterSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoChaseMonsterSpawner, engine::Instance, 47102)
 public:
  double spawn_x = 0, spawn_y = 0, min_spd = 1, scale = 1, min_dist = 500;
  QLMR_VARS(spawn_x, spawn_y, min_spd, scale, min_dist)
  void ev_create() override;
  void col_player(objPlayer& other);
};

class objMirvoChaseMonsterDespawn : public engine::Instance {
  QLMR_OBJECT(objMirvoChaseMonsterDespawn, engine::Instance, 47103)
 public:
  void col_player(objPlayer& other);
};

// Letterbox bars of the final stage's scenes, drawn while taller than a pixel.
void scrMirvoSceneBars(double bars_y);
