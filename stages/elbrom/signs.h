#pragma once
// Things that tell the player without hurting him: signs whose panel opens on
// up, bobbing arrows over them while the Kid stands there, and turning,
// pulsing sparkles that mark hard-to-see spikes and hidden ways.
#include <string>

#include "engine/engine.h"

class objPasteloftSign : public engine::Instance {
  QLMR_OBJECT(objPasteloftSign, engine::Instance, 26600)
 public:
  std::string signText;
  double showText = 0;
  QLMR_VARS(signText, showText)
  void ev_create() override;
  void ev_step() override;
  void ev_draw_gui() override;
};

class objPasteloftArrow : public engine::Instance {
  QLMR_OBJECT(objPasteloftArrow, engine::Instance, 26601)
 public:
  void ev_create() override;
  void ev_step() override;
};

// Gives way to a plain arrow at the first press of the Up arrow key itself.
class objPasteloftArrowSpecial : public engine::Instance {
  QLMR_OBJECT(objPasteloftArrowSpecial, engine::Instance, 26602)
 public:
  void ev_create() override;
  void ev_step() override;
};

struct SparklePulse {
  double curFrame = 0, maxFrame = 150, minSize = 0.3, maxSize = 1;
};

class objPasteloftSparkleCtrl : public engine::Instance, public SparklePulse {
  QLMR_OBJECT(objPasteloftSparkleCtrl, engine::Instance, 26603)
 public:
  double faceDirection = 0, xOffset = 0, yOffset = 0;
  QLMR_VARS(curFrame, maxFrame, minSize, maxSize, faceDirection, xOffset, yOffset)
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objPasteloftSparkle : public engine::Instance, public SparklePulse {
  QLMR_OBJECT(objPasteloftSparkle, engine::Instance, 26604)
 public:
  double theDirection = 0;
  QLMR_VARS(curFrame, maxFrame, minSize, maxSize, theDirection)
  void ev_create() override;
  void ev_step() override;
};

class objPasteloftDebugger : public engine::Instance {
  QLMR_OBJECT(objPasteloftDebugger, engine::Instance, 26605)
 public:
  void ev_step() override;
};
