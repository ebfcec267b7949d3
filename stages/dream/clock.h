#pragma once
// The clock fight that ends the dream: a giant alarm clock rises, grows bat
// wings and fires volleys while its hand ticks; rings close in, it rings for
// 150 steps and the Kid wakes up. The fight runs on the clock's own `timer`
// and lasts a fixed time; the Kid has five hit points in it.
#include <vector>

#include "engine/engine.h"
#include "player/objPlayer.h"

// The Kid's hits taken (frame) above his head; `visible` doubles as his invulnerability.
class obj_ending_playerhp : public engine::Instance {
  QLMR_OBJECT(obj_ending_playerhp, engine::Instance, 916)
 public:
  double visibletimer = 50;
  QLMR_VARS(visibletimer)
  void ev_create() override;
  void ev_end_step() override;
};

// A shot of the clock: hurts through the hit counter, grows to twice its size.
class obj_ending_projectile : public engine::Instance {
  QLMR_OBJECT(obj_ending_projectile, engine::Instance, 917)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;

 protected:
  void grow(double limit, double rate);
};

// The ringing's small shots.
class obj_ending_projectile2 : public obj_ending_projectile {
  QLMR_OBJECT(obj_ending_projectile2, obj_ending_projectile, 918)
 public:
  void ev_step() override;
};

class obj_ending_clock : public engine::Instance {
  QLMR_OBJECT(obj_ending_clock, engine::Instance, 25930)
 public:
  double timer = 0, hp = 200, bullettime = -50000000, timer2 = 0;
  double hpbar = engine::noone, cbt = engine::noone, eye1 = engine::noone, whatever = engine::noone;
  double jim = 0, jam = 0, hom = 0, homer = 0, homeros = 0, homersimson = 0, hoomer = 0, jimer = 0, pants = 0;
  double batwings = 0, ring = 0;
  double batLdist = 0, batLdir = 0, batRdist = 0, batRdir = 0;
  double px = 0, spd = 0, dir0 = 0, dist0 = 0, pj = engine::noone;
  QLMR_VARS(timer, hp, bullettime, timer2, hpbar, cbt, eye1, whatever, jim, jam, hom, homer, homeros, homersimson,
            hoomer, jimer, pants, batwings, ring, batLdist, batLdir, batRdist, batRdir, px, spd, dir0, dist0, pj)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_end_step() override;
  void col_objBullet(objBullet& other);

 private:
  void stepWings();
  void stepVolleys();
  void stepRinging();
};

// The glow behind the clock, brightening once it has risen.
class obj_ending_clockbehind : public engine::Instance {
  QLMR_OBJECT(obj_ending_clockbehind, engine::Instance, 25931)
 public:
  double alpha = 0;
  QLMR_VARS(alpha)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class obj_ending_eye1 : public engine::Instance {
  QLMR_OBJECT(obj_ending_eye1, engine::Instance, 25932)
};

class objBatwingL : public engine::Instance {
  QLMR_OBJECT(objBatwingL, engine::Instance, 25933)
 public:
  void ev_create() override;
};
class objBatwingR : public engine::Instance {
  QLMR_OBJECT(objBatwingR, engine::Instance, 25934)
 public:
  void ev_create() override;
};

// The clock's hit points, shrinking from the right.
class obj_ending_hpbar : public engine::Instance {
  QLMR_OBJECT(obj_ending_hpbar, engine::Instance, 25935)
 public:
  void ev_draw() override;
};

// The clock's hand: ticks all fight, then runs the countdown of closing rings.
class obj_ending_whatever : public engine::Instance {
  QLMR_OBJECT(obj_ending_whatever, engine::Instance, 25936)
 public:
  double timer = 0, homer = 0, tick = -1, timerhomer = 45, homertime = 15, homertimer = 0, circles = 0, i = 0;
  double pitch = 1, multiplier = 1, woom = -1, minebehindouthouse = 0, a = 0;
  std::vector<double> circle;
  QLMR_VARS(timer, homer, tick, timerhomer, homertime, homertimer, circles, i, pitch, multiplier, woom,
            minebehindouthouse, a, circle)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// Shakes view 0 by `shake` pixels, easing off by 0.2 a step.
class obj_ending_cam : public engine::Instance {
  QLMR_OBJECT(obj_ending_cam, engine::Instance, 25937)
 public:
  double shake = 0;
  QLMR_VARS(shake)
  void ev_end_step() override;
};
