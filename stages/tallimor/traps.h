/*
 * Declares the traps of one course as engine instances that react through the create, step, alarm,
 * user and collision events they override. The base class sets the role: objPlayerKiller for what
 * harms the Kid, objBetterBlock or objBlock for pieces that act as ground, and engine::Instance
 * for those that answer him through a col_objPlayer handler of their own. State kept between steps
 * is held in doubles, flags included, and is named again in QLMR_VARS, so a new field belongs in
 * both places.
 */
#pragma once
// Thwomps, springs and the smaller traps of the course, and the wide platform
// that tips at the very start.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

// The laser's handler takes this class by reference, so the bare name is enough here; code that
// touches its members needs the full definition.
class objTallimorShinyBlock;

class objTallimorThwompTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorThwompTrigger, engine::Instance, 22060)
 public:
  void ev_room_start() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorThwomp : public engine::Instance {
  QLMR_OBJECT(objTallimorThwomp, engine::Instance, 22061)
 public:
  double flashing = 0, t = 0;
  QLMR_VARS(flashing, t)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorThwomp2 : public objPlayerKiller {
  QLMR_OBJECT(objTallimorThwomp2, objPlayerKiller, 22062)
 public:
  double trg = 0, stop = 0;
  QLMR_VARS(trg, stop)
  void ev_create() override;
  void ev_step() override;
};

// One row per trap kind of the family: which switch it waits for.
class objTallimorSpikeTrap : public objPlayerKiller {
  QLMR_OBJECT(objTallimorSpikeTrap, objPlayerKiller, 22063)
 public:
  double triggered = 0;
  QLMR_VARS(triggered)
  void ev_step() override;
};

class objTallimorBoxingGlove : public objPlayerKiller {
  QLMR_OBJECT(objTallimorBoxingGlove, objPlayerKiller, 22064)
 public:
  double triggered = 0;
  QLMR_VARS(triggered)
  void ev_step() override;
};

class objTallimorFallingFloor : public objBetterBlock {
  QLMR_OBJECT(objTallimorFallingFloor, objBetterBlock, 22065)
 public:
  double triggered = 0;
  QLMR_VARS(triggered)
  void ev_create() override;
  void ev_step() override;
};

class objTallimorMoleYo : public objPlayerKiller {
  QLMR_OBJECT(objTallimorMoleYo, objPlayerKiller, 22066)
 public:
  double triggered = 0, trg = 5;
  QLMR_VARS(triggered, trg)
  void ev_step() override;
};

// Adds no state and no step of its own: only creation differs from the base, which is not
// objPlayerKiller directly as for the other killers here.
class objTallimorAxe : public objTallimorDoNotDeactivateKiller {
  QLMR_OBJECT(objTallimorAxe, objTallimorDoNotDeactivateKiller, 22067)
 public:
  void ev_create() override;
};

class objTallimorSlideBlockTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorSlideBlockTrigger, engine::Instance, 22068)
 public:
  double triggered = 0;
  QLMR_VARS(triggered)
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorSpring : public objBetterBlock {
  QLMR_OBJECT(objTallimorSpring, objBetterBlock, 22069)
 public:
  // The default of 20 is more than twice kTallimorNormalMaxVspeed (9), so a bounce at full speed
  // does not fit within the Kid's normal limit.
  double bounce_speed = 20, can_bounce = 1;
  QLMR_VARS(bounce_speed, can_bounce)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objTallimorLaser : public objPlayerKiller {
  QLMR_OBJECT(objTallimorLaser, objPlayerKiller, 22070)
 public:
  // The laser's only addition to its base; like the other col_ handlers it has to be registered
  // with d.collide to be called.
  void col_objTallimorShinyBlock(objTallimorShinyBlock& block);
};

// Derived from objBlock, so tests against objBlock::kIndex find it like other ground.
class objTallimorWideplatformTrigger1 : public objBlock {
  QLMR_OBJECT(objTallimorWideplatformTrigger1, objBlock, 22071)
 public:
  double flag = 0, t = 0;
  QLMR_VARS(flag, t)
  void ev_create() override;
  void ev_step() override;
};

// The Kid's normal limit on vertical speed, given back when a spring re-arms.
inline constexpr double kTallimorNormalMaxVspeed = 9;
