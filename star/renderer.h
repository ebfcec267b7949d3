#pragma once
// The star look's obstacle layer: every block, shadow spike and moving
// obstacle of the room is gathered into one surface a little larger than the
// view, drawn once as a soft drop shadow (by the companion, under the Kid) and
// once through the block shader, textured and outlined (over everything).
#include <vector>

#include "engine/engine.h"

class objMirvoObstacleRenderer : public engine::Instance {
  QLMR_OBJECT(objMirvoObstacleRenderer, engine::Instance, 45001)
 public:
  // Settings: rooms and bosses change these while the room runs.
  double block_texture_sprite = -1, texture_h_spd = 0, texture_v_spd = 0, outline_size = 2;
  std::vector<double> outline_col{20.0 / 255, 24.0 / 255, 46.0 / 255};
  // State.
  double block_surf = -4, timer = 0, shader = -1;
  // The texture sprite copied onto a surface of its own, so the shader can
  // repeat the whole texture (sprites share atlas pages).
  double tex_surf = -4, tex_surf_sprite = -1;
  double u_outline_w = -1, u_outline_h = -1, u_tex_size = -1, u_outline_color = -1, u_cam_pos = -1,
         u_texture_h_offset = -1, u_texture_v_offset = -1, u_block_texture = -1;
  // Worked out by the companion every frame, read by the renderer's draw.
  double _outline_w = 0, _outline_h = 0, _tex_size = 64, _h_tex_offset = 0, _v_tex_offset = 0, _block_texture = -1;
  std::vector<double> cam_pos{0, 0};
  QLMR_VARS(block_texture_sprite, texture_h_spd, texture_v_spd, outline_size, outline_col, block_surf, timer,
            _outline_w, _outline_h, _tex_size, _h_tex_offset, _v_tex_offset, cam_pos, shader, tex_surf, tex_surf_sprite,
            u_outline_w, u_outline_h, u_tex_size, u_outline_color, u_cam_pos, u_texture_h_offset, u_texture_v_offset,
            u_block_texture, _block_texture)
  void ev_create() override;
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_game_end() override;

  // Fills the surface and works out this frame's shader values (the companion's part).
  void fill();
  double textureOfItsOwn();
  // The drop shadow's offset and alpha, by the reduce-effects option.
  static double shadowOffset();
  static double shadowAlpha();
};

// Draws the renderer's shadow at depth 1, under the Kid; it has no state.
class objMirvoObstacleRendererDrawBack : public engine::Instance {
  QLMR_OBJECT(objMirvoObstacleRendererDrawBack, engine::Instance, 45002)
 public:
  void ev_draw() override;
};
