// The boss's picture: body, crown and face into a view-sized surface; while a
// shield is up it is added there and the whole surface is bent through the
// ripples' normal map; then the shield's health ring, the ring of stars and
// the intro's black fade.
#include <algorithm>
#include <cmath>

#include "assets/ids/final_boss2.h"
#include "assets/ids/stageflow.h"
#include "final/boss2/boss.h"
#include "final/boss2/tunnel.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// The part of a surface that pictures drawn into it can reach, in whole pixels.
struct Reach {
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  // A sprite at (x, y), scaled and turned any way: within its farthest corner's distance.
  void add(int spr, double x, double y, double xs, double ys) {
    if (spr < 0) return;
    double ox = sprite_get_xoffset(spr), oy = sprite_get_yoffset(spr);
    double far = std::hypot(std::max(ox, sprite_get_width(spr) - ox), std::max(oy, sprite_get_height(spr) - oy)) *
                 std::max(std::fabs(xs), std::fabs(ys));
    l = std::min(l, x - far), t = std::min(t, y - far), r = std::max(r, x + far), b = std::max(b, y + far);
  }
  // Draws that part of the surface where the whole of it would stand, grown by `margin`
  // pixels: the rest of it is clear, and a clear pixel drawn changes nothing.
  void draw_part(double surf, double x, double y, double margin) const {
    double w = surface_get_width(surf), h = surface_get_height(surf);
    double x0 = std::max(0.0, std::floor(l - margin)), y0 = std::max(0.0, std::floor(t - margin));
    double x1 = std::min(w, std::ceil(r + margin)), y1 = std::min(h, std::ceil(b + margin));
    if (x1 > x0 && y1 > y0) draw_surface_part(surf, x0, y0, x1 - x0, y1 - y0, x + x0, y + y0);
  }
};
}  // namespace

