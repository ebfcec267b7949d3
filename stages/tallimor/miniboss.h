#pragma once
// The hammer-throwing miniboss on its swinging platform, and the strip that
// closes the arena behind the Kid and opens it after the fight.
#include "engine/engine.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

class objTallimorMinibossTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorMinibossTrigger, engine::Instance, 22095)
 public:
  double active = 0;
  QLMR_VARS(active)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorMiniboss : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorMiniboss, objTallimorDoNotDeactivate, 22096)
 public:
  double hp = 7, iframes = -1, sat = 0, stand = engine::noone;
  QLMR_VARS(hp, iframes, sat, stand)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_user(int n) override;
  void col_objBullet(objBullet& b);
  void col_objPlayer(objPlayer& kid);
};
