#pragma once
// Short beams: blue ones blink on their own step cycle; green ones stand until
// the room's last battery is taken, then go with the room's door blocks.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objLazerOnOff_Kuvo : public engine::Instance {
  QLMR_OBJECT(objLazerOnOff_Kuvo, engine::Instance, 518)
 public:
  double lethal = 1, timer = 0, behavior1 = 0, behavior2 = 1;
  QLMR_VARS(lethal, timer, behavior1, behavior2)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objLazerOnOffVert_Kuvo : public engine::Instance {
  QLMR_OBJECT(objLazerOnOffVert_Kuvo, engine::Instance, 519)
 public:
  double lethal = 1, timer = 0;
  QLMR_VARS(lethal, timer)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objLaserVgreen : public engine::Instance {
  QLMR_OBJECT(objLaserVgreen, engine::Instance, 35022)
 public:
  double lethal = 1;
  QLMR_VARS(lethal)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objBattery_Kuvo : public engine::Instance {
  QLMR_OBJECT(objBattery_Kuvo, engine::Instance, 35023)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};
