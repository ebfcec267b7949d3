/*
 * Draws the tower's surroundings from view 0, read afresh at each draw, so the fills and columns
 * follow the camera without moving themselves. The shadow works in two passes: it paints blocks
 * and killers black into its own surface, then lays that surface half transparent over the view, 4
 * pixels lower.
 */
#include "stages/fenk/tower_scenery.h"

#include <cmath>

#include "assets/ids/fenk.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

using namespace engine;

void objFenkOutside::ev_draw() {
  draw_set_colour(make_colour_rgb(14, 7, 43));
  double vx = view_xview[0], vy = view_yview[0], vr = vx + view_wview[0], vb = vy + view_hview[0];
  if (req(type, 0)) draw_rectangle(vx, vy, x, vb, false);
  else if (req(type, 1)) draw_rectangle(x, vy, vr, vb, false);
  else if (req(type, 2)) draw_rectangle(vx, vy, vr, y, false);
}

// Only the rows in view are drawn, each on the room's 32-pixel grid, so the
// column spans any view however tall without drawing its whole height.
void objFenkOutsideBlock::ev_draw() {
  double bottom = view_yview[0] + view_hview[0];
  // floor picks the grid row at or above the view's top, for negative values too: from 100 with a
  // height of 608, the rows run from 96 to 704.
  for (double yy = std::floor(view_yview[0] / 32) * 32; yy < bottom; yy += 32) draw_sprite(sprite_index, 0, x, yy);
}

void objFenkClouds::ev_draw() {
  draw_set_blend_mode(bm_add);
  image_alpha = 0.15;
  x = 0;
  y = 0;
  draw_sprite_tiled_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_blend, image_alpha);
  // Additive blending would otherwise stay on for whatever is drawn next.
  draw_set_blend_mode(bm_normal);
}

void objFenkShadow::ev_create() {
  surfW = 800;
  surfH = 608;
  surf = surface_create(surfW, surfH);
}

void objFenkShadow::ev_draw() {
  // Surfaces are volatile and can vanish between frames, so existence is checked at each draw.
  if (!surface_exists(surf)) surf = surface_create(surfW, surfH);
  if (!surface_set_target(surf)) return;
  draw_clear_alpha(c_black, 0);
  double vx = view_xview[0], vy = view_yview[0];
  // Room positions become surface positions: with the view at x 800, an object at 850 lands at 50.
  auto silhouette = [vx, vy](Instance& o) {
    if (o.sprite_index < 0) return;
    draw_sprite_ext(o.sprite_index, o.image_index, o.x - vx, o.y - vy, o.image_xscale, o.image_yscale,
                    o.image_angle, c_black, o.image_alpha);
  };
  with<objBlock>(silhouette);
  with<objPlayerKiller>(silhouette);
  surface_reset_target();
  draw_surface_ext(surf, vx, vy + 4, 1, 1, 0, c_white, 0.5);
}

void objFenkShadow::ev_destroy() {
  if (surface_exists(surf)) surface_free(surf);
  surf = -1;
}

// Going through instance_destroy lets ev_destroy free the surface when the room ends.
void objFenkShadow::ev_room_end() { instance_destroy(); }

void objFenkBulletSpriteChanger::ev_end_step() {
  with<objBullet>([](objBullet& b) { b.sprite_index = sprFenkBullet; });
}

QLMR_REGISTER(objFenkOutside, d.sprite = sprFenkOutside; d.depth = 300;);
QLMR_REGISTER(objFenkOutsideBlock, d.sprite = sprFenkBlockDark; d.depth = 11;);
QLMR_REGISTER(objFenkClouds, d.sprite = sprFenkClouds; d.depth = -50;);
QLMR_REGISTER(objFenkShadow, d.sprite = -1; d.depth = 200;);
QLMR_REGISTER(objFenkBulletSpriteChanger, d.sprite = -1; d.visible = false; d.depth = 0;);
