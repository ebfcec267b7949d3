/*
 * Moves an instance along z in the end step, then raises user event 10, which works out its drawn
 * position, scale, alpha and depth from z for the draw event to use. The projection only reads x,
 * y and the image_ values, so scaling never builds up from step to step.
 */
#include "final/boss2/depth.h"

#include <cmath>

#include "frame/scripts.h"

using namespace engine;

void objMirvoPseudo3D::ev_create() {
  z = 0;
  zspeed = 0;
  zspeed_remainder = 0;
  scale_to_z = 1000;
  alpha_to_z = 1500;
  from_center_dist = 0.3;
  draw_x = x;
  draw_y = y;
  draw_xscale = image_xscale;
  draw_yscale = image_yscale;
  draw_alpha = 1;
  blend_mode = 0;
  destroy_on_max_z = 0;
}

// Whole units only: the fraction waits in the remainder until it makes one.
void objMirvoPseudo3D::ev_end_step() {
  // At zspeed -2.5 the first step moves z by -2 and keeps -0.5; the second brings the remainder to
  // -1, so z moves by -3 and the remainder returns to 0.
  if (rne(zspeed, 0)) {
    double whole = std::trunc(zspeed);
    zspeed_remainder += zspeed - whole;
    if (rge(std::fabs(zspeed_remainder), 1)) {
      double unit = zspeed_remainder > 0 ? 1 : -1;
      zspeed_remainder -= unit;
      whole += unit;
    }
    z += whole;
  }
  event_user(10);
}

void objMirvoPseudo3D::ev_user(int n) {
  if (n == 10) project();
}

void objMirvoPseudo3D::project() {
  double s = scrMirvoEaseOutExpo(z / scale_to_z, 1, 0, 1);
  draw_xscale = image_xscale * s;
  draw_yscale = image_yscale * s;
  // Even at scale 0 an instance keeps from_center_dist of its offset: with 0.3, one placed 200
  // right of the centre is drawn 60 right of it.
  double p = lerp(from_center_dist, 1, s);
  draw_x = lerp(room_width / 2, x, p);
  draw_y = lerp(room_height / 2, y, p);
  // An alpha_to_z of -1 leaves draw_alpha alone and also skips the removal in front of the plane.
  if (rne(alpha_to_z, -1)) {
    if (rge(z, 0)) {
      draw_alpha = std::min(1.0, scrMirvoEaseOutExpo(z / alpha_to_z, 1, 0, 1)) * image_alpha;
    } else {
      // Past the screen it fades four times as fast as in the depth.
      double a = -z / (alpha_to_z / 4);
      draw_alpha = scrMirvoEaseOutExpo(a, 1, 0, 1) * image_alpha;
      if (truth(destroy_on_max_z) && rge(a, 1)) instance_destroy();
    }
  }
  depth = z;
  if (truth(destroy_on_max_z) && s <= 1e-10 && !destroyed()) instance_destroy();
}

void objMirvoPseudo3D::ev_draw() {
  draw_set_blend_mode(static_cast<int>(blend_mode));
  draw_sprite_ext(sprite_index, image_index, draw_x, draw_y, draw_xscale, draw_yscale, image_angle, image_blend,
                  draw_alpha);
  draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objMirvoPseudo3D, d.sprite = -1; d.depth = 0;);
