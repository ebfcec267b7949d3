#pragma once
// Least form of the star stages' hub camera, its areas and triggers, so the
// minigame floor has a camera until the star stages bring the full one: it
// eases after the hub player, keeps the view inside the area whose number it
// holds (anywhere in the room with -1) and applies the shake of scrMirvoShakeCam.
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"

class objPlayer;

class objMirvoStarStageCam : public engine::Instance, public CameraShake {
  QLMR_OBJECT(objMirvoStarStageCam, engine::Instance, 20050)
 public:
  double disable_objects = 1, index = -1, started = 0;
  QLMR_VARS(disable_objects, index, shake_t, shake_dur)
  void ev_create() override;
  void ev_end_step() override;
};

class objMirvoStarCameraArea : public engine::Instance {
  QLMR_OBJECT(objMirvoStarCameraArea, engine::Instance, 20051)
 public:
  double index = 0;
  QLMR_VARS(index)
};

class objMirvoStarCameraTrigger : public engine::Instance {
  QLMR_OBJECT(objMirvoStarCameraTrigger, engine::Instance, 20052)
 public:
  double index = -1;
  QLMR_VARS(index)
  void col_objPlayer(objPlayer& other);
};

// Least form of the hub's jump-through platform.
class objMirvoPlatform : public objPlatform {
  QLMR_OBJECT(objMirvoPlatform, objPlatform, 20053)
};
