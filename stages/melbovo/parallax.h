#pragma once
// The stage's four-layer sky: a marker in every stage room asks for one
// persistent controller, which drives room backgrounds 0 to 3 from view 0 and
// ends itself in the first room that has no marker.
#include "engine/engine.h"

class objMelbovoRoom : public engine::Instance {
  QLMR_OBJECT(objMelbovoRoom, engine::Instance, 53054)
 public:
  double bg_controller = -1;
  QLMR_VARS(bg_controller)
  void ev_create() override;
  void ev_room_start() override;
};

class objMelbovo_BGController : public engine::Instance {
  QLMR_OBJECT(objMelbovo_BGController, engine::Instance, 53055)
 public:
  double bg1Mover = -6, bg2Mover = -8, bg3Mover = -10, bg1Speed = 0, bg2Speed = 0, bg3Speed = 0;
  QLMR_VARS(bg1Mover, bg2Mover, bg3Mover, bg1Speed, bg2Speed, bg3Speed)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_user(int n) override;
};

// Sets the layers up, or ends the calling controller when the room has no
// marker asking for it. False when it ended.
bool scrMelbovoBGControllerInit(objMelbovo_BGController& c);
void scrMelbovoBGControllerUpdate(objMelbovo_BGController& c);
