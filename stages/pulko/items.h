#pragma once
// The grid world's collectables, shortcut warps and save points. All keep
// their state in the stage's progress (entry `i`), which reaches the file
// only with a save with position, so a death before one gives it back.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

class objPulkoItem : public engine::Instance {
  QLMR_OBJECT(objPulkoItem, engine::Instance, 21130)
 public:
  double i = 0;
  QLMR_VARS(i)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

// A warp back: off until first touched; then, after a cool-down, it carries the Kid back.
class objPulkoWarpBack : public objRoomChanger {
  QLMR_OBJECT(objPulkoWarpBack, objRoomChanger, 21131)
 public:
  double i = 0;
  double cooldown = 0;
  QLMR_VARS(i, cooldown)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_user(int n) override;
  void col_objPlayer(objPlayer& other);
};

// Stands only while its warp back has been switched on.
class objPulkoWarpForward : public objRoomChanger {
  QLMR_OBJECT(objPulkoWarpForward, objRoomChanger, 21132)
 public:
  double i = 0;
  double cooldown = 0;
  QLMR_VARS(i, cooldown)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

// A marker beside a warp back that is still off.
class objPulkoWarpArrowIndicator : public engine::Instance {
  QLMR_OBJECT(objPulkoWarpArrowIndicator, engine::Instance, 21133)
};

// Saves on a shoot press while touched (never when shot), with matching gravity.
class objPulkoSave : public engine::Instance {
  QLMR_OBJECT(objPulkoSave, engine::Instance, 21134)
 public:
  double canSave = 1;
  double grav = 1;
  QLMR_VARS(canSave, grav)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void col_objPlayer(objPlayer& other);
};

class objPulkoSaveFlip : public objPulkoSave {
  QLMR_OBJECT(objPulkoSaveFlip, objPulkoSave, 21135)
 public:
  void ev_create() override;
};

// A short expanding, fading ring where a save was made.
class objPulkoSaveCircle : public engine::Instance {
  QLMR_OBJECT(objPulkoSaveCircle, engine::Instance, 21136)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_draw() override;
};
