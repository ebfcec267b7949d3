#include "stages/kuvo/effects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/ids/kuvo.h"
#include "player/objPlayer.h"

using namespace engine;

void objSpaceShader_Kuvo::ev_create() {
  doShaders = shaders_are_supported() ? 1 : 0;
  if (truth(doShaders)) {
    u_resolution = shader_get_uniform(shSpace_Kuvo, "iResolution");
    u_seconds = shader_get_uniform(shSpace_Kuvo, "iTime");
  }
  sec = current_second() * current_minute();
  shaderGrace = 30;
}

// Slow steps count over the whole stay, not only in a row, and not while the Kid is dead.
void objSpaceShader_Kuvo::ev_step() {
  sec += 1 / room_speed;
  if (fps_real < 50 && instance_exists<objPlayer>()) {
    shaderGrace -= 1;
    if (shaderGrace <= 0) doShaders = 0;
  }
}

namespace {
constexpr int kCell = 32;
}

// The hull's tiles are opaque and drawn after the field, so the field is only
// painted where no tile covers a whole cell: most of a room is hull, and each
// pixel of the field costs some eighty steps of its fold.
void objSpaceShader_Kuvo::findHull() {
  std::vector<double> ids = tile_get_ids();
  hullTiles = ids.size();
  hullCols = std::max(0, static_cast<int>(std::ceil(room_width / kCell)));
  hullRows = std::max(0, static_cast<int>(std::ceil(room_height / kCell)));
  hull.assign(static_cast<size_t>(hullCols) * hullRows, 0);
  for (double id : ids) {
    double w = tile_get_width(id), h = tile_get_height(id);
    if (tile_get_background(id) != bKuvoHull || !tile_get_visible(id) || tile_get_alpha(id) < 1 ||
        tile_get_depth(id) >= depth || w <= 0 || h <= 0)
      continue;
    double tx = tile_get_x(id), ty = tile_get_y(id);
    int c0 = std::max(0, static_cast<int>(std::ceil(tx / kCell)));
    int r0 = std::max(0, static_cast<int>(std::ceil(ty / kCell)));
    int c1 = std::min(hullCols, static_cast<int>(std::floor((tx + w) / kCell)));
    int r1 = std::min(hullRows, static_cast<int>(std::floor((ty + h) / kCell)));
    for (int r = r0; r < r1; ++r)
      for (int c = c0; c < c1; ++c) hull[static_cast<size_t>(r) * hullCols + c] = 1;
  }
}

bool objSpaceShader_Kuvo::hullAt(int col, int row) const {
  return col >= 0 && row >= 0 && col < hullCols && row < hullRows && hull[static_cast<size_t>(row) * hullCols + col];
}

// The field is five slices through a folded space, each a picture of a plane that
// drifts with the clock: slice k (s = k / 10) moves 4 / k pixels right and 2 / k down
// a step, so k steps on it is its picture of k steps ago moved by (4, 2), and by as
// far as the view moved. Each slice keeps its last k + 1 pictures, and a frame folds
// only the pixels that moved into it (a few columns and rows, not the 85 fold steps of
// every pixel).
namespace {
struct SlicePicture {
  double surface = -1;
  unsigned epoch = 0;  // 0: holds nothing
  double sec = 0, vx = 0, vy = 0;
};
constexpr int kSlices = 5;
std::vector<SlicePicture> g_slices[kSlices];  // slice k holds k + 2 pictures
unsigned g_epochs = 0;

// The two passes' uniforms, looked up once (each lookup is a search by name).
struct SliceUniforms {
  double view, depth, res, time;    // shSpaceSlice_Kuvo
  double sum_view, slice[kSlices];  // shSpaceSum_Kuvo
};
const SliceUniforms& slice_uniforms() {
  static const SliceUniforms u = [] {
    SliceUniforms s{};
    s.view = shader_get_uniform(shSpaceSlice_Kuvo, "uView");
    s.depth = shader_get_uniform(shSpaceSlice_Kuvo, "uDepth");
    s.res = shader_get_uniform(shSpaceSlice_Kuvo, "iResolution");
    s.time = shader_get_uniform(shSpaceSlice_Kuvo, "iTime");
    s.sum_view = shader_get_uniform(shSpaceSum_Kuvo, "uView");
    for (int k = 0; k < kSlices; ++k)
      s.slice[k] = shader_get_sampler_index(shSpaceSum_Kuvo, "uSlice" + std::to_string(k));
    return s;
  }();
  return u;
}

}  // namespace

