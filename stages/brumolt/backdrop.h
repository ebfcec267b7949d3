#pragma once
// The diamond stage's look: a huge turning, hue-shifting backdrop centred on
// the Kid, a drift of small particles over the current screen, and animated
// skins over the invisible solid blocks. None of it touches play.
#include "engine/engine.h"

class objBrumoltBackgroundEffect : public engine::Instance {
  QLMR_OBJECT(objBrumoltBackgroundEffect, engine::Instance, 21030)
 public:
  double hue = 220;
  // 1 while the hue rises, 0 while it falls.
  double hue2 = 1;
  QLMR_VARS(hue, hue2)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_alarm(int n) override;
};

class objBrumoltBackground2Spawner : public engine::Instance {
  QLMR_OBJECT(objBrumoltBackground2Spawner, engine::Instance, 21031)
 public:
  double viewx = 0, viewy = 0;
  QLMR_VARS(viewx, viewy)
  void ev_create() override;
  void ev_step() override;
};

class objBrumoltBackgroundEffect2 : public engine::Instance {
  QLMR_OBJECT(objBrumoltBackgroundEffect2, engine::Instance, 21032)
 public:
  double ang = 0;
  double viewx = 0, viewy = 0;
  QLMR_VARS(ang, viewx, viewy)
  void ev_create() override;
  void ev_step() override;
};

// Five skins, one behaviour: they only animate.
#define QLMR_BRUMOLT_BLOCK(Cls, Index)      \
  class Cls : public engine::Instance {     \
    QLMR_OBJECT(Cls, engine::Instance, Index) \
   public:                                  \
    void ev_create() override { image_speed = 0.9; } \
  };
QLMR_BRUMOLT_BLOCK(objBrumoltBlock1, 21033)
QLMR_BRUMOLT_BLOCK(objBrumoltBlock2, 21034)
QLMR_BRUMOLT_BLOCK(objBrumoltBlock3, 21035)
QLMR_BRUMOLT_BLOCK(objBrumoltBlock4, 21036)
QLMR_BRUMOLT_BLOCK(objBrumoltBlock5, 21037)
#undef QLMR_BRUMOLT_BLOCK
