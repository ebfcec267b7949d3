#pragma once
// A black fade over the whole screen that outlives one room change. In the
// dream world's last room it darkens to black and opens the stage-clear
// screen; anywhere else it lifts from black and goes.
#include "engine/engine.h"

class objFenkBlackFade : public engine::Instance {
  QLMR_OBJECT(objFenkBlackFade, engine::Instance, 34400)
 public:
  double t = 0, roomstarts = 0, createdEndScreen = 0;
  QLMR_VARS(t, roomstarts, createdEndScreen)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objFenkBlackFade)
  void ev_draw_gui() override;
  void ev_room_start() override;
};
