#pragma once
// What changes the room around the Kid: the space helmet, the see-through
// alcove blocks and their hide zone, glass panes, the cherries' bounce zones,
// the last room's harmless spike and the unused sphere ring.
#include "engine/engine.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"

class objLaserShot_Kuvo;

class objHelmet_Kuvo : public engine::Instance {
  QLMR_OBJECT(objHelmet_Kuvo, engine::Instance, 35060)
 public:
  double stayWithPlayer = 0, timer = 0, drawArrow = 1;
  QLMR_VARS(stayWithPlayer, timer, drawArrow)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
  void ev_end_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
};

class objBlockTurnVisible_Kuvo : public engine::Instance {
  QLMR_OBJECT(objBlockTurnVisible_Kuvo, engine::Instance, 35061)
 public:
  double helmet = 0, dim = 0;
  QLMR_VARS(helmet, dim)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void ev_room_end() override;
};

class objTurnVisibleFalse_Kuvo : public engine::Instance {
  QLMR_OBJECT(objTurnVisibleFalse_Kuvo, engine::Instance, 35062)
 public:
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objGlass_Kuvo : public engine::Instance {
  QLMR_OBJECT(objGlass_Kuvo, engine::Instance, 35063)
 public:
  double stopBullets = 1, stopLaser = 0;
  QLMR_VARS(stopBullets, stopLaser)
  void ev_create() override;
  void col_objBullet(objBullet& other);
  void col_objLaserShot_Kuvo(objLaserShot_Kuvo& other);
};

class objBounceBlock_Kuvo : public engine::Instance {
  QLMR_OBJECT(objBounceBlock_Kuvo, engine::Instance, 35064)
 public:
  void col_objCherryBounceRandom(objCherryBounceRandom& other);
};

class objSpikeTriggerUpHarmless_Kuvo : public engine::Instance {
  QLMR_OBJECT(objSpikeTriggerUpHarmless_Kuvo, engine::Instance, 35065)
 public:
  double trg = 0, v = 0, h = 0, dir = 0, spd = 0, triggered = 0;
  QLMR_VARS(trg, v, h, dir, spd, triggered)
  void ev_create() override;
  void ev_step() override;
};

class objRoom9Logic_Kuvo : public engine::Instance {
  QLMR_OBJECT(objRoom9Logic_Kuvo, engine::Instance, 35066)
 public:
  void ev_room_start() override;
  QLMR_DRAWS_NOTHING(objRoom9Logic_Kuvo)
};

// Shows (or hides) the room's secret item and its markers.
void kuvoShowSecrets(bool shown);
