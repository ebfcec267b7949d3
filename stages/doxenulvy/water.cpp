/*
 * Carries the water's height between rooms, draws the water's shimmer and limits the player's
 * breath. In a frame, the shader handler starts collecting at draw begin, the water bodies add
 * their boxes as they draw, and draw end repaints and blurs the mask if the boxes changed. Post
 * draw then shows a copy of the scene through the water shader, using that mask. The handles in
 * globalDoxenulvy and the boxes in g_mask are shared between these steps. The level, shader and
 * breath instances persist, and end themselves at the start of a room without a water marker.
 */
#include "stages/doxenulvy/water.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/ids/blocks.h"
#include "assets/ids/doxenulvy.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/doxenulvy/globals_doxenulvy.h"

using namespace engine;

namespace {
constexpr double kSurfaceSize = 1024;

// The blurred water mask is kept while the boxes drawn into it stay the same (the
// flooded rooms' view stands still and their water mostly does): its two blur passes
// over the mask were most of a frame. Drawing only, so not part of the game's state.
struct MaskBox {
  // Position is relative to the view, so a moving view changes the box as moving water does. The
  // comparison is exact, and any difference, even in alpha, forces a repaint.
  double l, t, w, h, alpha;
  bool operator==(const MaskBox&) const = default;
};
// kept holds the boxes the mask was last painted from, and drawn those of the current frame. kept
// may be relied on just while valid is true; collecting is true between the handler's draw begin
// and draw end.
struct KeptMask {
  std::vector<MaskBox> kept, drawn;
  bool valid = false, collecting = false;
} g_mask;

// A surface that has gone takes its pixels with it, so the mask must be repainted even if the
// boxes are unchanged. Call this rather than keepSurface for the water's surfaces, or a blank new
// one could pass for the finished mask.
void ensureSurface(double& s) {
  if (!surface_exists(s)) g_mask.valid = false;
  doxen::keepSurface(s, kSurfaceSize, kSurfaceSize);
}
using doxen::freeSurface;
}  // namespace

void doxen::keepSurface(double& s, double w, double h) {
  if (!surface_exists(s)) s = surface_create(w, h);
}

// The handle goes back to -1, so a second call does not act on an old number and keepSurface can
// later create a new surface.
void doxen::freeSurface(double& s) {
  if (surface_exists(s)) surface_free(s);
  s = -1;
}

// Gives 0 when no handler exists, so a caller that must tell that from a fresh counter has to
// check for the handler itself, as the arrows do.
double doxen::shaderCounter() {
  auto* h = first<objDoxen_WaterShaderHandler>();
  return h ? h->counter : 0;
}

// Fits the 800 by 608 view into the window at one scale, centred, with the tighter side deciding.
// A 1600 by 900 window is wider than the view's shape, so the scale is 900 / 608, about 1.48, with
// x about 208 and y about 0.
doxen::Fit doxen::fitToWindow(double ww, double wh) {
  double scale = ww > wh * 800.0 / 608.0 ? wh / 608.0 : ww / 800.0;
  return {ww / 2 - 400 * scale, wh / 2 - 304 * scale, scale};
}

// --- the level ---

void objDoxen_WaterLevel::ev_create() {
  init = 0;
  resetLevel = 1;
  if (instance_number<objDoxen_WaterLevel>() < 2) init = 1;
  else instance_destroy();
  // A negative level means none has been recorded yet, so the first room's water supplies it.
  waterLevel = -1;
  relativeLevel = 0;
  riseSpeed = 2;
}

// relativeLevel is the rise still to come: positive moves the water up, towards smaller y. The min
// keeps the last step from overshooting: 5 at speed 2 moves 2, 2 and 1, and ends at exactly 0.
// Without a water body the remaining rise waits.
void objDoxen_WaterLevel::ev_step() {
  if (!instance_exists<objDoxen_ShaderWater>() || relativeLevel == 0) return;
  double d = sign(relativeLevel) * std::min(std::fabs(relativeLevel), riseSpeed);
  waterLevel -= d;
  relativeLevel -= d;
  with<objDoxen_ShaderWater>([&](objDoxen_ShaderWater& w) {
    // A body flagged as static stays put, though the recorded level still changes.
    if (w.starStage3Static == 0) w.y -= d;
  });
}

