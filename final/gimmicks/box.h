#pragma once
// The Pandora box and its key. Walking well into a box's area shuts the Kid in
// an arena: its edges wrap him to the opposite side, the camera centres on it,
// copies of it shimmer around it and the music ducks under an ambience. The key,
// carried close, flies into the box; the box unlocks, spins away and explodes.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objPlayer;

class objMirvoPandoraBoxArea : public engine::Instance {
  QLMR_OBJECT(objMirvoPandoraBoxArea, engine::Instance, 47070)
 public:
  double active = 0, edge_margin = 16;
  QLMR_VARS(active, edge_margin)
  void ev_create() override;
  void col_player(objPlayer& other);
};

class objMirvoPandoraBox : public objBlock {
  QLMR_OBJECT(objMirvoPandoraBox, objBlock, 47071)
 public:
  double new_cam_index = -1, active = 0, unlocked = 0, explode = 0, t = 0;
  double border_wiggle_amnt = 5, border_clones = 3, border_col = 12100687, border_alpha = 1;
  double area_x1 = -1, area_y1 = -1, area_x2 = -1, area_y2 = -1;
  double outside_surf = -4, outside_alpha = 0, glow_alpha = 0, glow_alpha_multi = 0, ring_alpha = 0,
         ring_alpha_multi = 0, ring_angle = 0;
  double shader = -1, shader_timer = 0, distort_sprite = -1, distort_tex = -1, u_distort_tex = -1, u_time = -1;
  double distort_surf = -4;  // the distortion texture on a surface of its own
  // Set when this box took the camera at activation; only then is it given back.
  double took_camera = 0;
  QLMR_VARS(new_cam_index, active, unlocked, explode, t, border_wiggle_amnt, border_clones, border_col, border_alpha,
            area_x1, area_y1, area_x2, area_y2, outside_surf, outside_alpha, glow_alpha, glow_alpha_multi, ring_alpha,
            ring_alpha_multi, ring_angle, shader_timer, took_camera, shader, distort_sprite, distort_tex, u_distort_tex,
            u_time, distort_surf)
  void ev_create() override;
  void ev_room_start() override;
  void ev_user(int n) override;
  void ev_end_step() override;
  void ev_animation_end() override;
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_game_end() override { instance_destroy(); }

 private:
  void wrapKid(objPlayer& k);
  void borderStream();
};

class objMirvoPandoraBoxParticles : public engine::Instance {
  QLMR_OBJECT(objMirvoPandoraBoxParticles, engine::Instance, 47072)
 public:
  double part_system = -1, part_type_up = -1, part_type_down = -1, part_type_left = -1, part_type_right = -1;
  QLMR_VARS(part_system, part_type_up, part_type_down, part_type_left, part_type_right)
  void ev_create() override;
  void ev_destroy() override;
  void ev_room_end() override { instance_destroy(); }
  void ev_game_end() override { instance_destroy(); }
};

class objMirvoPandoraKey : public engine::Instance {
  QLMR_OBJECT(objMirvoPandoraKey, engine::Instance, 47073)
 public:
  double collected = 0, inserted = 0, dist_from_box = 24, target_x = 0, target_y = 0, t = 0, wiggle_y = 0,
         glow_col = 12100687, glow_alpha = 0, ring_alpha = 0, ring_alpha_multi = 0, ring_angle = 0;
  QLMR_VARS(collected, inserted, dist_from_box, target_x, target_y, t, wiggle_y, glow_col, glow_alpha, ring_alpha,
            ring_alpha_multi, ring_angle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_player(objPlayer& other);
};
