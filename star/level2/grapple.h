#pragma once
// The second star stage's grapple mix: a rocking pick-up that hands the Kid
// the grapple stage's hook for the rest of his stay, a crossed-out hook that
// takes it away, and a Yoshi swinging from a rope under a fixed pivot.
#include "engine/engine.h"

class objPlayer;

class objStarGiveGrapple : public engine::Instance {
  QLMR_OBJECT(objStarGiveGrapple, engine::Instance, 45015)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objStarTakeAwayGrapple : public engine::Instance {
  QLMR_OBJECT(objStarTakeAwayGrapple, engine::Instance, 45016)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

class objYoshiGrapplingHook : public engine::Instance {
  QLMR_OBJECT(objYoshiGrapplingHook, engine::Instance, 45017)
 public:
  double yoshi = -4, t = 0, radius = 96, maxAngle = 35, centerAngle = 270, period = 70;
  QLMR_VARS(yoshi, t, radius, maxAngle, centerAngle, period)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
