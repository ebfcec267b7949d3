/*
 * Runs the stage's visual effects as short-lived instances driven by engine events. Path arrows
 * depend on scrMirvoCheckWaveClear: the spawner dies once it turns false, while arrows already
 * moving fade out by themselves. The shake writes view 0's position directly and puts it back to
 * 0, so it assumes a view resting at the origin. The vignette keeps an offscreen surface between
 * frames, and the two full-screen overlays draw in the GUI event between mirvo::guiToView and
 * mirvo::guiToPort. Alpha and blend mode are shared draw state, so the draws that change them set
 * them back.
 */
#include "stages/mirvo/effects.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/mirvo/mirvo.h"

using namespace engine;

namespace {
constexpr int kStartGreen = 4172643, kEndRed = 3753446;
constexpr double kArrowStartX = 112, kArrowStartY = -24;
}  // namespace

// ---- Path arrows ----------------------------------------------------------------------

void objMirvoPathArrowSpawner::ev_create() {
  // Alarm 0 starts a burst and alarm 1 spaces the pairs within it. With these numbers the first
  // burst begins after 80 steps and the next 150 steps later.
  path = pMirvoDefault;
  arrow_spawn_frequency = 150;
  arrows_per_chunk = 4;
  arrow_seperation = 10;
  arrow_speed = 3;
  arrows_spawned = 0;
  alarm[0] = 80;
}

void objMirvoPathArrowSpawner::ev_alarm(int n) {
  if (n == 0) {
    // Alarm 0 re-arms itself before the burst runs. A burst lasts 1 + 3 * 10 = 31 steps, well
    // under 150; if it lasted longer, the counter would be refilled midway.
    alarm[0] = arrow_spawn_frequency;
    arrows_spawned = arrows_per_chunk;
    alarm[1] = 1;
  } else if (n == 1) {
    // Each tick releases two arrows: one leaves the start of the path fully visible, the other
    // joins at 0.8 of its length.
    auto* a = instance_create<objMirvoPathArrow>(kArrowStartX, kArrowStartY);
    a->path_start(static_cast<int>(path), arrow_speed, 0, false);
    a->image_blend = kStartGreen;
    auto* b = instance_create<objMirvoPathArrow>(kArrowStartX, kArrowStartY);
    b->path_start(static_cast<int>(path), arrow_speed, 0, false);
    b->image_blend = kEndRed;
    // The position is set after path_start so that it applies to the path just begun. Alpha 0 lets
    // the arrow fade in instead of popping up mid-path.
    b->path_position = 0.8;
    b->image_alpha = 0;
    arrows_spawned -= 1;
    if (arrows_spawned > 0) alarm[1] = arrow_seperation;
  }
}

void objMirvoPathArrowSpawner::ev_step() {
  if (!scrMirvoCheckWaveClear()) instance_destroy();
}

void objMirvoPathArrow::ev_step() {
  if (scrMirvoCheckWaveClear()) {
    // Up to 0.2 of the path the alpha is left alone, between 0.2 and 0.8 it drops by 0.1 a step,
    // and from 0.8 on it rises. A start arrow is therefore gone about ten steps after passing 0.2.
    double change = 0;
    if (path_position >= 0.8) {
      change = 0.1;
    } else if (path_position > 0.2) {
      change = -0.1;
      if (image_alpha <= 0) {
        instance_destroy();
        return;
      }
    }
    image_alpha = clamp(image_alpha + change, 0, 1);
  } else if (image_alpha > 0) {
    // Half the speed of the mid-path fade: a fully opaque arrow needs about twenty steps to
    // vanish.
    image_alpha -= 0.05;
  } else {
    instance_destroy();
    return;
  }
  image_angle = direction;
}

// ---- Screen shake -------------------------------------------------------------------

void objMirvoScreenShake::ev_create() {
  distance = 4;
  duration = 10;
  x_intensity = 60;
  y_intensity = 40;
  // Random starting phases, in degrees, keep two shakes from moving alike.
  x_t = random(360);
  y_t = random(360);
  // The one-step wait lets the creator change duration after instance_create, before alarm 0
  // copies it into alarm 1.
  alarm[0] = 1;
}

void objMirvoScreenShake::ev_alarm(int n) {
  if (n == 0) {
    alarm[1] = duration;
  } else if (n == 1) {
    view_xview[0] = 0;
    view_yview[0] = 0;
    instance_destroy();
  }
}

