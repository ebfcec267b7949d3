/*
 * Spawners send out moving voids, killers remove them at the end of their lane, and a single
 * renderer draws the still and moving ones together. Each frame it collects the shapes in view on
 * one surface, then draws that surface through a shader that gets the fill, outline and distortion
 * settings. Working on the joined picture instead of on each void lets overlapping shapes be
 * treated as one. The helpers at the top build the textures the shader samples and limit how much
 * of the surface is drawn.
 */
#include "final/gimmicks/dark_voids.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/final_gimmicks.h"
#include "final/gimmicks/platforms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/lookup.h"
#include "player/objPlayer.h"

using namespace engine;

// Gives a sprite a texture that holds nothing else, whereas a sprite's own texture can be a page
// shared with others. The surface is kept in surf and rebuilt only when it no longer exists, so
// use one variable per sprite; the caller frees it.
double scrMirvoTextureOfItsOwn(double& surf, int spr, bool distortion) {
  double w = sprite_get_width(spr), h = sprite_get_height(spr);
  if (!surface_exists(surf)) {
    surf = surface_create(w, h);
    surface_set_target(surf);
    if (distortion)
      draw_clear_alpha(make_colour_rgb(128, 128, 128), 1);
    else
      draw_clear_alpha(c_black, 0);
    // Drawing at the sprite's own origin puts its top left corner at 0,0. An origin of 16,16 drawn
    // at 0,0 would lose 16 px on two sides.
    draw_sprite(spr, 0, sprite_get_xoffset(spr), sprite_get_yoffset(spr));
    surface_reset_target();
  }
  return surface_get_texture(surf);
}

// Draws only the part of the surface that has shapes on it, widened by reach for what the shader
// adds around them. Ink from 100 to 164 on a surface drawn at -4 with reach 10 is clipped to 86
// through 170. If the box can't be had, the whole surface is drawn.
void scrMirvoDrawShapesSurface(double surf, double x, double y, double reach) {
  double x1, y1, x2, y2;
  if (!surface_ink_box(surf, x1, y1, x2, y2)) {
    draw_surface(surf, x, y);
    return;
  }
  // An empty box means no shape this frame, so nothing is drawn.
  if (x1 >= x2) return;
  draw_clipped(x + x1 - reach, y + y1 - reach, x + x2 + reach, y + y2 + reach, [&] { draw_surface(surf, x, y); });
}

// Strength is a fraction of the surface, so the longer side gives a margin that covers both axes.
// At 0.01 and 816 px it is 4.08, rounded up to 5, plus 2 makes 7. The outline width isn't passed
// in, so raising outline_size calls for a look here.
double scrMirvoVoidShaderReach(double surf, double distort_strength) {
  const double size = std::max(surface_get_width(surf), surface_get_height(surf));
  return std::ceil(std::fabs(distort_strength) / 2 * size) + 2;
}

void objMirvoDarkVoidSpawner::ev_create() {
  void_type = 0;
  spawn_dir = 0;
  spawn_spd = 2;
  spawn_rot_spd = 0;
  spawn_scale = 1;
  spawn_period = 60;
  t = 0;
  current_dist = 0;
  deactivation_range = 2000;
}

int objMirvoDarkVoidSpawner::voidSprite() const {
  static const int by_type[] = {sprMirvoDarkVoidSquareCenter, sprMirvoDarkVoidDiamond, sprMirvoDarkVoidCircle,
                                sprMirvoDarkVoidTriangleUp, sprMirvoDarkVoidTriangleDown};
  // A void_type outside 1 to 4 falls back to the first entry.
  for (int k = 1; k <= 4; k++)
    if (req(void_type, k)) return by_type[k];
  return by_type[0];
}

void objMirvoDarkVoidSpawner::spawn(double px, double py) {
  auto* v = instance_create<objMirvoMovingDarkVoid>(px, py);
  v->sprite_index = voidSprite();
  v->direction = spawn_dir;
  v->speed = spawn_spd;
  v->image_xscale = v->image_yscale = spawn_scale;
  v->rot_spd = spawn_rot_spd;
}

