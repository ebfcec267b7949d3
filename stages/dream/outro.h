#pragma once
// The Kid wakes in his bed to the ringing alarm; the screen goes black and the
// stage-clear screen opens. No playable Kid here.
#include "engine/engine.h"

// He opens his eyes, blinks twice and, at 375, the fade begins.
class obj_ending_kid_laying : public engine::Instance {
  QLMR_OBJECT(obj_ending_kid_laying, engine::Instance, 25940)
 public:
  double timer = 0;
  QLMR_VARS(timer)
  void ev_create() override;
  void ev_step() override;
};

// The ringing clock on the bedside; the alarm ends with the room.
class obj_ending_alarm_small : public engine::Instance {
  QLMR_OBJECT(obj_ending_alarm_small, engine::Instance, 25941)
 public:
  void ev_room_end() override;
};

// Darkens the screen over 250 steps and opens the stage-clear screen at 300.
class objFenkKebboEndingBlackFade : public engine::Instance {
  QLMR_OBJECT(objFenkKebboEndingBlackFade, engine::Instance, 25942)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objFenkKebboEndingBlackFade)
  void ev_draw_gui() override;
};
