/*
 * Declares a hook that meets each kind of block or target through its own collision handler, and a
 * lock instance that stands for a hook holding on. Other objects test whether a lock exists to
 * learn if something is held: a saw blade refuses a second catch while one does, and the giant
 * lever climbs back when none does. A catching object can also build the lock itself and write the
 * hook's position and flags, as the saw blade does.
 */
#pragma once
// The grapple hook, the lock that carries it on moving targets, and the
// "too close" warning.
#include "engine/engine.h"

class objPlayer;
class objBlock;
class objGUKElectricBlock;
class objGUKFallingBlock;
class objGUKMovingBlockH;
class Obj_WimboBlockParent;
class objGUKSawBlade;
class objGUKGiantLever;
class objGUKBoss;
class objYoshi;

class objGrappleHook : public engine::Instance {
  QLMR_OBJECT(objGrappleHook, engine::Instance, 41001)
 public:
  double xxx = 0, yyy = 0, con = 0, hook_dir = 0, cycle = 0, timeout = 0, precycle_x = 0, precycle_y = 0;
  double hook_spd = 18, tc = 0, found = 0, ext = 1, inst = engine::noone;
  QLMR_VARS(xxx, yyy, con, hook_dir, cycle, timeout, precycle_x, precycle_y, hook_spd, tc, found, ext, inst)
  void ev_create() override;
  void ev_end_step() override;
  void ev_alarm(int n) override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objBlock(objBlock& other);
  void col_objPlayer(objPlayer& other);
  void col_electric(objGUKElectricBlock& other);
  void col_falling(objGUKFallingBlock& other);
  void col_moving(objGUKMovingBlockH& other);
  void col_wimbo(Obj_WimboBlockParent& other);
  void col_saw(objGUKSawBlade& other);
  void col_lever(objGUKGiantLever& other);
  void col_boss(objGUKBoss& other);
  void col_yoshi(objYoshi& other);
  // Attaches through a new lock riding `target` (at the lock's place).
  void lockOn(engine::Instance& target, double lx, double ly);
  bool flyingOut() const;
};

class objGUKLock : public engine::Instance {
  QLMR_OBJECT(objGUKLock, engine::Instance, 41002)
 public:
  // Id of the carrying instance, not a pointer; it is noone until whoever made the lock fills it
  // in after creation.
  double attached = engine::noone;
  double xoffset = 0, yoffset = 0, offsetsSet = 0;
  double playerSpd = 0;
  QLMR_VARS(attached, xoffset, yoffset, offsetsSet, playerSpd)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
};

class objGUKTooClose : public engine::Instance {
  QLMR_OBJECT(objGUKTooClose, engine::Instance, 41003)
 public:
  double yy = 0, con = 0;
  QLMR_VARS(yy, con)
  void ev_create() override;
  void ev_step() override;
};
