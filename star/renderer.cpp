/*
 * Gathers the room's obstacles into one surface and draws it twice per frame. The companion, at
 * depth 1, draws before the renderer at depth -200; its draw event calls fill, which redraws the
 * surface, works out the shader values and lays down the shadow. The renderer's own draw then puts
 * the same surface through the shader, so it relies on fill having run first. Both surfaces belong
 * to the renderer and are freed when it is destroyed.
 */
#include "star/renderer.h"

#include "assets/ids/star.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/block_simple.h"
#include "star/shadow_spikes.h"

using namespace engine;

namespace {
// A shader that will not compile leaves the obstacles flat in the outline
// colour; say so once per run.
bool g_flatNoted = false;

// Draws every instance of one kind that is in view, relative to the view's corner because the
// surface's origin sits there. Without ownSprite an opaque block stands in for the instance's
// sprite, keeping its frame, scale and angle.
void drawFamily(int kind, bool ownSprite, double scale) {
  // A name lookup that finds no object gives a negative index; that family is then skipped.
  if (kind < 0) return;
  with(kind, [&](Instance& o) {
    if (!scrInView(o)) return;
    int spr = ownSprite ? o.sprite_index : sprMirvoOpaqueBlock;
    draw_sprite_ext(spr, o.image_index, o.x - view_xview[0], o.y - view_yview[0], o.image_xscale * scale,
                    o.image_yscale * scale, o.image_angle, c_white, 1);
  });
}
}  // namespace

void objMirvoObstacleRenderer::ev_create() {
  block_texture_sprite = sprStarLevel1BlockTexture;
  texture_h_spd = 0;
  texture_v_spd = 0;
  outline_size = 2;
  outline_col = {20.0 / 255, 24.0 / 255, 46.0 / 255};
  block_surf = -4;
  timer = 0;
  shader = sStarLevelBlocks;
  int sh = static_cast<int>(shader);
  // Uniform handles are looked up once here; changing shader later would leave them pointing into
  // the old one.
  u_outline_w = shader_get_uniform(sh, "u_outline_w");
  u_outline_h = shader_get_uniform(sh, "u_outline_h");
  u_tex_size = shader_get_uniform(sh, "u_tex_size");
  u_outline_color = shader_get_uniform(sh, "u_outline_color");
  u_cam_pos = shader_get_uniform(sh, "u_cam_pos");
  u_texture_h_offset = shader_get_uniform(sh, "u_texture_h_offset");
  u_texture_v_offset = shader_get_uniform(sh, "u_texture_v_offset");
  u_block_texture = shader_get_sampler_index(sh, "u_block_texture");
  instance_create<objMirvoObstacleRendererDrawBack>(x, y);
}

double objMirvoObstacleRenderer::shadowOffset() { return truth(global.reduceEffects) ? 2 : 3; }
double objMirvoObstacleRenderer::shadowAlpha() { return truth(global.reduceEffects) ? 0.15 : 0.3; }

void objMirvoObstacleRenderer::fill() {
  // Surfaces can be lost while the game runs, so existence is checked every frame. An 800 by 608
  // view gives 816 by 624.
  if (!surface_exists(block_surf)) block_surf = surface_create(view_wview[0] + 16, view_hview[0] + 16);
  surface_set_target(block_surf);
  // The surface keeps its last contents, so without this clear moving obstacles would leave
  // trails.
  draw_clear_alpha(c_black, 0);
  if (draw_shows()) {
    drawFamily(objMirvoBlockWithShadow::kIndex, false, 1);
    drawFamily(objMirvoShadowSpike::kIndex, true, 1);
    // Scale 2 doubles the instance's own scale: an image_xscale of 1.5 is drawn at 3.
    drawFamily(object_get_index("objMirvoMovingBlock"), false, 2);
    drawFamily(object_get_index("objMirvoMovingKiller"), true, 1);
  }
  surface_reset_target();
  timer += 1;
  double w = surface_get_width(block_surf), h = surface_get_height(block_surf);
  // Turns pixels into texture coordinates: an outline of 2 on a surface 816 wide is about 0.00245.
  _outline_w = outline_size / w;
  _outline_h = outline_size / h;
  int tex = static_cast<int>(block_texture_sprite);
  _tex_size = 2 * sprite_get_width(tex);
  // The offset grows with the timer: at speed 1 and width 816 the divisor is 51, so it reaches 1
  // after 51 frames.
  _h_tex_offset = texture_h_spd * timer / (w / 16);
  _v_tex_offset = texture_v_spd * timer / (h / 16);
  _block_texture = textureOfItsOwn();
  cam_pos = {view_xview[0], view_yview[0]};
  double off = shadowOffset();
  // Tinting with black leaves only the silhouette, moved left and down by the offset.
  draw_surface_ext(block_surf, view_xview[0] - off, view_yview[0] + off, 1, 1, 0, c_black, shadowAlpha());
}

