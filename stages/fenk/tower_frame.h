#pragma once
// The frame of the one-room tower: the camera that snaps screen by screen and
// keeps only the shown screen awake, the stage's own save point (shoot while
// standing on it; shots do nothing), the strip that fades the song out near
// the bottom, and the goal that zooms out over the whole tower.
#include "engine/engine.h"
#include "player/objPlayer.h"

// Smoothstep of x clamped to [0, 1].
double fenkSmoothstep(double x);

class objFenkCamera : public engine::Instance {
  QLMR_OBJECT(objFenkCamera, engine::Instance, 31100)
 public:
  void ev_create() override;
  void ev_room_start() override;
  void ev_end_step() override;
  // 0: snap the view to the Kid's screen; 1: the culling pass.
  void ev_user(int n) override;
};

class objFenkSave : public engine::Instance {
  QLMR_OBJECT(objFenkSave, engine::Instance, 31101)
 public:
  double canSave = 1, grav = 1;
  QLMR_VARS(canSave, grav)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  // 0: try to save.
  void ev_user(int n) override;
  void col_objPlayer(objPlayer& kid);
};

class objFenkStopMusic : public engine::Instance {
  QLMR_OBJECT(objFenkStopMusic, engine::Instance, 31102)
 public:
  void ev_room_end() override;
  void col_objPlayer(objPlayer& kid);
};

class objFenkZoomOut : public engine::Instance {
  QLMR_OBJECT(objFenkZoomOut, engine::Instance, 31103)
 public:
  double state = 0, t = 0;
  QLMR_VARS(state, t)
  void ev_create() override;
  void ev_step() override;
  void ev_draw_gui() override;
  void col_objPlayer(objPlayer& kid);
};
