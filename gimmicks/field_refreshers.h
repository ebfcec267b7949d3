/*
 * Splits the objects by trigger: touch refreshers and the booster are driven by collision with the
 * Kid, shoot refreshers by a user event. The L classes add no code to their R parents and differ
 * in object index and registered sprite. What an object remembers between uses is its visibility,
 * its frame or its `active` flag.
 */
#pragma once
// Refreshers give the Kid his air jump back; the booster throws him upwards.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objJumpRefresher : public engine::Instance {
  QLMR_OBJECT(objJumpRefresher, engine::Instance, 15080)
 public:
  // Counted in steps, since it is copied into alarm 0 at the moment of use. Changing it while the
  // object is hidden affects only the next use.
  double refreshTime = 100;
  QLMR_VARS(refreshTime)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};

class objBlockRefresher : public engine::Instance {
  QLMR_OBJECT(objBlockRefresher, engine::Instance, 15081)
 public:
  // Negative means a single use; a positive value makes the block come back like objJumpRefresher.
  double refreshTime = -1;
  QLMR_VARS(refreshTime)
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

// Root of everything the Kid's bullet refreshes by reaching it (user event 0).
class objShootRefresher : public engine::Instance {
  QLMR_OBJECT(objShootRefresher, engine::Instance, 217)
};

class objShootRefresherR : public objShootRefresher {
  QLMR_OBJECT(objShootRefresherR, objShootRefresher, 15082)
 public:
  void ev_create() override;
  void ev_user(int n) override;
};

class objShootRefresherL : public objShootRefresherR {
  QLMR_OBJECT(objShootRefresherL, objShootRefresherR, 15083)
};

class objToggleShootRefresherR : public objShootRefresher {
  QLMR_OBJECT(objToggleShootRefresherR, objShootRefresher, 15084)
 public:
  // 1 while a bullet can use it, shown as frame 0; 0 when spent, shown as frame 1.
  double active = 1;
  QLMR_VARS(active)
  void ev_create() override;
  void ev_room_start() override;
  void ev_user(int n) override;
};

class objToggleShootRefresherL : public objToggleShootRefresherR {
  QLMR_OBJECT(objToggleShootRefresherL, objToggleShootRefresherR, 15085)
};

class objBoosterBlock : public engine::Instance {
  QLMR_OBJECT(objBoosterBlock, engine::Instance, 15086)
 public:
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};
