#pragma once
// Placed in a room: names the room's music in BGM (-1 silence, -2 keep what plays).
#include "engine/engine.h"

class objPlayMusic : public engine::Instance {
  QLMR_OBJECT(objPlayMusic, engine::Instance, 3)
 public:
  double BGM = -2;
  QLMR_VARS(BGM)
  void ev_create() override;
  void ev_room_start() override;
};
