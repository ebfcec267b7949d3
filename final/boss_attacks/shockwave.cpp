/*
 * Starts two mirrored waves from one point and takes each through a slide and a collapse. The
 * maker lets ev_create set defaults and find the floor, then replaces the values it was given and
 * flips the signs for the left wave. In ev_step, t picks the phase: below travel_dur the wave
 * slides, afterwards it shrinks until destroyed.
 */
#include "final/boss_attacks/shockwave.h"

#include "assets/ids/final_boss1.h"
#include "final/dark_clone.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"

using namespace engine;

void objMirvoFBPShockwave::ev_create() {
  travel_dist = 96;
  travel_dur = 10;
  t = 0;
  // The dark clone's waves keep the height they were given.
  if (!instance_exists<objMirvoDarkClone>()) {
    if (place_meeting(*this, x, y, objBlock::kIndex)) {
      while (place_meeting(*this, x, y, objBlock::kIndex)) y -= 1;
    } else {
      // With no floor below, the sinking stops at the room's bottom edge
      // instead of searching for ever.
      while (!place_meeting(*this, x, y, objBlock::kIndex) && y < room_height) y += 1;
    }
  }
  image_speed = 0.4;
}

void objMirvoFBPShockwave::ev_step() {
  if (rlt(t, travel_dur)) {
    t += 1;
    x = scrMirvoEaseOutCubic(t, xstart, xstart + travel_dist, travel_dur);
    if (auto* p = static_cast<objMirvoParticle*>(
            find_instance(scrMirvoMakeParticle(x, y, 4, sprite_index, 0, direction, 0, 0, 1, 0)))) {
      p->image_xscale = image_xscale - 0.1;
      p->image_yscale = image_yscale - 0.1;
      p->blend_mode = 1;
      p->start_col = 16711935;
      p->add_scale = -0.1;
    }
    // Running out of floor moves t to its end value, so the next step begins the collapse where
    // the wave stands.
    if (!place_meeting(*this, x + sprite_width() / 2, y + 1, objBlock::kIndex)) t = travel_dur;
    return;
  }
  // Each step keeps 65 percent of the width: 1 becomes 0.65, 0.42, 0.27, 0.18, 0.12, then 0.08,
  // which destroys the wave. Height takes the absolute value because the left wave's width is
  // negative.
  image_xscale = lerp(image_xscale, 0, 0.35);
  image_yscale = std::fabs(image_xscale);
  if (image_xscale > -0.1 && image_xscale < 0.1) instance_destroy();
}

void objMirvoFBPShockwave::ev_draw() {
  draw_set_blend_mode(bm_add);
  draw_self();
  draw_set_blend_mode(bm_normal);
}

void scrFBPShockwave(double x, double y, double travel_dist, double travel_dur, double xscale) {
  for (int i = -1; i <= 1; i += 2) {
    auto* w = instance_create<objMirvoFBPShockwave>(x, y);
    if (!std::isnan(travel_dist)) w->travel_dist = travel_dist;
    if (!std::isnan(travel_dur)) w->travel_dur = travel_dur;
    if (!std::isnan(xscale)) w->image_xscale = xscale;
    // The sign goes on last, so a distance of 800 becomes -800 and 800.
    w->travel_dist *= i;
    w->image_xscale *= i;
  }
}

QLMR_REGISTER(objMirvoFBPShockwave, d.sprite = sprMirvoFBPShockwave; d.depth = -20;);
