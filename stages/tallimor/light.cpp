/*
 * Darkens the view by subtracting a grey surface from it, with a pool of light cut out around the
 * Kid. The surface's handle is shared through globalStages.light. A step refills it, the end step
 * cuts the pool and the draw event lays it over the view, in that order, since a later fill would
 * wipe out the pool. A second object tints the whole view.
 */
#include "stages/tallimor/light.h"

#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "stages/globals_stages.h"

using namespace engine;

namespace {

// 192 in each of red, green and blue: subtracted from a white pixel it leaves 63.
constexpr int kSilver = 12632256;

// A lost surface is made again wherever it is about to be used, so the darkness
// is never drawn from a surface that is gone.
bool lightReady() {
  // Sized to the view, so a surface pixel matches a view pixel.
  if (!surface_exists(globalStages.light)) globalStages.light = surface_create(view_wview[0], view_hview[0]);
  return surface_exists(globalStages.light);
}

void fillDark() {
  surface_set_target(globalStages.light);
  draw_set_colour(kSilver);
  draw_rectangle(0, 0, view_wview[0], view_hview[0], false);
  surface_reset_target();
}

}  // namespace

void objTallimorLight::ev_create() { globalStages.light = surface_create(view_wview[0], view_hview[0]); }

void objTallimorLight::ev_step() {
  if (surface_exists(globalStages.light))
    fillDark();
  else
    globalStages.light = surface_create(view_wview[0], view_hview[0]);
}

void objTallimorLight::ev_end_step() {
  if (!lightReady()) return;
  // Subtracting white fading to black clears the darkness at the centre and leaves it whole at the
  // rim, 400 pixels out.
  draw_set_blend_mode(bm_subtract);
  surface_set_target(globalStages.light);
  with<objPlayer>([](objPlayer& k) {
    // Room positions become surface positions by taking off the view's corner: x 1000 in a view at
    // 800 is drawn at 200.
    draw_ellipse_color(k.x - 400 - view_xview[0], k.y - 400 - view_yview[0], k.x + 400 - view_xview[0],
                       k.y + 400 - view_yview[0], 16777215, 0, false);
  });
  surface_reset_target();
  draw_set_blend_mode(bm_normal);
}

void objTallimorLight::ev_draw() {
  // Remade this late it has not been filled yet: fill it now rather than draw it empty.
  if (!surface_exists(globalStages.light)) {
    if (!lightReady()) return;
    fillDark();
  }
  draw_set_blend_mode(bm_subtract);
  draw_surface(globalStages.light, view_xview[0], view_yview[0]);
  draw_set_blend_mode(bm_normal);
}

// Destroying the instance here lets ev_destroy free the surface before the next room.
void objTallimorLight::ev_room_end() { instance_destroy(); }

void objTallimorLight::ev_destroy() {
  if (surface_exists(globalStages.light)) surface_free(globalStages.light);
  globalStages.light = -1;
}

void objTallimorColorOverlay::ev_create() { color = 8421504; }

void objTallimorColorOverlay::ev_draw() {
  draw_set_colour(static_cast<int>(color));
  draw_set_alpha(0.2);
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  draw_set_alpha(1);
}

QLMR_REGISTER(objTallimorLight, d.depth = -100; d.visible = true;);
QLMR_REGISTER(objTallimorColorOverlay, d.depth = -100000; d.visible = true;);
