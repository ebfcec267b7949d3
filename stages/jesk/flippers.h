#pragma once
// Shoot flippers: a half-width panel that flips gravity once when shot and
// stays used until its switch re-arms it. The flip keeps the Kid's speed.
#include "engine/engine.h"
#include "gimmicks/field_refreshers.h"
#include "player/objPlayer.h"

class objJeskShootFlipperR : public objShootRefresher {
  QLMR_OBJECT(objJeskShootFlipperR, objShootRefresher, 33030)
 public:
  double trg = -1, triggered = 0, left = 0;
  double cd = 0;  // the secret room's re-arming countdown (-1 idle there)
  double xx = 0, yy = 0;  // the secret room's frame: where it stands from the Kid
  QLMR_VARS(trg, triggered, left, cd, xx, yy)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
  // Sparkles up the flipper's edge when its switch re-arms it.
  void sparkleColumn();
};

class objJeskShootFlipperL : public objJeskShootFlipperR {
  QLMR_OBJECT(objJeskShootFlipperL, objJeskShootFlipperR, 33031)
};

// Flips gravity keeping vspeed: a fall in progress turns into a braked fall.
void scrJeskFlipGravMome();
