/*
 * Sets view 0 once a step in an order that matters: size first, then the room limits that follow
 * from that size, then the clamped target, the eased move and last the shake. Creation leaves the
 * view locked; alarm 0 comes a step later and, if the lock is off by then, jumps straight to the
 * target without easing. User event 0 is the shared clamp and changes target_x and target_y in
 * place, so its callers fill these in first.
 */
#include "final/boss_phase1/camera.h"

#include "assets/ids/hazards.h"
#include "player/objPlayer.h"
#include "star/background.h"

using namespace engine;

void objMirvoFBCam::ev_create() {
  view_xview[0] = 400;
  view_yview[0] = 0;
  opt_previous_x = view_xview[0];
  opt_previous_y = view_yview[0];
  snapSpd = 0.166;
  zoom_spd = 0.1;
  zoom_lvl = 1;
  zoom_min_lvl = 0.8;
  zoom_max_lvl = 1;
  zoom_on_boss = 0;
  default_view_w = view_wport[0];
  default_view_h = view_hport[0];
  target_obj = objPlayer::kIndex;
  // The first phase's boss is the default anchor; the second room names its own.
  anchor_obj = object_get_index("objMirvoFinalBoss");
  anchor_strength = 0.33;
  lock_in_place = 1;
  target_x = target_y = 0;
  min_x = min_y = 0;
  max_x = room_width - view_wview[0];
  max_y = room_height - view_hview[0];
  update_max_coords = 1;
  dist_to_anchor = 0;
  default_dist_to_anchor = 600;
  shake_t = shake_dur = 0;
  shake_x_dist = shake_y_dist = 0;
  shake_x_repeats = shake_y_repeats = 1;
  // The one-step wait lets the camera's maker change the target or the lock before the first
  // placement.
  alarm[0] = 1;
  opt_previous_x = view_xview[0];
  opt_previous_y = view_yview[0];
}

void objMirvoFBCam::ev_alarm(int n) {
  if (n != 0) return;
  Instance* t = instance_find(target_obj, 0);
  if (t && !truth(lock_in_place)) {
    target_x = t->x - view_wview[0] / 2;
    target_y = t->y - view_hview[0] / 2;
    event_user(0);
    view_xview[0] = target_x;
    view_yview[0] = target_y;
  }
  opt_previous_x = view_xview[0];
  opt_previous_y = view_yview[0];
}

void objMirvoFBCam::ev_user(int n) {
  if (n != 0) return;
  target_x = clamp(target_x, min_x, max_x);
  target_y = clamp(target_y, min_y, max_y);
}

void objMirvoFBCam::ev_end_step() {
  Instance* t = target_obj >= 0 ? instance_find(target_obj, 0) : nullptr;
  if (t && !truth(lock_in_place)) {
    Instance* a = anchor_obj >= 0 ? instance_find(anchor_obj, 0) : nullptr;
    if (a) {
      double px = lerp(t->x, a->x, anchor_strength);
      double py = lerp(t->y, a->y, anchor_strength);
      // With several targets the last one's distance stays. It is measured between collision
      // boxes, not origins.
      for (Instance* each : instances_of(target_obj)) dist_to_anchor = distance_to_object(*each, anchor_obj);
      if (truth(zoom_on_boss)) {
        zoom_lvl = 0.4;
        view_wview[0] = lerp(view_wview[0], default_view_w * zoom_lvl, 0.05);
        view_hview[0] = lerp(view_hview[0], default_view_h * zoom_lvl, 0.05);
      } else {
        // A larger level shows more of the room. At distance 600 this gives 1200 / 2 / 600 = 1; at
        // 360 or less it stays at the lower limit of 0.8.
        zoom_lvl = clamp((dist_to_anchor + default_dist_to_anchor) / 2 / default_dist_to_anchor, zoom_min_lvl,
                         zoom_max_lvl);
        view_wview[0] = lerp(view_wview[0], default_view_w * zoom_lvl, zoom_spd);
        view_hview[0] = lerp(view_hview[0], default_view_h * zoom_lvl, zoom_spd);
      }
      if (truth(update_max_coords)) {
        // The limits depend on the view's size: in a room 1600 wide, a view of 800 may go to x
        // 800, one of 640 to 960.
        max_x = room_width - view_wview[0];
        max_y = room_height - view_hview[0];
      }
      if (truth(zoom_on_boss)) {
        target_x = a->x - view_wview[0] / 2;
        target_y = a->y - view_hview[0] / 2;
      } else {
        target_x = px - view_wview[0] / 2;
        target_y = py - view_hview[0] / 2;
      }
    } else {
      target_x = t->x - view_wview[0] / 2;
      target_y = t->y - view_hview[0] / 2;
    }
    event_user(0);
    view_xview[0] = lerp(view_xview[0], target_x, snapSpd);
    view_yview[0] = lerp(view_yview[0], target_y, snapSpd);
  }
  if (shake_t < shake_dur) {
    shake_t = std::min(shake_t + 1, shake_dur);
    // A duration of 0 never gets here, so the division is sound. At f = 1 the factor (1 - f) is 0
    // and the shake ends without an offset.
    double f = shake_t / shake_dur;
    double ox = dcos(f * 360 * shake_x_repeats) * shake_x_dist * (1 - f);
    double oy = dcos(f * 360 * shake_y_repeats) * shake_y_dist * (1 - f);
    if (truth(lock_in_place)) {
      // Measured from the stored position, so offsets don't pile up while nothing pulls the view
      // back.
      view_xview[0] = opt_previous_x + ox;
      view_yview[0] = opt_previous_y + oy;
    } else {
      view_xview[0] += ox;
      view_yview[0] += oy;
    }
  }
  // The background's own end step may run before this one and see last
  // step's view: its surface is handed the view just set.
  with<objMirvoStarStageBG>([](objMirvoStarStageBG& b) {
    b.surf_x = view_xview[0];
    b.surf_y = view_yview[0];
  });
}

QLMR_REGISTER(objMirvoFBCam, d.sprite = sprCamera; d.visible = false; d.depth = 0;);
