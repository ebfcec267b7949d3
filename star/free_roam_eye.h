#pragma once
// A camera pedestal with a floating eye: up at it freezes the Kid and lets the
// player pan the star camera (inside bounds of its own where the room gives
// them); shoot switches back and puts the camera's bounds back.
#include "engine/engine.h"

class objMirvoFreeRoamEye : public engine::Instance {
  QLMR_OBJECT(objMirvoFreeRoamEye, engine::Instance, 45009)
  QLMR_DRAW_ONLY_PICTURES(objMirvoFreeRoamEye);
 public:
  double cam_min_x = -1, cam_max_x = -1, cam_min_y = -1, cam_max_y = -1;
  double old_min_x = -1, old_max_x = -1, old_min_y = -1, old_max_y = -1;
  double active = 0, colliding = 0, listen_for_input = 1, t = 0;
  double eye_y_offset = -16, eye_y = 0, eye_wiggle = 3, eye_img_speed = 0.3, eye_img_index = 0;
  double arrow_x = 0, arrow_y = 0, arrow_image_index = 0;
  QLMR_VARS(cam_min_x, cam_max_x, cam_min_y, cam_max_y, old_min_x, old_max_x, old_min_y, old_max_y, active, colliding,
            listen_for_input, t, eye_y, eye_img_index, arrow_x, arrow_y, eye_y_offset, eye_wiggle, eye_img_speed,
            arrow_image_index)
  void ev_create() override;
  void ev_end_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};
