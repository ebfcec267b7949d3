#pragma once
// Sliding black spikes: shot, they slide the bullet's way until a block stops
// them flush against it; green water lets them pass blocks. The plain kind
// slides at one speed, the eased kind slows along a cubic curve.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class PastelSlidingSpike : public objPlayerKiller {
 public:
  using Parent = objPlayerKiller;
  void col_objBullet(objBullet& other);

 protected:
  virtual bool sliding() const = 0;
  virtual void start(double s) = 0;
  // The stop test, for the speed set last step; true when it stopped.
  bool stopAtBlock();
};

class PastelConstantSpike : public PastelSlidingSpike {
 public:
  using Parent = PastelSlidingSpike;
  double moving = 0, waterSpeed = 2;
  QLMR_VARS(moving, waterSpeed)
  void ev_create() override;
  void ev_step() override;

 protected:
  bool sliding() const override { return engine::truth(moving); }
  void start(double s) override;
};

class PastelEasedSpike : public PastelSlidingSpike {
 public:
  using Parent = PastelSlidingSpike;
  double state = 0, curFrame = 0, maxFrame = 100, maxCutoff = 2, maxSpeed = 1.5, minSpeed = 0;
  QLMR_VARS(state, curFrame, maxFrame, maxCutoff, maxSpeed, minSpeed)
  void ev_create() override;
  void ev_step() override;

 protected:
  bool sliding() const override { return !engine::req(state, 0); }
  void start(double s) override { state = s; }
};

class objPastelBlackUpSpecial : public PastelConstantSpike {
  QLMR_OBJECT(objPastelBlackUpSpecial, objPlayerKiller, 26300)
};
class objPastelBlackDownSpecial : public PastelConstantSpike {
  QLMR_OBJECT(objPastelBlackDownSpecial, objPlayerKiller, 26301)
};
class objPastelBlackUpSpecial2 : public PastelEasedSpike {
  QLMR_OBJECT(objPastelBlackUpSpecial2, objPlayerKiller, 26302)
};
class objPastelBlackDownSpecial2 : public PastelEasedSpike {
  QLMR_OBJECT(objPastelBlackDownSpecial2, objPlayerKiller, 26303)
};
