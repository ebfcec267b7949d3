#pragma once
// The camera of both final-boss rooms: holds view 0 still while locked, else
// follows a point between its target and an anchor, zooms with their distance
// and keeps inside the room; a damped cosine shake plays over either mode.
#include "engine/engine.h"

class objMirvoFBCam : public engine::Instance {
  QLMR_OBJECT(objMirvoFBCam, engine::Instance, 51000)
 public:
  double opt_previous_x = 0, opt_previous_y = 0, snapSpd = 0.166, zoom_spd = 0.1, zoom_lvl = 1, zoom_min_lvl = 0.8,
         zoom_max_lvl = 1, zoom_on_boss = 0, default_view_w = 800, default_view_h = 608;
  double target_obj = -1, anchor_obj = -1, anchor_strength = 0.33, lock_in_place = 1;
  double target_x = 0, target_y = 0, min_x = 0, min_y = 0, max_x = 0, max_y = 0, update_max_coords = 1;
  double dist_to_anchor = 0, default_dist_to_anchor = 600;
  double shake_t = 0, shake_dur = 0, shake_x_dist = 0, shake_y_dist = 0, shake_x_repeats = 1, shake_y_repeats = 1;
  QLMR_VARS(opt_previous_x, opt_previous_y, snapSpd, zoom_spd, zoom_lvl, zoom_min_lvl, zoom_max_lvl, zoom_on_boss,
            default_view_w, default_view_h, target_obj, anchor_obj, anchor_strength, lock_in_place, target_x,
            target_y, min_x, min_y, max_x, max_y, update_max_coords, dist_to_anchor, default_dist_to_anchor,
            shake_t, shake_dur, shake_x_dist, shake_y_dist, shake_x_repeats, shake_y_repeats)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_user(int n) override;
};
