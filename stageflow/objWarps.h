#pragma once
// Warps and room changers: what joins a stage's rooms.
#include <string>

#include "engine/engine.h"
#include "player/objPlayer.h"

// Root of the warp family: target room and arrival point.
class objRoomChanger : public engine::Instance {
  QLMR_OBJECT(objRoomChanger, engine::Instance, 270)
 public:
  double roomTo = -1, warpX = 0, warpY = 0, grav = 1;
  QLMR_VARS(roomTo, warpX, warpY, grav)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objWarp : public objRoomChanger {
  QLMR_OBJECT(objWarp, objRoomChanger, 271)
};

// Edge trigger: acts once the Kid's origin has left the room.
class objOutsideRoomChanger : public objRoomChanger {
  QLMR_OBJECT(objOutsideRoomChanger, objRoomChanger, 275)
 public:
  double smoothTransition = 0;
  QLMR_VARS(smoothTransition)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

// Always to the next room in room order.
class objWarpNext : public engine::Instance {
  QLMR_OBJECT(objWarpNext, engine::Instance, 273)
 public:
  double grav = 1;
  QLMR_VARS(grav)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};

class objWarpAutosaveNext : public objWarpNext {
  QLMR_OBJECT(objWarpAutosaveNext, objWarpNext, 274)
 public:
  void col_objPlayer(objPlayer& other);
};

// The classic difficulty room's warps: a new game at a difficulty, or loading the slot.
class objWarpStart : public engine::Instance {
  QLMR_OBJECT(objWarpStart, engine::Instance, 16002)
 public:
  double dif = 4;
  std::string difName = "Load Game";
  QLMR_VARS(dif, difName)
  void ev_create() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};

// Pairs of warps within one room, by colour number.
class objColoredWarp : public engine::Instance {
  QLMR_OBJECT(objColoredWarp, engine::Instance, 216)
 public:
  double num = 0, touchingPlayer = 0;
  QLMR_VARS(num, touchingPlayer)
  void ev_create() override;
  void ev_room_start() override;
  void ev_end_step() override;
  void col_objPlayer(objPlayer& other);
};
