#pragma once
// Dark clones: a portal the Kid sets off releases copies of him that glide to
// where he stood and then replay his moves a fixed number of steps behind;
// touching one kills. Big clones stomp when they land and send shockwaves.
// One renderer draws every clone, portal and portal part through a shader.
#include <deque>
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;

class objMirvoDarkClone : public objPlayerKiller {
  QLMR_OBJECT(objMirvoDarkClone, objPlayerKiller, 1913)
 public:
  // The Kid's recorded states, four entries a step: x, y, sprite, frame.
  std::deque<double> recorded_data;
  double t = 0, scale = 1, initial_clone_x = 0, initial_clone_y = 0, initial_delay = 100, draw_xscale = 1,
         previous_sprite = -1, airborne_time = 0;
  QLMR_VARS(t, scale, initial_clone_x, initial_clone_y, initial_delay, draw_xscale, previous_sprite, airborne_time)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_destroy() override;
  QLMR_DRAWS_NOTHING(objMirvoDarkClone)

 private:
  void landing();
};

class objMirvoDarkCloneDespawnArea : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkCloneDespawnArea, engine::Instance, 48070)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objMirvoDarkClonePortal : public objPlayerKiller {
  QLMR_OBJECT(objMirvoDarkClonePortal, objPlayerKiller, 48071)
 public:
  double clone_amnt = 1, clone_scale = 1, clone_initial_delay = 60, clone_seperation = 30, t = 0, active = 0,
         collapse = 0, anim_dur = 20, initial_clone_x = 0, initial_clone_y = 0;
  QLMR_VARS(clone_amnt, clone_scale, clone_initial_delay, clone_seperation, t, active, collapse, anim_dur,
            initial_clone_x, initial_clone_y)
  void ev_create() override;
  void ev_step() override;
};

class objMirvoDarkClonePortalPart : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkClonePortalPart, engine::Instance, 48072)
 public:
  double scale_incr = -0.03, speed_incr = -0.1, max_spd = 3;
  QLMR_VARS(scale_incr, speed_incr, max_spd)
  void ev_create() override;
  void ev_step() override;
};

class objMirvoDarkCloneSpawnArea : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkCloneSpawnArea, engine::Instance, 48073)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objMirvoDarkCloneRenderer : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkCloneRenderer, engine::Instance, 48074)
 public:
  double clone_surf = -4, texture_sprite = -1, texture_h_spd = 0.25, texture_v_spd = 0.2, outline_size = 2,
         shader_t = 0, shader = -1;
  std::vector<double> outline_col{0.8, 47.0 / 255, 123.0 / 255}, cam_pos{0, 0};
  double u_outline_w = -1, u_outline_h = -1, u_tex_size = -1, u_outline_color = -1, u_cam_pos = -1,
         u_texture_h_offset = -1, u_texture_v_offset = -1, u_inner_texture = -1;
  // The fill texture copied onto a surface of its own, so the shader repeats
  // the whole image (sprites share atlas pages).
  double tex_surf = -4;
  QLMR_VARS(clone_surf, texture_sprite, texture_h_spd, texture_v_spd, outline_size, shader_t, outline_col, cam_pos,
            shader, u_outline_w, u_outline_h, u_tex_size, u_outline_color, u_cam_pos, u_texture_h_offset,
            u_texture_v_offset, u_inner_texture, tex_surf)
  void ev_create() override;
  void ev_destroy() override;
  void ev_room_end() override { instance_destroy(); }
  void ev_game_end() override { instance_destroy(); }
  void ev_draw() override;
};
