#pragma once
// The station's lasers: a beam from its root to the first solid (at most 1020
// px), fixed, rotating, sweeping or travelling with its base, and the ceiling
// switch that swaps the two-colour beams and turns or starts the lasers.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objLaser_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objLaser_Kuvo, objPlayerKiller, 522)
 public:
  double tag = 0, RS = 1, hover = 0, p1 = 45, p2 = 136, ts = 0.8, goLeft = 1, goRight = 0;
  double aa = 0, bb = 0, end_x = 0, end_y = 0;
  QLMR_VARS(tag, RS, hover, p1, p2, ts, goLeft, goRight, aa, bb, end_x, end_y)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
};

class objLaserBase_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objLaserBase_Kuvo, objPlayerKiller, 35011)
 public:
  double tag = 0, aa = 0, bb = 0;
  QLMR_VARS(tag, aa, bb)
  void ev_create() override;
  void shift();  // the room-start offset, aa 2 px left, bb 4 px right
  void ev_end_step() override;
};

// Lives from its laser's step to the end step of the same step.
class objLaserEnd_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objLaserEnd_Kuvo, objPlayerKiller, 35012)
 public:
  void ev_end_step() override;
};

class objShard_Kuvo : public engine::Instance {
  QLMR_OBJECT(objShard_Kuvo, engine::Instance, 35013)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_outside_room() override;
};

class objCLaserSwitch_Kuvo : public engine::Instance {
  QLMR_OBJECT(objCLaserSwitch_Kuvo, engine::Instance, 526)
 public:
  double collision = 0, type1 = 0, type2 = 0, playSound = 1;
  QLMR_VARS(collision, type1, type2, playSound)
  void ev_create() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
  void ev_user(int n) override;
};
