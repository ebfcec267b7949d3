#pragma once
// The secret's dot Kid: the pick-up that shrinks and grows him, and the
// carried restorer that keeps his size from room to room around the secret.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objDoxen_DotkidSwap : public engine::Instance {
  QLMR_OBJECT(objDoxen_DotkidSwap, engine::Instance, 40080)
 public:
  void col_objPlayer(objPlayer& other);
};

class objDoxen_DotkidRestorer : public engine::Instance {
  QLMR_OBJECT(objDoxen_DotkidRestorer, engine::Instance, 40081)
 public:
  double dotkid = 0, prevRoom = -1;
  QLMR_VARS(dotkid, prevRoom)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_room_start() override;
};

class objDoxen_DotkidRestorerMarker : public engine::Instance {
  QLMR_OBJECT(objDoxen_DotkidRestorerMarker, engine::Instance, 40082)
};