void objMirvoDarkVoidSpawner::ev_step() {
  t += 1;
  // t is raised before the test, so the first void comes at step 60, not at 0. A period of zero or
  // less turns timed spawning off and keeps fmod from dividing by zero.
  if (spawn_period > 0 && req(std::fmod(t, spawn_period), 0)) spawn(x, y);
}

void objMirvoDarkVoidSpawner::ev_room_start() {
  if (instance_exists<objPlayer>() && distance_to_object(*this, objPlayer::kIndex) > deactivation_range) return;
  // The gap passed is what a void travels in one period, 60 steps at 2 px = 120 px, so these voids
  // are spaced like the ones ev_step adds later.
  scrMirvoPrefillLane(*this, spawn_dir, spawn_period * spawn_spd, current_dist, objMirvoDarkVoidKiller::kIndex,
                      [&](double px, double py) { spawn(px, py); });
}

void objMirvoDarkVoidKiller::col_void(objMirvoMovingDarkVoid& other) { engine::instance_destroy(&other); }

void objMirvoDarkVoidRenderer::ev_create() {
  // The count includes this instance, so a second renderer removes itself and the voids aren't
  // drawn twice.
  if (instance_number(object_index) >= 2) {
    instance_destroy();
    return;
  }
  void_surf = -4;
  // The fill is the dark clones' texture; without them the voids are filled plain dark.
  texture_sprite = kid::asset("sprMirvoDarkCloneTexture");
  if (texture_sprite < 0) texture_sprite = sprMirvoDarkVoidSquare;  // the plain dark square
  texture_h_spd = 0.25;
  texture_v_spd = 0.2;
  outline_size = 2;
  outline_col = {0.8, 47.0 / 255, 123.0 / 255};
  distort_sprite = sprMirvoHeatHazeDistortionTex;
  distort_size = 0.7;
  distort_strength = 0.01;
  shader_t = 0;
  shader = sDarkVoid;
  int sh = static_cast<int>(shader);
  // Looked up once here and reused each frame; the names must match those in the shader.
  u_outline_w = shader_get_uniform(sh, "u_outline_w");
  u_outline_h = shader_get_uniform(sh, "u_outline_h");
  u_tex_size = shader_get_uniform(sh, "u_tex_size");
  u_outline_color = shader_get_uniform(sh, "u_outline_color");
  u_cam_pos = shader_get_uniform(sh, "u_cam_pos");
  u_texture_h_offset = shader_get_uniform(sh, "u_texture_h_offset");
  u_texture_v_offset = shader_get_uniform(sh, "u_texture_v_offset");
  u_inner_texture = shader_get_sampler_index(sh, "u_inner_texture");
  u_distort_tex = shader_get_sampler_index(sh, "distort_tex");
  u_distort_time = shader_get_uniform(sh, "distort_time");
  u_distort_size = shader_get_uniform(sh, "distort_size");
  u_distort_strength = shader_get_uniform(sh, "distort_strength");
  cam_pos = {0, 0};
}

// Surfaces aren't freed along with the instance that made them. The test skips those never
// created.
void objMirvoDarkVoidRenderer::ev_destroy() {
  for (double s : {void_surf, texture_surf, distort_surf})
    if (surface_exists(s)) surface_free(s);
}

