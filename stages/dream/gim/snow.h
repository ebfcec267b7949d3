#pragma once
// What the snow rooms hold: the snowfall that lives on from one snow room to the
// next, snow blocks that break when shot, path cherries, the snowman, the
// numbered tele-warps and the halfway trigger that presses every button.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objFenkSnow : public engine::Instance {
  QLMR_OBJECT(objFenkSnow, engine::Instance, 25610)
 public:
  void ev_outside_room() override;
  void ev_room_start() override;
};

class objFenkSnowSpawner : public engine::Instance {
  QLMR_OBJECT(objFenkSnowSpawner, engine::Instance, 25611)
 public:
  void ev_create() override;
  QLMR_DRAWS_NOTHING(objFenkSnowSpawner)
};

class objDurbiSnowBreakBlock : public objBlock {
  QLMR_OBJECT(objDurbiSnowBreakBlock, objBlock, 25612)
 public:
  void col_objBullet(objBullet& other);
};

class objDurbiSnowCherry : public objPlayerKiller {
  QLMR_OBJECT(objDurbiSnowCherry, objPlayerKiller, 25613)
 public:
  void ev_create() override { image_speed = 1.0 / 15; }
  void ev_outside_room() override { instance_destroy(); }
  // Deepest of all, yet a killer the Kid must see through the falling snow: drawn
  // after every flake (its depth stays as given).
  void ev_draw() override {}
  void ev_draw_end() override { draw_self(); }
};

class objDurbiSnowman : public objPlayerKiller {
  QLMR_OBJECT(objDurbiSnowman, objPlayerKiller, 25614)
 public:
  void ev_create() override { image_speed = 0.12; }
};

// Sends the Kid to the middle of the other warp of its number; both sides stay
// latched until he has walked off them.
class objDurbiSnowTeleWarp : public engine::Instance {
  QLMR_OBJECT(objDurbiSnowTeleWarp, engine::Instance, 25615)
 public:
  double num = 0;
  bool touchingPlayer = false, hasCooldown = false;
  double cooldownT = 0;
  QLMR_VARS(num, touchingPlayer, hasCooldown, cooldownT)
  void ev_create() override;
  void ev_room_start() override { image_index = num; }
  void col_objPlayer(objPlayer& other);
  void ev_end_step() override;
  void ev_draw() override;
};

class objFenkVisualsHalfwayTrigger : public engine::Instance {
  QLMR_OBJECT(objFenkVisualsHalfwayTrigger, engine::Instance, 25616)
 public:
  void col_objPlayer(objPlayer& other);
};
