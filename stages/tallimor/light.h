#pragma once
// The boss room's darkness with a pool of light on the Kid, and the tint laid
// over the whole view in the last rooms.
#include "engine/engine.h"

class objTallimorLight : public engine::Instance {
  QLMR_OBJECT(objTallimorLight, engine::Instance, 22090)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_draw() override;
  void ev_room_end() override;
  void ev_destroy() override;
};

class objTallimorColorOverlay : public engine::Instance {
  QLMR_OBJECT(objTallimorColorOverlay, engine::Instance, 22091)
 public:
  double color = 8421504;
  QLMR_VARS(color)
  void ev_create() override;
  void ev_draw() override;
};