void objDoxen_WaterLevel::ev_room_start() {
  if (!instance_exists<objDoxen_WaterMarker>()) {
    instance_destroy();
    return;
  }
  if (init != 1) return;
  with<objDoxen_ShaderWater>([&](objDoxen_ShaderWater& w) {
    // Normally the room's own water sets the level and cancels an unfinished rise. After
    // objDoxen_RoomTransition has cleared resetLevel, the recorded height is put on the water
    // instead, and a rise under way goes on.
    if (waterLevel < 0 || resetLevel == 1) {
      waterLevel = w.y;
      relativeLevel = 0;
    } else {
      w.y = waterLevel;
      // The carry-over holds for one arrival; the next room uses its own height unless the flag is
      // cleared again.
      resetLevel = 1;
    }
  });
}

// --- the water body ---

void objDoxen_ShaderWater::ev_create() {
  objWaterUnrefreshing::ev_create();
  starStage3Static = 0;
}

void objDoxen_ShaderWater::ev_draw() {
  draw_self();
  ensureSurface(globalDoxenulvy.waterSurface);
  // The mask starts at the view's corner, so a body at x 900 with the view at 800 is painted at
  // 100.
  double l = x - view_xview[0], t = y - view_yview[0];
  if (g_mask.collecting) {
    // The shimmer's handler paints the mask at the end of the frame if it changed.
    g_mask.drawn.push_back({l, t, sprite_width(), sprite_height(), draw_get_alpha()});
    return;
  }
  if (!surface_set_target(globalDoxenulvy.waterSurface)) return;
  draw_set_colour(255);
  draw_rectangle(l, t, l + sprite_width(), t + sprite_height(), false);
  draw_set_colour(c_white);
  surface_reset_target();
}

// --- the shimmer ---

void objDoxen_WaterShaderHandler::ev_create() {
  counter = 0;
  init = 0;
  if (instance_number<objDoxen_WaterShaderHandler>() < 2) {
    // init marks the one instance that owns the surfaces. A duplicate keeps 0, so its ev_destroy
    // leaves the shared surfaces and the mask alone.
    init = 1;
    g_mask.valid = false;
    globalDoxenulvy.waterSurface = surface_create(kSurfaceSize, kSurfaceSize);
    globalDoxenulvy.waterSurface2 = surface_create(kSurfaceSize, kSurfaceSize);
    globalDoxenulvy.shaderSurface = surface_create(kSurfaceSize, kSurfaceSize);
  } else {
    instance_destroy();
  }
}

// The common clock for the shimmer and the arrows, moved on once a step whatever the number of
// frames drawn.
void objDoxen_WaterShaderHandler::ev_begin_step() { counter += 1; }

void objDoxen_WaterShaderHandler::ev_room_start() {
  if (!instance_exists<objDoxen_WaterMarker>()) instance_destroy();
}

void objDoxen_WaterShaderHandler::ev_draw_begin() {
  if (init != 1) return;
  ensureSurface(globalDoxenulvy.waterSurface);
  ensureSurface(globalDoxenulvy.waterSurface2);
  ensureSurface(globalDoxenulvy.shaderSurface);
  g_mask.drawn.clear();
  // Must be set before the water bodies draw; otherwise they paint straight onto the mask instead
  // of adding their boxes.
  g_mask.collecting = true;
}