void objMirvoDarkVoidRenderer::ev_draw() {
  // The 16 extra px leave 4 at the left and top and 12 at the right and bottom.
  if (!surface_exists(void_surf)) void_surf = surface_create(view_wview[0] + 16, view_hview[0] + 16);
  surface_set_target(void_surf);
  draw_clear_alpha(c_black, 0);
  // Turns room positions into surface positions: with the view at 400, a void at 500 lands on 104,
  // and drawing the surface at 396 puts it back at 500.
  auto put = [](Instance& v) {
    if (scrInView(v))
      draw_sprite_ext(v.sprite_index, v.image_index, v.x - view_xview[0] + 4, v.y - view_yview[0] + 4,
                      v.image_xscale, v.image_yscale, v.image_angle, c_white, v.image_alpha);
  };
  if (draw_shows()) {
    with<objMirvoDarkVoid>(put);
    with<objMirvoMovingDarkVoid>(put);
  }
  surface_reset_target();
  // Advances even when no shapes were drawn above, so the animation doesn't pause.
  shader_t += 1;
  double w = surface_get_width(void_surf), h = surface_get_height(void_surf);
  double tex_w = sprite_get_width(static_cast<int>(texture_sprite));
  double time = shader_t / 400;
  double tex_size = 2 * tex_w;
  double h_off = texture_h_spd * shader_t / (w / 16), v_off = texture_v_spd * shader_t / (h / 16);
  cam_pos = {view_xview[0], view_yview[0]};
  // Changes only the copy handed to the shader, 400 becoming 300; the view and the void positions
  // stay as they are.
  if (global.reduceEffects > 0.5) cam_pos = {cam_pos[0] * 0.75, cam_pos[1] * 0.75};
  int sh = static_cast<int>(shader);
  // Both textures are made before the shader is set: making one draws.
  double fill_tex = scrMirvoTextureOfItsOwn(texture_surf, static_cast<int>(texture_sprite));
  double distort_page = scrMirvoTextureOfItsOwn(distort_surf, static_cast<int>(distort_sprite));
  texture_set_interpolation_ext(static_cast<int>(u_distort_tex), true);
  shader_set(sh);
  // Pixels become fractions of the surface, per axis, so the rim is equally thick both ways: 2 px
  // of 816 is about 0.00245.
  shader_set_uniform_f(u_outline_w, outline_size / w);
  shader_set_uniform_f(u_outline_h, outline_size / h);
  shader_set_uniform_f(u_tex_size, tex_size);
  shader_set_uniform_f_array(u_outline_color, outline_col.data(), 3);
  shader_set_uniform_f(u_texture_h_offset, h_off);
  shader_set_uniform_f(u_texture_v_offset, v_off);
  shader_set_uniform_f_array(u_cam_pos, cam_pos.data(), 2);
  texture_set_stage(u_inner_texture, fill_tex);
  shader_set_uniform_f(u_distort_time, time);
  shader_set_uniform_f(u_distort_size, distort_size);
  shader_set_uniform_f(u_distort_strength, distort_strength);
  texture_set_stage(u_distort_tex, distort_page);
  // The shapes sit 4 px into the surface so a rim at the view's edge is not cut; draw it back by as much,
  // or every void is seen 4 px right of and below the mask that kills.
  scrMirvoDrawShapesSurface(void_surf, view_xview[0] - 4, view_yview[0] - 4,
                            scrMirvoVoidShaderReach(void_surf, distort_strength));
  // Later draws would otherwise still go through this shader.
  shader_reset();
  texture_set_interpolation(false);
}

QLMR_REGISTER(objMirvoDarkVoid, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoDarkVoidSquare, d.sprite = sprMirvoDarkVoidSquare;);
QLMR_REGISTER(objMirvoDarkVoidDiamond, d.sprite = sprMirvoDarkVoidDiamond;);
QLMR_REGISTER(objMirvoDarkVoidCircle, d.sprite = sprMirvoDarkVoidCircle;);
QLMR_REGISTER(objMirvoDarkVoidTriangleUp, d.sprite = sprMirvoDarkVoidTriangleUp;);
QLMR_REGISTER(objMirvoDarkVoidTriangleDown, d.sprite = sprMirvoDarkVoidTriangleDown;);
// Has no sprite until spawn() assigns one.
QLMR_REGISTER(objMirvoMovingDarkVoid, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoDarkVoidSpawner, d.sprite = sprMirvoVoidSpawner; d.depth = -1000; d.visible = false;);
QLMR_REGISTER(objMirvoDarkVoidKiller, d.sprite = sprMirvoVoidKiller; d.depth = -1000; d.visible = false;
              d.collide(&objMirvoDarkVoidKiller::col_void););
QLMR_REGISTER(objMirvoDarkVoidRenderer, d.sprite = -1; d.depth = -100;);
