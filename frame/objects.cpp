/*
 * Keeps the picture on the player and adds effects to it. The flip camera writes view 0 in its end
 * step, and scrInView reads that same view to tell whether an instance can be seen; the gliding
 * camera moves its own position instead. The smoothing overlay redraws the application surface
 * through a larger surface that it owns and must free. Particles take defaults at creation, the
 * two maker functions then overwrite them, and the first step fixes the full life from the result.
 */
#include <cmath>

#include "frame/objects.h"

#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

// ---- Smoothing overlay --------------------------------------------------------------

void objImprovedSmoothingMode::ev_create() {
  pelgrano_surf = -4;
  upscale_size = 3;
}

void objImprovedSmoothingMode::ev_destroy() { surface_free(pelgrano_surf); }

void objImprovedSmoothingMode::ev_draw_gui() {
  if (!truth(global.smoothingMode)) return;
  // A surface can be lost at any time, so it is looked for at each draw and made again when gone.
  // At upscale_size 3 it measures 2400 by 1824.
  if (!surface_exists(pelgrano_surf)) pelgrano_surf = surface_create(800 * upscale_size, 608 * upscale_size);
  texture_set_interpolation(true);
  surface_set_target(pelgrano_surf);
  draw_clear_alpha(0, 0);
  // With blending off the copy replaces the cleared pixels, alpha included, instead of mixing with
  // them; it is back on before the surface goes to the screen.
  draw_enable_alphablend(false);
  draw_surface_stretched(application_surface, 0, 0, 800 * upscale_size, 608 * upscale_size);
  draw_enable_alphablend(true);
  surface_reset_target();
  double w = display_get_gui_width(), h = display_get_gui_height();
  draw_surface_stretched(pelgrano_surf, 0, 0, w, h);
  texture_set_interpolation(false);
}

QLMR_REGISTER(objImprovedSmoothingMode, d.depth = 9999999; d.persistent = true; d.visible = true;);

// ---- Cameras -------------------------------------------------------------------------

void objCamera::ev_create() {
  leaveRoom = 0;
  event_user(0);
}

void objCamera::ev_end_step() { event_user(0); }

void objCamera::ev_user(int n) {
  if (n != 0) return;
  objPlayer* p = first<objPlayer>();
  if (!p) return;
  double px = p->x, py = p->y;
  if (!truth(leaveRoom)) {
    // A player past the edge keeps the last screen in view. In a room 1600 wide with an 800 view,
    // x 1600 becomes 1599 and gives 800; without the minus one it would give 1600, a screen
    // outside the room.
    px = clamp(px, 0, room_width - 1);
    py = clamp(py, 0, room_height - 1);
  }
  view_xview[0] = std::floor(px / view_wview[0]) * view_wview[0];
  view_yview[0] = std::floor(py / view_hview[0]) * view_hview[0];
}

QLMR_REGISTER(objCamera, d.visible = false; d.depth = 0;);

void objSmoothCamera::ev_create() {
  snapDiv = 4;
  if (objPlayer* p = first<objPlayer>()) {
    x = p->x;
    y = p->y;
  }
}

void objSmoothCamera::ev_end_step() {
  objPlayer* p = first<objPlayer>();
  if (!p) return;
  // Covers one snapDiv-th of the gap per step: at 4, a gap of 100 shrinks to 75, then 56.25.
  // snapDiv must not be zero, and 1 snaps at once.
  x = x + (p->x - x) / snapDiv;
  y = y + (p->y - y) / snapDiv;
}

QLMR_REGISTER(objSmoothCamera, d.visible = false; d.depth = 0;);

// m widens the view on all four sides, and boxes that just touch count as seen. The costly exact
// box is built only when the two cheaper bounds leave the answer open.
bool scrInView(const Instance& self, double m) {
  double l = view_xview[0] - m, t = view_yview[0] - m;
  double r = view_xview[0] + view_wview[0] + m, b = view_yview[0] + view_hview[0] + m;
  auto meets = [&](const collide::Box& bx) { return !(bx.r < l || bx.l > r || bx.b < t || bx.t > b); };
  // Its reach, known without building its geometry, holds its box and its place:
  // wholly outside, or wholly inside, it answers alone.
  collide::Box reach;
  if (collide::reach_bound(self, reach)) {
    if (!meets(reach)) return false;
    if (reach.l >= l && reach.r <= r && reach.t >= t && reach.b <= b) return true;
  }
  // A turned mask's exact box costs a pixel scan; the loose box holds it, so one
  // wholly outside (with the pixel the caller stands on) answers without it.
  const collide::Box loose = collide::loose_bbox(self);
  if (!loose.empty() && !meets(loose)) {
    const double px = std::floor(self.x), py = std::floor(self.y);
    if (px < l || px > r || py < t || py > b) return false;
  }
  // The box in one look rather than four bbox_* calls; without a mask it is the pixel the caller stands on.
  collide::Box box = collide::bbox_at(self, self.x, self.y);
  if (box.empty()) {
    box.l = box.r = std::floor(self.x);
    box.t = box.b = std::floor(self.y);
  }
  // Overlap of the caller's box with the grown view (wholly inside counts too).
  return meets(box);
}