double objMirvoObstacleRenderer::textureOfItsOwn() {
  int tex = static_cast<int>(block_texture_sprite);
  double w = sprite_get_width(tex), h = sprite_get_height(tex);
  // Rooms may swap the texture sprite while running, so a copy of another sprite or size is
  // dropped and made again below.
  if (surface_exists(tex_surf) && (!req(tex_surf_sprite, tex) || surface_get_width(tex_surf) != w ||
                                   surface_get_height(tex_surf) != h)) {
    surface_free(tex_surf);
  }
  if (!surface_exists(tex_surf)) {
    tex_surf = surface_create(w, h);
    surface_set_target(tex_surf);
    draw_clear_alpha(c_black, 0);
    // Drawing at the sprite's own origin puts its top-left corner at 0, 0; an origin of 16, 16
    // would otherwise cut off a quarter of a 32-pixel tile.
    draw_sprite(tex, 0, sprite_get_xoffset(tex), sprite_get_yoffset(tex));
    surface_reset_target();
    tex_surf_sprite = tex;
  }
  return surface_get_texture(tex_surf);
}

void objMirvoObstacleRenderer::ev_draw() {
  // Nothing to show until the companion has filled the surface.
  if (!surface_exists(block_surf)) return;
  int sh = static_cast<int>(shader);
  if (!shader_is_compiled(sh)) {
    if (!g_flatNoted) show_debug_message("sStarLevelBlocks did not compile: the obstacles are drawn flat");
    g_flatNoted = true;
    // Turns a 0 to 1 component into 0 to 255, so 20.0 / 255 gives 20; a component absent from a
    // short list counts as 0.
    auto c = [&](size_t i) { return outline_col.size() > i ? outline_col[i] * 255 : 0; };
    draw_surface_ext(block_surf, view_xview[0], view_yview[0], 1, 1, 0, make_colour_rgb(c(0), c(1), c(2)), 1);
    return;
  }
  shader_set(sh);
  shader_set_uniform_f(u_outline_w, _outline_w);
  shader_set_uniform_f(u_outline_h, _outline_h);
  shader_set_uniform_f(u_tex_size, _tex_size);
  shader_set_uniform_f_array(u_outline_color, outline_col.data(), static_cast<int>(outline_col.size()));
  shader_set_uniform_f(u_texture_h_offset, _h_tex_offset);
  shader_set_uniform_f(u_texture_v_offset, _v_tex_offset);
  shader_set_uniform_f_array(u_cam_pos, cam_pos.data(), static_cast<int>(cam_pos.size()));
  texture_set_stage(u_block_texture, _block_texture);
  draw_surface(block_surf, view_xview[0], view_yview[0]);
  // Otherwise everything drawn afterwards would go through the block shader as well.
  shader_reset();
}

void objMirvoObstacleRenderer::ev_destroy() {
  if (surface_exists(block_surf)) surface_free(block_surf);
  if (surface_exists(tex_surf)) surface_free(tex_surf);
  // Cleared handles keep a later check from matching a surface that has since been given the same
  // number.
  block_surf = tex_surf = -4;
}
// Surfaces are not released along with an instance, so leaving the room goes through ev_destroy to
// free them.
void objMirvoObstacleRenderer::ev_room_end() { instance_destroy(); }
void objMirvoObstacleRenderer::ev_game_end() { instance_destroy(); }

void objMirvoObstacleRendererDrawBack::ev_draw() {
  with<objMirvoObstacleRenderer>([](objMirvoObstacleRenderer& r) { r.fill(); });
}

QLMR_REGISTER(objMirvoObstacleRenderer, d.sprite = -1; d.depth = -200;);
QLMR_REGISTER(objMirvoObstacleRendererDrawBack, d.sprite = -1; d.depth = 1;);
