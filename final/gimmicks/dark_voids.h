#pragma once
// Dark voids: still and moving killer shapes that one renderer draws together
// through a shader, with an outline, a drifting texture inside and a wobble.
// Spawners stream moving voids down a lane to a void killer.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoDarkVoid : public objPlayerKiller {
  QLMR_OBJECT(objMirvoDarkVoid, objPlayerKiller, 47060)
 public:
  QLMR_DRAWS_NOTHING(objMirvoDarkVoid)
};

// The five still shapes differ only in sprite.
#define QLMR_DARK_VOID(NAME, INDEX)              \
  class NAME : public objMirvoDarkVoid {         \
    QLMR_OBJECT(NAME, objMirvoDarkVoid, INDEX)   \
  };
QLMR_DARK_VOID(objMirvoDarkVoidSquare, 47061)
QLMR_DARK_VOID(objMirvoDarkVoidDiamond, 47062)
QLMR_DARK_VOID(objMirvoDarkVoidCircle, 47063)
QLMR_DARK_VOID(objMirvoDarkVoidTriangleUp, 47064)
QLMR_DARK_VOID(objMirvoDarkVoidTriangleDown, 47065)
#undef QLMR_DARK_VOID

class objMirvoMovingDarkVoid : public objPlayerKiller {
  QLMR_OBJECT(objMirvoMovingDarkVoid, objPlayerKiller, 47066)
 public:
  double rot_spd = 0;
  QLMR_VARS(rot_spd)
  void ev_create() override { rot_spd = 0; }
  void ev_step() override { image_angle += rot_spd; }
  QLMR_DRAWS_NOTHING(objMirvoMovingDarkVoid)
};

class objMirvoDarkVoidSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkVoidSpawner, engine::Instance, 47067)
 public:
  double void_type = 0, spawn_dir = 0, spawn_spd = 2, spawn_rot_spd = 0, spawn_scale = 1, spawn_period = 60, t = 0,
         current_dist = 0, deactivation_range = 2000;
  QLMR_VARS(void_type, spawn_dir, spawn_spd, spawn_rot_spd, spawn_scale, spawn_period, t, current_dist,
            deactivation_range)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;

 private:
  int voidSprite() const;
  void spawn(double px, double py);
};

class objMirvoDarkVoidKiller : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkVoidKiller, engine::Instance, 47068)
 public:
  void col_void(objMirvoMovingDarkVoid& other);
};

class objMirvoDarkVoidRenderer : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkVoidRenderer, engine::Instance, 47069)
 public:
  double void_surf = -4, texture_sprite = -1, texture_h_spd = 0.25, texture_v_spd = 0.2, outline_size = 2;
  std::vector<double> outline_col;
  double distort_sprite = -1, distort_size = 0.7, distort_strength = 0.01, shader_t = 0, shader = -1;
  double u_outline_w = -1, u_outline_h = -1, u_tex_size = -1, u_outline_color = -1, u_cam_pos = -1,
         u_texture_h_offset = -1, u_texture_v_offset = -1, u_inner_texture = -1, u_distort_tex = -1,
         u_distort_time = -1, u_distort_size = -1, u_distort_strength = -1;
  std::vector<double> cam_pos;
  double texture_surf = -4, distort_surf = -4;  // the two textures, each on a surface of its own
  QLMR_VARS(void_surf, texture_sprite, texture_h_spd, texture_v_spd, outline_size, outline_col, distort_sprite,
            distort_size, distort_strength, shader_t, shader, cam_pos, u_outline_w, u_outline_h, u_tex_size,
            u_outline_color, u_cam_pos, u_texture_h_offset, u_texture_v_offset, u_inner_texture, u_distort_tex,
            u_distort_time, u_distort_size, u_distort_strength, texture_surf, distort_surf)
  void ev_create() override;
  void ev_destroy() override;
  void ev_room_end() override { instance_destroy(); }
  void ev_game_end() override { instance_destroy(); }
  void ev_draw() override;
};

// A sprite's first frame on a surface of its own, so a shader that repeats it
// with fract() repeats that frame and not the whole texture page it sits on.
// Made again when lost; the caller frees `surf`. A distortion map is laid on
// opaque mid grey, the shader's "no shift", so a see-through map (or the
// half-clear stand-in art) does not push every shape one way.
double scrMirvoTextureOfItsOwn(double& surf, int spr, bool distortion = false);
// Draws a surface of shapes on clear through the shader set (the dark voids' and
// clones'), at (x, y), over the shapes and `reach` pixels round them only: the
// shaders draw nothing where what they read of the surface is clear, and they read
// at most `reach` pixels from where they draw, so the rest of the pass would change
// no pixel.
void scrMirvoDrawShapesSurface(double surf, double x, double y, double reach);
// How far the dark voids' shader reads from a pixel: the wobble (half the strength,
// of the surface's size) and a pixel of rounding.
double scrMirvoVoidShaderReach(double surf, double distort_strength);