// Restarts the shake on the cameras found, so a new call replaces one still running. A kind with
// no object index is passed over, as is an instance without CameraShake.
void scrMirvoShakeCam(double dur, double xdist, double ydist, double xrep, double yrep) {
  for (const char* kind : {"objMirvoStarStageCam", "objStarCamera"}) {
    int o = object_get_index(kind);
    if (o < 0) continue;
    with(o, [&](Instance& cam) {
      auto* s = dynamic_cast<CameraShake*>(&cam);
      if (!s) return;
      s->shake_t = 0;
      s->shake_dur = dur;
      s->shake_x_dist = xdist;
      s->shake_y_dist = ydist;
      s->shake_x_repeats = xrep;
      s->shake_y_repeats = yrep;
    });
  }
}

// ---- Sprite particle -----------------------------------------------------------------

void objMirvoParticle::ev_create() {
  life = 50;
  max_life = life;
  start_col = end_col = 16777215;
  spd_shift = 0;
  shrink = 1;
  fade = 0;
  blend_mode = 0;
  random_wiggle = 0;
  depth_check = 1;
  end_on_last_frame = 0;
  add_angle = add_scale = add_scale_x = add_scale_y = 0;
  t = 0;
}

void objMirvoParticle::ev_step() {
  // The makers set life after ev_create, so the full life can only be read here, on the first
  // step. With life 50 this step leaves 49 and a ratio of 0.98.
  if (req(t, 0)) max_life = life;
  if (rle(life, 0))
    instance_destroy();
  else
    life -= 1;
  // A particle given no life has no ratio to follow: it shows as at its end.
  double r = max_life > 0 ? life / max_life : 0;
  t += 1;
  // The ratio runs from 1 to 0, so the tint goes from start_col to end_col; 16777215 in both means
  // image_blend is left alone.
  if (rne(end_col, 16777215))
    image_blend = merge_colour(static_cast<int>(end_col), static_cast<int>(start_col), r);
  else if (rne(start_col, 16777215))
    image_blend = static_cast<int>(start_col);
  if (req(add_scale_x, 0) && req(add_scale_y, 0)) {
    if (rne(add_scale, 0)) {
      image_xscale += add_scale;
      image_yscale += add_scale;
    }
  } else {
    image_xscale += add_scale_x;
    image_yscale += add_scale_y;
  }
  // Shrink sets both scales outright, so the growth added above shows only when shrink is off.
  if (truth(shrink)) image_xscale = image_yscale = r;
  if (truth(fade)) image_alpha = r;
  image_alpha += add_alpha;
  speed += spd_shift;
  if (rgt(random_wiggle, 0)) {
    x += random_range(-random_wiggle, random_wiggle);
    y += random_range(-random_wiggle, random_wiggle);
  }
  // This overwrites the depth passed to scrMirvoMakeParticleExt, which holds only when depth_check
  // is 0.
  if (truth(depth_check)) depth = -y;
  if (rne(add_angle, 0)) image_angle += add_angle;
}

void objMirvoParticle::ev_draw() {
  // Nothing shows before the first step, since tint, scale and alpha are not worked out until
  // then.
  if (!rgt(t, 0)) return;
  draw_set_blend_mode(static_cast<int>(blend_mode));
  draw_self();
  draw_set_blend_mode(0);
}

void objMirvoParticle::ev_animation_end() {
  if (truth(end_on_last_frame)) instance_destroy();
}

QLMR_REGISTER(objMirvoParticle, d.depth = 0; d.visible = true; d.solid = false; d.persistent = false;);

double scrMirvoMakeParticle(double x, double y, double life, double spr, double img_spd, double dir, double spd,
                            double shrink, double fade, double depth_check) {
  auto* p = instance_create<objMirvoParticle>(x, y);
  p->life = life;
  p->sprite_index = static_cast<int>(spr);
  p->image_speed = img_spd;
  p->direction = dir;
  p->speed = spd;
  p->shrink = shrink;
  p->fade = fade;
  p->depth_check = depth_check;
  return p->id;
}

double scrMirvoMakeParticleExt(double x, double y, double life, double spr, double img_index, double img_spd,
                               double angle, double dir, double spd, double spd_shift, double start_col,
                               double end_col, double blend_mode, double shrink, double fade, double wiggle,
                               double depth, double depth_check) {
  auto* p = instance_create<objMirvoParticle>(x, y);
  p->life = life;
  p->sprite_index = static_cast<int>(spr);
  p->image_index = img_index;
  p->image_speed = img_spd;
  p->image_angle = angle;
  p->direction = dir;
  p->speed = spd;
  p->spd_shift = spd_shift;
  p->start_col = start_col;
  p->end_col = end_col;
  p->blend_mode = blend_mode;
  p->shrink = shrink;
  p->fade = fade;
  p->random_wiggle = wiggle;
  p->depth = depth;
  p->depth_check = depth_check;
  return p->id;
}
