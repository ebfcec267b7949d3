#pragma once
// The star field painted under each room (given up for the room after 30 slow
// steps), the orbs' explosion and the fading full-screen flash.
#include "engine/engine.h"

class objSpaceShader_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSpaceShader_Kuvo, engine::Instance, 35080)
 public:
  double doShaders = 0, u_resolution = -1, u_seconds = -1, sec = 0, shaderGrace = 30;
  QLMR_VARS(doShaders, sec, shaderGrace, u_resolution, u_seconds)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objExplosion_Kuvo : public engine::Instance {
  QLMR_OBJECT(objExplosion_Kuvo, engine::Instance, 35081)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objWhiteFlashSlow_Kuvo : public engine::Instance {
  QLMR_OBJECT(objWhiteFlashSlow_Kuvo, engine::Instance, 35082)
 public:
  void ev_create() override;
  void ev_step() override;
};