void objMirvoFinalBoss2::ev_draw() {
  double vx = view_xview[0], vy = view_yview[0];
  double px = draw_x - vx, py = draw_y - vy;
  if (!surface_exists(srf_shield)) srf_shield = surface_create(view_wview[0], view_hview[0]);
  surface_set_target(srf_shield);
  draw_clear_alpha(c_black, 0);
  draw_sprite_ext(sprite_index, image_index, px, py, draw_xscale, draw_yscale, image_angle, image_blend,
                  image_alpha);
  double cy = py + crown_y_offset * draw_yscale;
  Reach drawn;
  drawn.add(sprite_index, px, py, draw_xscale, draw_yscale);
  drawn.add(sprMirvoAstralCrown, px, cy, draw_xscale, draw_yscale);
  if (rne(eyes_sprite, -1)) drawn.add(static_cast<int>(eyes_sprite), px, py, draw_xscale, draw_yscale);
  if (rne(mouth_sprite, -1)) drawn.add(static_cast<int>(mouth_sprite), px, py, draw_xscale, draw_yscale);
  draw_sprite_ext(sprMirvoAstralCrown, 0, px, cy, draw_xscale, draw_yscale, image_angle, image_blend, image_alpha);
  draw_sprite_ext(sprMirvoAstralCrown, 1, px, cy, draw_xscale, draw_yscale, image_angle,
                  static_cast<int>(crown_star_col), image_alpha);
  // The face shows at full strength while the body is still fading in.
  if (rne(eyes_sprite, -1))
    draw_sprite_ext(static_cast<int>(eyes_sprite), eyes_img_index, px, py, draw_xscale, draw_yscale, image_angle,
                    image_blend, 1);
  if (rne(mouth_sprite, -1))
    draw_sprite_ext(static_cast<int>(mouth_sprite), mouth_img_index, px, py, draw_xscale, draw_yscale, image_angle,
                    image_blend, 1);
  surface_reset_target();

  int star_col = static_cast<int>(crown_star_attack_col);
  if (shield_alpha > 0) {
    surface_set_target(srf_shield);
    draw_sprite_ext(sprMirvoFB2Shield, 0, px, py, shield_scale, shield_scale, 0, star_col, shield_alpha);
    draw_sprite_ext(sprMirvoCrystalStars, current_star, px, py, 2, 2, 0, c_white, shield_star_alpha);
    draw_set_blend_mode(bm_add);
    draw_sprite_ext(sprMirvoFB2Shield, 0, px, py, shield_scale, shield_scale, 0, star_col, shield_impact_alpha);
    draw_sprite_ext(sprMirvoCrystalStars, current_star, px, py, 2, 2, 0, c_white, shield_impact_alpha);
    draw_set_blend_mode(bm_normal);
    surface_reset_target();
    drawn.add(sprMirvoFB2Shield, px, py, shield_scale, shield_scale);
    drawn.add(sprMirvoCrystalStars, px, py, 2, 2);

    if (!surface_exists(srf_waves)) {
      srf_waves = surface_create(view_wview[0], view_hview[0]);
      tex_waves = surface_get_texture(srf_waves);
    }
    surface_set_target(srf_waves);
    draw_clear_alpha(make_colour_rgb(127, 127, 255), 1);
    draw_set_blend_mode_ext(bm_dest_colour, bm_src_colour);
    shader_set(sAddNormalMaps);
    double ss = shield_scale, sa = shield_alpha;
    with<objMirvoFB2DistortionRing>([&](objMirvoFB2DistortionRing& r) {
      draw_sprite_ext(r.sprite_index, 0, px, py, r.image_xscale * ss, r.image_yscale * ss, 0, c_white,
                      r.image_alpha * sa);
    });
    shader_reset();
    draw_set_blend_mode(bm_normal);
    surface_reset_target();

    shader_set(static_cast<int>(shader));
    shader_set_uniform_f(u_fx_strength, fx_strength);
    shader_set_uniform_f(u_aspect, aspect);
    shader_set_uniform_f(u_aberration, aberration);
    texture_set_stage(u_tex_waves, tex_waves);
    // The bend moves a pixel's samples by up to fx_strength of the picture (aberration
    // times more for the split colours), so pixels that far round the pictures may show them.
    double bend = fx_strength * (1 + std::fabs(aberration)) * std::max(view_wview[0] / aspect, view_hview[0]);
    drawn.draw_part(srf_shield, vx, vy, std::ceil(bend) + 2);
    shader_reset();
  } else {
    drawn.draw_part(srf_shield, vx, vy, 2);
  }

  if (shield_health_ring_alpha > 0) {
    scrMirvoDrawPieTexExt(draw_x, draw_y, shield_health_ring_circum, sprMirvoFB2ShieldHealthRing, 0, star_col,
                          shield_health_ring_alpha);
    draw_set_blend_mode(bm_add);
    scrMirvoDrawPieTexExt(draw_x, draw_y, shield_health_ring_circum, sprMirvoFB2ShieldHealthRing, 0, star_col,
                          shield_impact_alpha);
    scrMirvoDrawPieTexExt(draw_x, draw_y, shield_health_ring_regen_circum, sprMirvoFB2ShieldHealthRing, 0, star_col,
                          shield_health_ring_regen_alpha);
    draw_set_blend_mode(bm_normal);
  }

  if (star_ring_alpha > 0) {
    double n = stars_left();
    for (int i = 0; i < n; i++) {
      double a = star_ring_angle + 360 / n * i;
      double s = dsin(a), c = dcos(a);
      draw_sprite_ext(sprMirvoCrystalStars, star_at(i), draw_x + s * star_ring_rad, star_ring_y, c * star_ring_scale,
                      c * star_ring_scale, 0, c_white, c * star_ring_alpha);
    }
  }
}

void objMirvoFinalBoss2::ev_draw_gui() {
  draw_set_alpha(fade_in_alpha);
  draw_set_colour(c_black);
  draw_rectangle(-1, -1, 800, 608, false);
  draw_set_alpha(1);
}
