#pragma once
// Coins and the heart that killed enemies drop: a burst, a pull toward the
// player actor, collection on touch, a blink before they expire; and the
// sparkle a coin leaves. The last pick-up of a kind gone after a clear saves.
#include "engine/engine.h"

class objMirvoPlayer;

class objMirvoCoin : public engine::Instance {
  QLMR_OBJECT(objMirvoCoin, engine::Instance, 23090)
 public:
  double value = 1, pickup_sound = -1, magnet_power = 4, magnet_range = 56, expire_time = 500, t = 0;
  QLMR_VARS(value, pickup_sound, magnet_power, magnet_range, expire_time, t)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void col_objMirvoPlayer(objMirvoPlayer& p);

 protected:
  void collect(bool vary_pitch);
};
class objMirvoBronzeCoin : public objMirvoCoin {
  QLMR_OBJECT(objMirvoBronzeCoin, objMirvoCoin, 23091)
 public:
  void ev_create() override;
};
class objMirvoSilverCoin : public objMirvoCoin {
  QLMR_OBJECT(objMirvoSilverCoin, objMirvoCoin, 23092)
 public:
  void ev_create() override;
};
class objMirvoGoldenCoin : public objMirvoCoin {
  QLMR_OBJECT(objMirvoGoldenCoin, objMirvoCoin, 23093)
 public:
  void ev_create() override;
  void col_objMirvoPlayer(objMirvoPlayer& p);
};

class objMirvoHeart : public engine::Instance {
  QLMR_OBJECT(objMirvoHeart, engine::Instance, 23094)
 public:
  double value = 10, pickup_sound = -1, magnet_power = 4, magnet_range = 64, expire_time = 750, t = 0;
  QLMR_VARS(value, magnet_power, magnet_range, expire_time, t, pickup_sound)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
  void ev_user(int n) override;
  void col_objMirvoPlayer(objMirvoPlayer& p);
};

class objMirvoCoinGone : public engine::Instance {
  QLMR_OBJECT(objMirvoCoinGone, engine::Instance, 23095)
 public:
  void ev_create() override;
  void ev_animation_end() override { instance_destroy(); }
};
