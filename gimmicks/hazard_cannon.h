#pragma once
// The bullet cannon fires bullet bills every `delay` steps, straight or aimed
// at the Kid; both kill on touch. The holder draws a stand down to the ground.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objRedBulletCannon : public objPlayerKiller {
  QLMR_OBJECT(objRedBulletCannon, objPlayerKiller, 15115)
 public:
  double followPlayer = 0;
  double delay = 60;
  double dir = 0;
  double bulletSpeed = 5;
  double a = engine::noone;  // last bullet fired
  QLMR_VARS(followPlayer, delay, dir, bulletSpeed, a)
  void ev_create() override;
  void ev_room_start() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objRedBulletBill : public objPlayerKiller {
  QLMR_OBJECT(objRedBulletBill, objPlayerKiller, 15116)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objRedBulletHolder : public engine::Instance {
  QLMR_OBJECT(objRedBulletHolder, engine::Instance, 15117)
 public:
  void ev_draw() override;
};
