#pragma once
// The stage's switch: a throbbing translucent star that sets its entry of the
// switch board when the Kid touches it, then spins out and vanishes.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objJeskEpicTrigger : public engine::Instance {
  QLMR_OBJECT(objJeskEpicTrigger, engine::Instance, 33040)
 public:
  double trg = 0, kill = 0, step = -51;
  QLMR_VARS(trg, kill, step)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};
