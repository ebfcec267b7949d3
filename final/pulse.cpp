/*
 * Lays a swelling, fading copy of the application surface over the GUI and destroys itself once it
 * has faded. The weaker pulse inherits the step and drawing, and differs through fade(),
 * additive() and its own create event.
 */
#include "final/pulse.h"

#include "assets/ids/final_boss2.h"
#include "frame/objects.h"
#include "frame/scripts.h"

using namespace engine;

void objMirvoScreenPulseEffect::ev_create() {
  surf_alpha = 1.2;
  surf_scale = 1;
  auto circle = [&](double life, double col, double add) {
    auto* p = static_cast<objMirvoParticle*>(find_instance(scrMirvoMakeParticleExt(
        x, y, life, sprMirvoFinalBossMagicCircle, 0, 0, 0, 0, 0, 0, col, col, 1, 0, 1, 0, depth, 0)));
    if (!p) return p;
    p->image_xscale = p->image_yscale = 0.5;
    p->add_scale = add;
    return p;
  };
  circle(50, -1, 0.02);
  if (auto* b = circle(25, 8388736, 0.05)) b->image_alpha = 0.5;
}

// Does not call the inherited create event, so no circles open here.
void objMirvoScreenPulseEffect2::ev_create() {
  surf_alpha = 1.2;
  surf_scale = 1;
}

void objMirvoScreenPulseEffect::ev_step() {
  // From 1.2, a fade of 0.075 takes about 16 steps and 0.12 about 10. The test comes first, so the
  // instance goes one step after reaching zero.
  if (rle(surf_alpha, 0)) instance_destroy();
  surf_alpha = std::max(surf_alpha - fade(), 0.0);
  surf_scale = lerp(surf_scale, 1.4, 0.1);
}

void objMirvoScreenPulseEffect::ev_draw_gui() {
  if (!(surf_alpha > 0)) return;
  double w = surface_get_width(application_surface), h = surface_get_height(application_surface);
  // Negative once enlarged, which keeps the copy centred: 800 wide at scale 1.4 on an 800 GUI
  // gives -160.
  double x0 = (display_get_gui_width() - w * surf_scale) / 2;
  double y0 = (display_get_gui_height() - h * surf_scale) / 2;
  if (additive()) draw_set_blend_mode(bm_add);
  if (surface_exists(application_surface))
    draw_surface_ext(application_surface, x0, y0, surf_scale, surf_scale, 0, c_white, surf_alpha);
  if (additive()) draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objMirvoScreenPulseEffect, d.sprite = -1; d.depth = -600;);
QLMR_REGISTER(objMirvoScreenPulseEffect2, d.sprite = -1; d.depth = -600;);
