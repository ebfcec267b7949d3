#pragma once
// Things that live in the tunnel's depth: a third coordinate z (0 is the ship's
// plane, larger is farther in), moved by whole units with the fraction carried,
// and projected towards the room centre, smaller and fainter with distance.
// Collisions keep using x, y and the mask as they would be at z 0.
#include "engine/engine.h"

class objMirvoPseudo3D : public engine::Instance {
  QLMR_OBJECT(objMirvoPseudo3D, engine::Instance, 52000)
 public:
  double z = 0, zspeed = 0, zspeed_remainder = 0, scale_to_z = 1000, alpha_to_z = 1500, from_center_dist = 0.3;
  double draw_x = 0, draw_y = 0, draw_xscale = 1, draw_yscale = 1, draw_alpha = 1, blend_mode = 0,
         destroy_on_max_z = 0;
  QLMR_VARS(z, zspeed, zspeed_remainder, scale_to_z, alpha_to_z, from_center_dist, draw_x, draw_y, draw_xscale,
            draw_yscale, draw_alpha, blend_mode, destroy_on_max_z)
  void ev_create() override;
  void ev_end_step() override;
  void ev_user(int n) override;
  void ev_draw() override;

 protected:
  // The projection alone (user event 10), for children that add to that event.
  void project();
};
