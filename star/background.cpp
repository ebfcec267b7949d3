#include "star/background.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/ids/star.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "star/renderer.h"

using namespace engine;

namespace {
double fractional(double v) { return v - std::floor(v); }

constexpr int kSkyCell = 16;

// Cells of the view (16 pixels, on the room's grid) that an obstacle block covers
// with room to spare: the obstacle layer is drawn over everything, opaque inside
// its blocks (their picture and texture are), so the sky cannot be seen there. The
// margin leaves the blocks' edges, which a view between pixels softens, to the sky.
struct SkyCells {
  int c0 = 0, r0 = 0, cols = 0, rows = 0;
  std::vector<char> covered;
  bool at(int c, int r) const {
    c -= c0, r -= r0;
    return c >= 0 && r >= 0 && c < cols && r < rows && covered[static_cast<size_t>(r) * cols + c];
  }
};

SkyCells coveredCells(double vx, double vy, double vw, double vh) {
  SkyCells g;
  g.c0 = static_cast<int>(std::floor(vx / kSkyCell));
  g.r0 = static_cast<int>(std::floor(vy / kSkyCell));
  g.cols = static_cast<int>(std::floor((vx + vw) / kSkyCell)) - g.c0 + 1;
  g.rows = static_cast<int>(std::floor((vy + vh) / kSkyCell)) - g.r0 + 1;
  g.covered.assign(static_cast<size_t>(g.cols) * g.rows, 0);
  const double sw = sprite_get_width(sprMirvoOpaqueBlock), sh = sprite_get_height(sprMirvoOpaqueBlock);
  const double ox = sprite_get_xoffset(sprMirvoOpaqueBlock), oy = sprite_get_yoffset(sprMirvoOpaqueBlock);
  constexpr double kMargin = 2;
  with<objMirvoBlockWithShadow>([&](objMirvoBlockWithShadow& b) {
    // Only the blocks the obstacle layer draws: in view by its own test.
    if (b.image_angle != 0 || b.image_xscale <= 0 || b.image_yscale <= 0 || !scrInView(b)) return;
    double l = b.x - ox * b.image_xscale + kMargin, t = b.y - oy * b.image_yscale + kMargin;
    double r = b.x + (sw - ox) * b.image_xscale - kMargin, bt = b.y + (sh - oy) * b.image_yscale - kMargin;
    int c0 = std::max(g.c0, static_cast<int>(std::ceil(l / kSkyCell)));
    int c1 = std::min(g.c0 + g.cols, static_cast<int>(std::floor(r / kSkyCell)));
    int r0 = std::max(g.r0, static_cast<int>(std::ceil(t / kSkyCell)));
    int r1 = std::min(g.r0 + g.rows, static_cast<int>(std::floor(bt / kSkyCell)));
    for (int row = r0; row < r1; ++row)
      for (int c = c0; c < c1; ++c) g.covered[static_cast<size_t>(row - g.r0) * g.cols + (c - g.c0)] = 1;
  });
  return g;
}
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
  // The shader takes the noise at the corners of what is drawn, so a part of the sky
  // is drawn as cells on the room's grid (their corners stay put as the parts change).
  const double cell = std::max(1, noiseCell);
  // Edges from whole cell numbers: stepping from edge to edge in fractions could stall.
  auto part = [&](double l, double t, double rr, double b) {
    const double row0 = std::floor((surf_y + t) / cell), col0 = std::floor((surf_x + l) / cell);
    for (double row = row0; row * cell - surf_y < b; ++row) {
      const double y = std::max(t, row * cell - surf_y), y1 = std::min(b, (row + 1) * cell - surf_y);
      if (y1 <= y) continue;
      for (double col = col0; col * cell - surf_x < rr; ++col) {
        const double x = std::max(l, col * cell - surf_x), x1 = std::min(rr, (col + 1) * cell - surf_x);
        if (x1 > x) draw_surface_part(bg_surf, x, y, x1 - x, y1 - y, surf_x + x, surf_y + y);
      }
    }
  };
  if (wholeSky || !instance_exists<objMirvoObstacleRenderer>()) {
    part(0, 0, surf_w, surf_h);
    shader_reset();
    return;
  }
  // Painted in runs of open cells, a run going on down the rows as long as the same
  // run stands below it.
  const SkyCells g = coveredCells(surf_x, surf_y, surf_w, surf_h);
  struct Run {
    int c0, c1, r0;
  };
  auto paint = [&](const Run& u, int r1) {
    double l = std::max(0.0, u.c0 * kSkyCell - surf_x), t = std::max(0.0, u.r0 * kSkyCell - surf_y);
    double rr = std::min(surf_w, u.c1 * kSkyCell - surf_x), b = std::min(surf_h, r1 * kSkyCell - surf_y);
    if (rr > l && b > t) part(l, t, rr, b);
  };
  std::vector<Run> going, next;
  for (int r = g.r0; r <= g.r0 + g.rows; ++r) {
    next.clear();
    for (int c = g.c0; r < g.r0 + g.rows && c < g.c0 + g.cols;) {
      if (g.at(c, r)) {
        ++c;
        continue;
      }
      int end = c + 1;
      while (end < g.c0 + g.cols && !g.at(end, r)) ++end;
      next.push_back({c, end, r});
      c = end;
    }
    for (const Run& u : going) {
      auto same = std::find_if(next.begin(), next.end(), [&](Run& v) { return v.c0 == u.c0 && v.c1 == u.c1; });
      if (same != next.end()) same->r0 = u.r0;
      else paint(u, r);
    }
    going.swap(next);
  }
  shader_reset();
}

void objMirvoStarStageBG::ev_destroy() {
  if (surface_exists(bg_surf)) surface_free(bg_surf);
  bg_surf = -4;
}
void objMirvoStarStageBG::ev_room_end() { instance_destroy(); }
void objMirvoStarStageBG::ev_game_end() { instance_destroy(); }

QLMR_REGISTER(objMirvoStarStageBG, d.sprite = -1; d.depth = 100000;);
