#pragma once
// The stage's jump gimmicks: shot refreshers that lend a single-jump Kid one
// double jump (and take it back once used), the toggle family that swaps its
// members on every hit, the touch refresher that also springs a trap, and the
// button that slides the booster blocks aside.
#include "engine/engine.h"
#include "gimmicks/field_refreshers.h"
#include "player/objPlayer.h"

// Gives every Kid his double jump; a single-jump Kid gets it once, on loan.
void dreamLendDoubleJump();

class objKShootRefresherR : public objShootRefresher {
  QLMR_OBJECT(objKShootRefresherR, objShootRefresher, 25510)
 public:
  void ev_create() override { image_speed = 0; }
  void ev_user(int n) override;
};

class objKShootRefresherL : public objKShootRefresherR {
  QLMR_OBJECT(objKShootRefresherL, objKShootRefresherR, 25511)
};

class objKToggleRefresherR : public objShootRefresher {
  QLMR_OBJECT(objKToggleRefresherR, objShootRefresher, 25512)
 public:
  double active = 1;
  QLMR_VARS(active)
  void ev_create() override;
  void ev_room_start() override;
  void ev_user(int n) override;
};

class objKToggleRefresherL : public objKToggleRefresherR {
  QLMR_OBJECT(objKToggleRefresherL, objKToggleRefresherR, 25513)
};

// These two also toggle when a bullet really overlaps them, not only by the
// bullet's look-ahead.
class objFenkFixedToggleShootRefresherR : public objKToggleRefresherR {
  QLMR_OBJECT(objFenkFixedToggleShootRefresherR, objKToggleRefresherR, 25514)
 public:
  void col_objBullet(objBullet&) { ev_user(0); }
};

class objFenkFixedToggleShootRefresherL : public objKToggleRefresherL {
  QLMR_OBJECT(objFenkFixedToggleShootRefresherL, objKToggleRefresherL, 25515)
 public:
  void col_objBullet(objBullet&) { ev_user(0); }
};

// Takes the lent double jump back once the Kid has used it.
class objKRefresherRemoveJumpAgain : public engine::Instance {
  QLMR_OBJECT(objKRefresherRemoveJumpAgain, engine::Instance, 25516)
 public:
  void ev_end_step() override;
};

class objectTibboRefresher : public engine::Instance {
  QLMR_OBJECT(objectTibboRefresher, engine::Instance, 25517)
 public:
  double refreshTime = -1, trg = 0;
  QLMR_VARS(refreshTime, trg)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

class objMokebboBoosterblockmover : public engine::Instance {
  QLMR_OBJECT(objMokebboBoosterblockmover, engine::Instance, 25518)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void col_objBullet(objBullet& other);
};