void objDoxen_WaterShaderHandler::ev_draw_end() {
  if (init != 1) return;
  g_mask.collecting = false;
  ensureSurface(globalDoxenulvy.waterSurface);
  ensureSurface(globalDoxenulvy.waterSurface2);
  // The blurred mask from an earlier frame is still good, so painting and blur are skipped. Alpha
  // is set to 1 here as on the full path, so later drawing finds the same state either way.
  if (doxen::keepWaterMask && g_mask.valid && g_mask.drawn == g_mask.kept) {
    draw_set_alpha(1);
    return;
  }
  for (double s : {globalDoxenulvy.waterSurface, globalDoxenulvy.waterSurface2})
    if (surface_set_target(s)) {
      draw_clear_alpha(c_black, 1);
      surface_reset_target();
    }
  if (surface_set_target(globalDoxenulvy.waterSurface)) {
    const double alpha = draw_get_alpha();
    draw_set_colour(255);
    for (const MaskBox& b : g_mask.drawn) {
      // Each box is replayed with the alpha in force when its body drew, and the earlier alpha is
      // put back afterwards.
      draw_set_alpha(b.alpha);
      draw_rectangle(b.l, b.t, b.l + b.w, b.t + b.h, false);
    }
    draw_set_colour(c_white);
    draw_set_alpha(alpha);
    surface_reset_target();
  }
  // Two passes soften the mask's edges over about four pixels; only the part the
  // window shows (and the second pass's reach into the first) is blurred.
  doxen::Fit f = doxen::fitToWindow(window_get_width(), window_get_height());
  // Beside the fitted view a wider window shows more of the surface, up to 400 + width / (2 *
  // scale) across. An 800 by 608 window gives 802 here and 610 below, the 2 being a margin.
  const double shownW = std::min(kSurfaceSize, std::ceil(400 + window_get_width() / (2 * f.scale)) + 2);
  const double shownH = std::min(kSurfaceSize, std::ceil(304 + window_get_height() / (2 * f.scale)) + 2);
  // Reads one surface while writing the other, since a surface can't be drawn onto itself. The
  // direction uniform lets one shader blur either way.
  auto pass = [&](double target, double source, double dx, double dy, double w, double h) {
    if (!surface_set_target(target)) return;
    shader_set(shBlurHorizontal);
    const double dir[2] = {dx, dy};
    shader_set_uniform_f_array(shader_get_uniform(shBlurHorizontal, "direction"), dir, 2);
    draw_surface_part(source, 0, 0, w, h, 0, 0);
    shader_reset();
    surface_reset_target();
  };
  // Vertical first, then horizontal back into waterSurface, which is the one ev_post_draw binds.
  // The first pass is 4 wider so that the second finds blurred pixels past its right edge.
  pass(globalDoxenulvy.waterSurface2, globalDoxenulvy.waterSurface, 0, 1, std::min(kSurfaceSize, shownW + 4), shownH);
  pass(globalDoxenulvy.waterSurface, globalDoxenulvy.waterSurface2, 1, 0, shownW, shownH);
  draw_set_alpha(1);
  // Recorded after painting, so the next frame compares against what the mask now shows.
  g_mask.kept = g_mask.drawn;
  g_mask.valid = true;
}

void objDoxen_WaterShaderHandler::ev_post_draw() {
  if (init != 1) return;
  application_surface_draw_enable(false);
  ensureSurface(globalDoxenulvy.shaderSurface);
  ensureSurface(globalDoxenulvy.waterSurface);
  // Cleared first: what the copy leaves untouched would otherwise show old frames
  // beside the view in a window of another shape.
  if (surface_set_target(globalDoxenulvy.shaderSurface)) {
    draw_clear_alpha(c_black, 1);
    surface_reset_target();
  }
  // The copy has the same size as the mask, so a point has the same texture coordinates in both.
  surface_copy_part(globalDoxenulvy.shaderSurface, 0, 0, application_surface, 0, 0, kSurfaceSize, kSurfaceSize);
  shader_set(shWater);
  shader_set_uniform_f(shader_get_uniform(shWater, "distAmount"), 0.001);
  // The phase moves on 50 a step and shifts with the view's height: counter 10 with the view at
  // 608 gives 500 - 60800 = -60300.
  shader_set_uniform_f(shader_get_uniform(shWater, "distPhase"), 50 * counter - 100 * view_yview[0]);
  texture_set_stage(shader_get_sampler_index(shWater, "shaderMask"), surface_get_texture(globalDoxenulvy.waterSurface));
  doxen::Fit f = doxen::fitToWindow(window_get_width(), window_get_height());
  draw_surface_ext(globalDoxenulvy.shaderSurface, f.x, f.y, f.scale, f.scale, 0, c_white, 1);
  shader_reset();
}