bool objSpaceShader_Kuvo::paintSlices(double vx, double vy, int w, int h) {
  if (epoch == 0) epoch = ++g_epochs;
  const SliceUniforms& u = slice_uniforms();
  float depth = 0.1f;  // as the shader's own sum steps it, in floats
  for (int k = 0; k < kSlices; ++k, depth += 0.1f) {
    std::vector<SlicePicture>& ring = g_slices[k];
    ring.resize(static_cast<size_t>(k) + 2);
    for (SlicePicture& pic : ring)
      if (!surface_exists(pic.surface) || surface_get_width(pic.surface) != w || surface_get_height(pic.surface) != h) {
        if (surface_exists(pic.surface)) surface_free(pic.surface);
        pic = SlicePicture{};
        pic.surface = surface_create(w, h);
        if (!surface_exists(pic.surface)) return false;
      }
    SlicePicture& out = ring[frames % ring.size()];
    // An older picture of this room's field that lies a whole number of pixels away:
    // each pixel of the new one is its pixel (sx, sy) further on.
    const SlicePicture* old = nullptr;
    int sx = 0, sy = 0;
    for (const SlicePicture& pic : ring) {
      if (&pic == &out || pic.epoch != epoch) continue;
      const double drift = (sec - pic.sec) * 0.005 / (depth * 0.0005);
      const double dx = 2 * drift + vx - pic.vx, dy = -drift + vy - pic.vy;
      const double rx = std::round(dx), ry = std::round(dy);
      if (std::abs(dx - rx) > 1e-3 || std::abs(dy - ry) > 1e-3 || std::abs(rx) >= w || std::abs(ry) >= h) continue;
      if (!old || std::abs(rx) + std::abs(ry) < std::abs(sx) + std::abs(sy))
        old = &pic, sx = static_cast<int>(rx), sy = static_cast<int>(ry);
    }
    if (old)
      surface_copy_part(out.surface, std::max(0, -sx), std::max(0, -sy), old->surface, std::max(0, sx), std::max(0, sy),
                        w - std::abs(sx), h - std::abs(sy));
    surface_set_target(out.surface);
    shader_set(shSpaceSlice_Kuvo);
    shader_set_uniform_f(u.res, 800, 608, 0);
    shader_set_uniform_f(u.time, sec);
    shader_set_uniform_f(u.depth, depth);
    shader_set_uniform_f(u.view, vx, vy);
    // The bytes are the float's, not a colour to blend. draw_rectangle fills through
    // its second corner.
    draw_enable_alphablend(false);
    if (!old) {
      draw_rectangle(0, 0, w - 1, h - 1, false);
    } else {
      // The columns and rows that moved in.
      if (sx > 0) draw_rectangle(w - sx, 0, w - 1, h - 1, false);
      if (sx < 0) draw_rectangle(0, 0, -sx - 1, h - 1, false);
      const int x0 = std::max(0, -sx), x1 = w - std::max(0, sx);
      if (sy > 0 && x1 > x0) draw_rectangle(x0, h - sy, x1 - 1, h - 1, false);
      if (sy < 0 && x1 > x0) draw_rectangle(x0, 0, x1 - 1, -sy - 1, false);
    }
    draw_enable_alphablend(true);
    shader_reset();
    surface_reset_target();
    out.epoch = epoch, out.sec = sec, out.vx = vx, out.vy = vy;
  }
  return true;
}

