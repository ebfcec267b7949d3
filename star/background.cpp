#include "star/background.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/star.h"
#include "frame/globals.h"

using namespace engine;

namespace {
double fractional(double v) { return v - std::floor(v); }
}  // namespace

// The sky's flat field as one colour (hue in turns).
int objMirvoStarStageBG::flatColour() const {
  double h = base_col_hsv.size() > 0 ? base_col_hsv[0] : 0, s = base_col_hsv.size() > 1 ? base_col_hsv[1] : 0,
         v = base_col_hsv.size() > 2 ? base_col_hsv[2] : 0;
  const double k[3] = {1, 2.0 / 3, 1.0 / 3};
  double rgb[3];
  for (int i = 0; i < 3; ++i) {
    double p = std::fabs(fractional(h + k[i]) * 6 - 3);
    rgb[i] = std::clamp(v * (1 + (std::clamp(p - 1, 0.0, 1.0) - 1) * s), 0.0, 1.0) * 255;
  }
  return make_colour_rgb(rgb[0], rgb[1], rgb[2]);
}

void objMirvoStarStageBG::ev_create() {
  base_col_hsv = {0.56, 0.65, 1};
  hue_increment = 0.025;
  sat_increment = 0;
  val_increment = -0.4;
  shader_timer_increment = 0.001;
  bg_surf = -4;
  surf_x = view_xview[0];
  surf_y = view_yview[0];
  surf_w = view_wview[0];
  surf_h = view_hview[0];
  shader_offset_x_multiplier = 1 / surf_w;
  shader_offset_y_multiplier = 1 / surf_h;
  // Only the x part is set here; the first end step sets both.
  cam_offset = {surf_x * shader_offset_x_multiplier, 0};
  shader = sGradientHoles;
  int sh = static_cast<int>(shader);
  u_time = shader_get_uniform(sh, "u_time");
  u_hue_increment = shader_get_uniform(sh, "u_hue_increment");
  u_sat_increment = shader_get_uniform(sh, "u_sat_increment");
  u_val_increment = shader_get_uniform(sh, "u_val_increment");
  u_base_col_hsv = shader_get_uniform(sh, "u_base_col_hsv");
  u_cam_offset = shader_get_uniform(sh, "u_cam_offset");
}

void objMirvoStarStageBG::ev_end_step() {
  surf_x = view_xview[0];
  surf_y = view_yview[0];
  cam_offset = {surf_x * shader_offset_x_multiplier, -surf_y * shader_offset_y_multiplier};
}

void objMirvoStarStageBG::ev_draw() {
  if (!surface_exists(bg_surf)) {
    bg_surf = surface_create(surf_w, surf_h);
    surface_set_target(bg_surf);
    draw_clear_alpha(c_white, 1);
    surface_reset_target();
  }
  global.starBGTimer += shader_timer_increment;
  int sh = static_cast<int>(shader);
  if (!shader_is_compiled(sh)) {  // the flat field alone, named once
    static bool noted = false;
    if (!noted) show_debug_message("sGradientHoles did not compile: the star sky is drawn flat");
    noted = true;
    draw_surface_ext(bg_surf, surf_x, surf_y, 1, 1, 0, flatColour(), 1);
    return;
  }
  shader_set(sh);
  shader_set_uniform_f(u_time, global.starBGTimer);
  shader_set_uniform_f(u_hue_increment, hue_increment);
  shader_set_uniform_f(u_sat_increment, sat_increment);
  shader_set_uniform_f(u_val_increment, val_increment);
  shader_set_uniform_f_array(u_cam_offset, cam_offset.data(), static_cast<int>(cam_offset.size()));
  shader_set_uniform_f_array(u_base_col_hsv, base_col_hsv.data(), static_cast<int>(base_col_hsv.size()));
  draw_surface(bg_surf, surf_x, surf_y);
  shader_reset();
}

void objMirvoStarStageBG::ev_destroy() {
  if (surface_exists(bg_surf)) surface_free(bg_surf);
  bg_surf = -4;
}
void objMirvoStarStageBG::ev_room_end() { instance_destroy(); }
void objMirvoStarStageBG::ev_game_end() { instance_destroy(); }

QLMR_REGISTER(objMirvoStarStageBG, d.sprite = -1; d.depth = 100000;);
