#pragma once
// The star stages' camera and its twin on the final stage and the hub's star
// and minigame floors. Both ease view 0 after a target inside the camera area
// that the last touched trigger chose, shake on request, pan freely while the
// free-roam eye says so, and keep only the instances near the view running.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"

// What both cameras share: the free-roam pan and its overlay, the shake, the
// culling pass. The camera's own x and y hold the unshaken view corner.
struct StarCamCommon : CameraShake {
  double index = -1, xTarget = 0, yTarget = 0, xMin = 0, xMax = 0, yMin = 0, yMax = 0, followSpeed = 0.166;
  double opt_previous_x = 0, opt_previous_y = 0, disable_objects = 1, check_dist = 128, region_margin = 256;
  double free_roam = 0, free_roam_spd = 7;
  double arrow_alpha = 0, arrow_t = 0, bar_t = 0, bar_anim_length = 40, bar_scroll_min_speed = 0.5,
         bar_scroll_max_speed = 8, bar_scroll_speed = 8, bar_rise_distance = 48, bar_render_x = 0, bar_length = 32,
         bar_height = 96, bar_rise_amnt = -96;

  void resetCommon(engine::Instance& self, double margin);
  // One step of the shake, onto the view only.
  void shakeStep();
  // The free-roam pan inside the bounds, with its sound.
  void freeRoamStep(engine::Instance& self);
  // The step's overlay animation and the culling test.
  void overlayStep();
  bool wantsCull() const;
  // Deactivates what lies outside the margin, then brings back the given kinds.
  void cull(engine::Instance& self, const std::vector<int>& kinds);
  void drawOverlay();
};

class objStarCamera : public engine::Instance, public StarCamCommon {
  QLMR_OBJECT(objStarCamera, engine::Instance, 45005)
 public:
  QLMR_VARS(index, xTarget, yTarget, xMin, xMax, yMin, yMax, followSpeed, opt_previous_x, opt_previous_y,
            disable_objects, check_dist, region_margin, free_roam, free_roam_spd, arrow_alpha, bar_t, bar_render_x,
            bar_rise_amnt, shake_t, shake_dur, shake_x_dist, shake_y_dist, shake_x_repeats, shake_y_repeats)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_user(int n) override;
  QLMR_DRAWS_NOTHING(objStarCamera)
  void ev_draw_gui() override;

  void update();
  void cullingPass();
  // The kinds every pass brings back here: the common ones, then this room's.
  static std::vector<int> alwaysActive(int room);
};

class objStarCameraArea : public engine::Instance {
  QLMR_OBJECT(objStarCameraArea, engine::Instance, 45006)
 public:
  double index = 0;
  QLMR_VARS(index)
};

class objStarCameraTrigger : public engine::Instance {
  QLMR_OBJECT(objStarCameraTrigger, engine::Instance, 45007)
 public:
  double index = -1;
  QLMR_VARS(index)
};

// A solid block that culling always brings back.
class objMirvoAlwaysActiveBlock : public objBlock {
  QLMR_OBJECT(objMirvoAlwaysActiveBlock, objBlock, 45008)
};

class objMirvoStarStageCam : public engine::Instance, public StarCamCommon {
  QLMR_OBJECT(objMirvoStarStageCam, engine::Instance, 20050)
 public:
  double target_obj = -1, active = 1;
  QLMR_VARS(index, xTarget, yTarget, xMin, xMax, yMin, yMax, target_obj, followSpeed, active, free_roam,
            free_roam_spd, arrow_alpha, bar_t, bar_render_x, bar_rise_amnt, opt_previous_x, opt_previous_y,
            disable_objects, check_dist, region_margin, shake_t, shake_dur, shake_x_dist, shake_y_dist,
            shake_x_repeats, shake_y_repeats)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_user(int n) override;
  QLMR_DRAWS_NOTHING(objMirvoStarStageCam)
  void ev_draw_gui() override;

  void update();
  void areaClamps();
  void cullingPass();
  static const std::vector<int>& alwaysActive();
};

class objMirvoStarCameraArea : public engine::Instance {
  QLMR_OBJECT(objMirvoStarCameraArea, engine::Instance, 20051)
 public:
  double index = 0;
  QLMR_VARS(index)
  void ev_create() override { index = 0; }
};

class objMirvoStarCameraTrigger : public engine::Instance {
  QLMR_OBJECT(objMirvoStarCameraTrigger, engine::Instance, 20052)
 public:
  double index = -1;
  QLMR_VARS(index)
  void ev_create() override { index = -1; }
};