// Some 40 MB of pictures: not kept past the stage's rooms.
void objSpaceShader_Kuvo::ev_room_end() {
  for (std::vector<SlicePicture>& ring : g_slices) {
    for (SlicePicture& pic : ring)
      if (surface_exists(pic.surface)) surface_free(pic.surface);
    ring.clear();
  }
}

void objSpaceShader_Kuvo::ev_draw() {
  if (!truth(doShaders)) return;
  if (tile_count() != hullTiles) findHull();
  const double vx = view_xview[0], vy = view_yview[0], vr = vx + view_wview[0], vb = vy + view_hview[0];
  const int w = static_cast<int>(view_wview[0]), h = static_cast<int>(view_hview[0]);
  // The kept pictures are of the room's pixels under the view (a pixel more each way,
  // for a view that stands between pixels): a view drawn to its port a pixel for a
  // pixel.
  const double px = std::floor(vx), py = std::floor(vy);
  const bool kept = keepSlices && w == view_wview[0] && h == view_hview[0] && view_wport[0] == w &&
                    view_hport[0] == h && view_angle[0] == 0 && w > 0 && h > 0 && paintSlices(px, py, w + 1, h + 1);
  ++frames;
  if (kept) {
    shader_set(shSpaceSum_Kuvo);
    const SliceUniforms& u = slice_uniforms();
    shader_set_uniform_f(u.sum_view, px, py);
    for (int k = 0; k < kSlices; ++k) {
      const std::vector<SlicePicture>& ring = g_slices[k];
      texture_set_stage(u.slice[k], surface_get_texture(ring[(frames - 1) % ring.size()].surface));
    }
  } else {
    shader_set(shSpace_Kuvo);
    shader_set_uniform_f(u_resolution, 800, 608, 0);
    shader_set_uniform_f(u_seconds, sec);
  }
  if (underHull) {
    draw_rectangle(vx, vy, vr, vb, false);
    shader_reset();
    return;
  }
  fillOpen(vx, vy, vr, vb);
  shader_reset();
}

// The view less the cells under hull: runs of open cells a row, within the view.
// Their edges are the tiles' own, so the two meet without a seam or overlap (and
// fall on the rasterizer's 4-pixel blocks, none painted twice).
void objSpaceShader_Kuvo::fillOpen(double vx, double vy, double vr, double vb) {
  const int c0 = static_cast<int>(std::floor(vx / kCell)), c1 = static_cast<int>(std::floor(vr / kCell));
  const int r0 = static_cast<int>(std::floor(vy / kCell)), r1 = static_cast<int>(std::floor(vb / kCell));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1;) {
      if (hullAt(c, r)) {
        ++c;
        continue;
      }
      int end = c + 1;
      while (end <= c1 && !hullAt(end, r)) ++end;
      // draw_rectangle fills through x2 and y2, as it did over the whole view.
      draw_rectangle(std::max(vx, c * kCell + 0.0), std::max(vy, r * kCell + 0.0), std::min(vr, end * kCell - 1.0),
                     std::min(vb, (r + 1) * kCell - 1.0), false);
      c = end;
    }
}

void objExplosion_Kuvo::ev_create() {
  image_speed = 1.0 / 3.0;
  audio_play_sound(sndExplosion1_Kuvo, 0, false);
  alarm[0] = 25;
}

void objExplosion_Kuvo::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objWhiteFlashSlow_Kuvo::ev_create() {
  image_alpha = 1;
  depth = -20;
}

void objWhiteFlashSlow_Kuvo::ev_step() {
  image_alpha -= 0.008;
  if (rle(image_alpha, 0)) instance_destroy();
}

QLMR_REGISTER(objSpaceShader_Kuvo, d.sprite = -1; d.depth = 10000000;);
QLMR_REGISTER(objExplosion_Kuvo, d.sprite = sprExplosion1_Kuvo;);
QLMR_REGISTER(objWhiteFlashSlow_Kuvo, d.sprite = sprWhiteScreen_Kuvo;);
