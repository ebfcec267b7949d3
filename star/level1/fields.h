#pragma once
// The first star stage's dice fields: every step inside, a roll decides
// whether the Kid's left and right swap (or swap back) or his gravity flips
// on the next step inside. Each shows a scrolling pattern with a fading trail.
#include "engine/engine.h"

class objGlentReverseControlsField : public engine::Instance {
  QLMR_OBJECT(objGlentReverseControlsField, engine::Instance, 45010)
 public:
  double a = 0, xx = 0, yy = 0, mySurf = -4;
  QLMR_VARS(a, xx, yy, mySurf)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_room_end() override;
};

class objGlentFlipGravityField : public engine::Instance {
  QLMR_OBJECT(objGlentFlipGravityField, engine::Instance, 45011)
 public:
  double b = 0, xx = 0, yy = 0, mySurf = -4;
  QLMR_VARS(b, xx, yy, mySurf)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_room_end() override;
};
