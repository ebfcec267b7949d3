#pragma once
// The stage's end: the grid world's locked elevator that the six items open,
// the ending room's rising platform and narrator, and the last elevator that
// opens the stage-clear screen.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "gimmicks/block_simple.h"
#include "stages/pulko/tower.h"

class objPulkoEndElevator : public objPulkoElevatorExit {
  QLMR_OBJECT(objPulkoEndElevator, objPulkoElevatorExit, 21170)
 public:
  // Items 0 to 5 all held when the room began.
  double itemsComplete = 0;
  QLMR_VARS(itemsComplete)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objPulkoStageClearElevator : public engine::Instance {
  QLMR_OBJECT(objPulkoStageClearElevator, engine::Instance, 21171)
 public:
  double t = 0, a = 0, playerOnGround = 0;
  QLMR_VARS(t, a, playerOnGround)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objPulkoEndPlatform : public objMovingPlatform {
  QLMR_OBJECT(objPulkoEndPlatform, objMovingPlatform, 21172)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objPulkoEnd : public engine::Instance {
  QLMR_OBJECT(objPulkoEnd, engine::Instance, 21173)
 public:
  double fadeInTimer = 0;
  std::string text;
  double scrollLength = 0;
  double boxWidth = 640, boxHeight = 96, boxLeft = 80, boxTop = -128;
  double scrollSoundTimer = 0, scrollText = 0, textTimer = 0;
  std::vector<std::string> textArray;
  QLMR_VARS(fadeInTimer, text, scrollLength, boxWidth, boxHeight, boxLeft, boxTop, scrollSoundTimer, scrollText,
            textTimer, textArray)
  void ev_create() override;
  void ev_end_step() override;
  void ev_draw_gui() override;
};
