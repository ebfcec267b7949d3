/*
 * Declares the walls and the unseen triggers; a trigger has only a collision handler, while a wall
 * keeps its progress in public fields, which lets the triggers of the chasing wall set them
 * directly.
 */
#pragma once
// Spike walls: the wall that chases the Kid along the floor, the ceiling that
// crashes down with a goomba on its back, and the wall that rushes in and flies off.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

class objTallimorSpikeWall : public objPlayerKiller {
  QLMR_OBJECT(objTallimorSpikeWall, objPlayerKiller, 22100)
 public:
  // jump is 0 when a hop may start, 1 during it and 2 once hopping is over. t counts the turn,
  // restarts at 0, then counts the rise.
  double flag = 0, jump = 0, yspd = -8, t = 0;
  QLMR_VARS(flag, jump, yspd, t)
  void ev_create() override;
  void ev_step() override;
};

class objTallimorSpikewallTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorSpikewallTrigger, engine::Instance, 22101)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objTallimorSpikewallTrigger2 : public engine::Instance {
  QLMR_OBJECT(objTallimorSpikewallTrigger2, engine::Instance, 22102)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objTallimorSpikeWallDown : public objTallimorDoNotDeactivateKiller {
  QLMR_OBJECT(objTallimorSpikeWallDown, objTallimorDoNotDeactivateKiller, 22103)
 public:
  // platform and goomba hold instance ids, not pointers, so each step looks them up again and
  // skips one that is gone.
  double flag = 0, platform = engine::noone, goomba = engine::noone;
  QLMR_VARS(flag, platform, goomba)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objTallimorSpikeWallTrigger3 : public engine::Instance {
  QLMR_OBJECT(objTallimorSpikeWallTrigger3, engine::Instance, 22104)
 public:
  void col_objPlayer(objPlayer& kid);
};

class objTallimorSpikeWall2 : public objTallimorDoNotDeactivateKiller {
  QLMR_OBJECT(objTallimorSpikeWall2, objTallimorDoNotDeactivateKiller, 22105)
 public:
  // a holds the id of the objTallimorUp that travels with the wall until launch.
  double triggered = 0, a = engine::noone;
  QLMR_VARS(triggered, a)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};