void objMirvoScreenShake::ev_step() {
  // At 60 and 40 degrees a step the two axes repeat every 6 and 9 steps, so the motion doesn't
  // follow a single line.
  x_t += x_intensity;
  y_t += y_intensity;
  if (!truth(global.reduceEffects)) {
    view_xview[0] = dsin(x_t) * distance;
    view_yview[0] = dsin(y_t) * distance;
  }
  // Decays geometrically: with duration 10 the reach goes 4, 3.6, 3.24 and so on. The duration
  // must not be zero, as it is the divisor.
  distance -= distance / duration;
}

// ---- Vignette -------------------------------------------------------------------------

void objMirvoVignetteEffect::ev_step() {
  // The colour is mixed before merge_val decays, so a merge_val of 1 shows at full strength for
  // one step, then falls to 0.8 and 0.64.
  vignette_color = merge_colour(8421504, 16776960, merge_val);
  merge_val = lerp(merge_val, 0, 0.2);
}

// The surface is made again whenever it is lost, and freed when the vignette ends.
void objMirvoVignetteEffect::ev_draw() {
  double w = view_wview[0], h = view_hview[0];
  if (!surface_exists(surf)) surf = surface_create(w, h);
  // Without a target the drawing below would land on the screen, so the frame is skipped.
  if (!surface_set_target(surf)) return;
  draw_set_colour(static_cast<int>(vignette_color));
  draw_rectangle(0, 0, w, h, false);
  // Subtracting ellipses that run from white in the middle to black at the rim clears the centre
  // and leaves colour near the edges. The finished surface is then subtracted from the screen,
  // which darkens the borders only.
  draw_set_blend_mode(bm_subtract);
  draw_ellipse_colour(-200, -200, w + 200, h + 200, c_white, c_black, false);
  draw_ellipse_colour(-400, h / 2 - 400, w + 400, h / 2 + 400, c_white, c_black, false);
  draw_ellipse_colour(-200, h / 2 - 200, w + 200, h + 100, c_white, c_black, false);
  draw_set_blend_mode(bm_normal);
  surface_reset_target();
  draw_set_blend_mode(bm_subtract);
  draw_surface(surf, 0, 0);
  draw_set_blend_mode(bm_normal);
}

void objMirvoVignetteEffect::freeSurface() {
  if (surface_exists(surf)) surface_free(surf);
  // Forgetting the id makes a second call do nothing, as when a destroy follows a room end.
  surf = noone;
}

// ---- Fade-in --------------------------------------------------------------------------

void objMirvoFadeInRoom::ev_step() {
  // From 1 at 0.03 a step, the cover falls below zero on the 34th step.
  fade_alpha -= fade_out_spd;
  if (fade_alpha <= 0) instance_destroy();
}

void objMirvoFadeInRoom::ev_draw_gui() {
  mirvo::guiToView();
  draw_set_alpha(fade_alpha);
  draw_set_colour(c_black);
  draw_rectangle(-5, -5, room_width + 5, room_height + 5, false);
  draw_set_alpha(1);
  mirvo::guiToPort();
}

// ---- Finish beam ----------------------------------------------------------------------

void objMirvoFinishBeam::ev_create() {
  depth = -y;
  // The beam lives for one pass of its animation, so this speed also sets how long the flash can
  // be seen.
  image_speed = 0.3;
  image_yscale = 30;
  flash_alpha = 0.7;
  audio_play_sound(sndMirvoClear, 0, false);
  instance_create<objMirvoFinishBeamBlast>(x, y);
  for (int k = 0; k < 12; ++k)
    scrMirvoMakeParticleExt(x, y - 8, irandom_range(150, 200), sprMirvoFinishPart, 0, 0.3, 0, random(360),
                            random_range(1, 3), -0.02, c_white, c_white, 1, 1, 1, 0, -400, 0);
}

// The flash loses a tenth of its strength each step: 0.7, 0.63, 0.567.
void objMirvoFinishBeam::ev_step() { flash_alpha = lerp(flash_alpha, 0, 0.1); }

void objMirvoFinishBeam::ev_draw_gui() {
  mirvo::guiToView();
  draw_set_colour(c_white);
  draw_set_alpha(flash_alpha);
  draw_rectangle(0, 0, view_wview[0], view_hview[0], false);
  draw_set_alpha(1);
  mirvo::guiToPort();
}

QLMR_REGISTER(objMirvoPathArrowSpawner, d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoPathArrow, d.sprite = sprMirvoPathArrow; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoScreenShake, d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoVignetteEffect, d.depth = -501; d.visible = true;);
QLMR_REGISTER(objMirvoFadeInRoom, d.depth = -1020; d.visible = true;);
QLMR_REGISTER(objMirvoFinishBeam, d.sprite = sprMirvoFinishBeam; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objMirvoFinishBeamBlast, d.sprite = sprMirvoFinishBeamBlast; d.depth = 0; d.visible = true;);