void objDoxen_WaterShaderHandler::ev_destroy() {
  if (init != 1) return;
  g_mask = {};
  // Post draw had switched the automatic draw off and no longer runs, so without this the scene
  // would not reach the window.
  application_surface_draw_enable(true);
  freeSurface(globalDoxenulvy.waterSurface);
  freeSurface(globalDoxenulvy.waterSurface2);
  freeSurface(globalDoxenulvy.shaderSurface);
}

void objDoxen_WaterShaderHandler::ev_game_end() {
  if (init != 1) return;
  g_mask = {};
  freeSurface(globalDoxenulvy.shaderSurface);
  freeSurface(globalDoxenulvy.waterSurface);
  freeSurface(globalDoxenulvy.waterSurface2);
  application_surface_draw_enable(true);
}

// --- breath ---

void objDoxen_BreathHandler::ev_create() {
  if (instance_number<objDoxen_BreathHandler>() < 2) {
    breath = 190;
    maxBreath = 190;
  } else {
    instance_destroy();
  }
}

void objDoxen_BreathHandler::ev_begin_step() {
  // Runs before ev_step, so a restart begins with full breath even if the player drowned the step
  // before.
  if (scrButtonCheckPressed(global.restartButton)) breath = maxBreath;
}

void objDoxen_BreathHandler::ev_step() {
  objPlayer* k = first<objPlayer>();
  if (!k) {
    breath = maxBreath;
    return;
  }
  // The point tested lies 8 above the player's position, so wading with that point above the
  // surface costs nothing.
  if (position_meeting(k->x, k->y - 8, objDoxen_ShaderWater::kIndex)) {
    breath -= 1;
    // Breath falls by 1 and rises by 4, so it stays whole and can't skip 0; a fractional cost
    // could miss this test. The equality also means the kill comes once, after 190 steps from
    // full.
    if (breath == 0) scrKillPlayer();
  } else if (breath < maxBreath) {
    // Recovery can end slightly past the maximum, as 188 becomes 192, which is why ev_draw hides
    // the bar with >=.
    breath += 4;
  }
}

void objDoxen_BreathHandler::ev_room_start() {
  if (!instance_exists<objDoxen_WaterMarker>()) instance_destroy();
}

void objDoxen_BreathHandler::ev_draw() {
  objPlayer* k = first<objPlayer>();
  if (!k || breath >= maxBreath) return;
  double px = k->x, by = k->y - 32;
  draw_rectangle_colour(px - 24, by - 4, px + 24, by + 4, c_black, c_black, c_black, c_black, false);
  // The white part is 44 wide at full breath, inside a black frame of 48; a breath of 95 out of
  // 190 draws 22.
  draw_rectangle_colour(px - 22, by - 2, px - 22 + 44 * breath / maxBreath, by + 2, c_white, c_white, c_white,
                        c_white, false);
}

QLMR_REGISTER(objDoxen_WaterLevel, d.persistent = true;);
QLMR_REGISTER(objDoxen_WaterMarker, d.visible = true;);
QLMR_REGISTER(objDoxen_ShaderWater, d.sprite = sprWaterUnrefreshing; d.depth = -11;);
QLMR_REGISTER(objDoxen_WaterShaderHandler, d.depth = 1337; d.persistent = true;);
// The low depth draws the bar after the water at -11, so the water doesn't cover it.
QLMR_REGISTER(objDoxen_BreathHandler, d.depth = -9999; d.persistent = true;);
