#include "stages/kuvo/effects.h"

#include <algorithm>
#include <cmath>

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

void objSpaceShader_Kuvo::ev_draw() {
  if (!truth(doShaders)) return;
  if (tile_count() != hullTiles) findHull();
  shader_set(shSpace_Kuvo);
  shader_set_uniform_f(u_resolution, 800, 608, 0);
  shader_set_uniform_f(u_seconds, sec);
  const double vx = view_xview[0], vy = view_yview[0], vr = vx + view_wview[0], vb = vy + view_hview[0];
  if (underHull) {
    draw_rectangle(vx, vy, vr, vb, false);
    shader_reset();
    return;
  }
  // The view less the cells under hull: runs of open cells a row, within the view.
  // Their edges are the tiles' own, so the two meet without a seam or overlap (and
  // fall on the rasterizer's 4-pixel blocks, none painted twice).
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
  shader_reset();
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
