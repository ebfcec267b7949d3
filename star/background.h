#pragma once
// The star sky: a view-sized surface drawn through the gradient-holes shader.
// It drifts at half the camera's speed, and its clock is global so the sky
// runs on from one star room to the next.
#include <vector>

#include "engine/engine.h"

class objMirvoStarStageBG : public engine::Instance {
  QLMR_OBJECT(objMirvoStarStageBG, engine::Instance, 45003)
 public:
  std::vector<double> base_col_hsv{0.56, 0.65, 1};
  double hue_increment = 0.025, sat_increment = 0, val_increment = -0.4, shader_timer_increment = 0.001;
  double bg_surf = -4, surf_x = 0, surf_y = 0, surf_w = 800, surf_h = 608;
  double shader_offset_x_multiplier = 1.0 / 800, shader_offset_y_multiplier = 1.0 / 608;
  std::vector<double> cam_offset{0, 0};
  double shader = -1;
  double u_time = -1, u_hue_increment = -1, u_sat_increment = -1, u_val_increment = -1, u_base_col_hsv = -1,
         u_cam_offset = -1;
  QLMR_VARS(base_col_hsv, hue_increment, sat_increment, val_increment, shader_timer_increment, bg_surf, surf_x, surf_y,
            surf_w, surf_h, cam_offset, shader_offset_x_multiplier, shader_offset_y_multiplier, shader, u_time,
            u_hue_increment, u_sat_increment, u_val_increment, u_base_col_hsv, u_cam_offset)
  void ev_create() override;
  void ev_end_step() override;
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override;
  void ev_game_end() override;
  int flatColour() const;
  // Paints the sky under the obstacle blocks too (to compare the two).
  void paint_whole_sky(bool on) { wholeSky = on; }
  // The size of the cells at whose corners the sky's noise is taken (to compare
  // cells of one pixel with the ones drawn).
  void noise_cell(int px) { noiseCell = px; }

 private:
  bool wholeSky = false;
  int noiseCell = 16;
};
