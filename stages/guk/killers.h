#pragma once
// The grapple stage's killers: saw blades (which also spin a hooked Kid),
// fireballs, and the momentum a spin leaves him with.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objGrappleHook;

class objGUKSawBlade : public objPlayerKiller {
  QLMR_OBJECT(objGUKSawBlade, objPlayerKiller, 41020)
 public:
  double spd = 3, inst = engine::noone;
  QLMR_VARS(spd, inst)
  void ev_create() override;
  void col_hook(objGrappleHook& other);
  // A lock made 16 px right of and below the centre, set to ride the centre
  // itself from its first step.
  engine::Instance* makeLock();
};

class objGUKFireball : public objPlayerKiller {
  QLMR_OBJECT(objGUKFireball, objPlayerKiller, 41021)
 public:
  void ev_create() override { image_speed = 0.166666666666667; }
  void ev_step() override { image_angle += 3; }
  void ev_outside_room() override;
};

// Fireballs that swing along one axis about where they were placed.
class objGUKFireballOscillateX : public objPlayerKiller {
  QLMR_OBJECT(objGUKFireballOscillateX, objPlayerKiller, 41022)
 public:
  double magn = 0, period = 0, offset = 0;
  QLMR_VARS(magn, period, offset)
  void ev_create() override;
  void ev_step() override;
};

class objGUKFireballOscillateY : public objPlayerKiller {
  QLMR_OBJECT(objGUKFireballOscillateY, objPlayerKiller, 41023)
 public:
  double magn = 0, period = 0, offset = 0;
  QLMR_VARS(magn, period, offset)
  void ev_create() override;
  void ev_step() override;
};

// Keeps the Kid's speed from a blade after he lets go.
class objGUKNuclearOption : public engine::Instance {
  QLMR_OBJECT(objGUKNuclearOption, engine::Instance, 41024)
 public:
  double spd = 0;
  QLMR_VARS(spd)
  void ev_create() override { spd = 0; }
  void ev_step() override;
  void ev_user(int n) override;
  QLMR_DRAWS_NOTHING(objGUKNuclearOption)
};
