#pragma once
// The camera target: shot, it spins away and leaves a black statue of the Kid
// that rises a little and then serves as a solid step.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

class objCameraGimmick : public engine::Instance {
  QLMR_OBJECT(objCameraGimmick, engine::Instance, 15130)
 public:
  double spin = 0;
  double fade = 0;
  QLMR_VARS(spin, fade)
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
};

class objCameraStatue : public objBlock {
  QLMR_OBJECT(objCameraStatue, objBlock, 15131)
 public:
  double a = 0;
  QLMR_VARS(a)
  void ev_create() override;
  void ev_step() override;
};
