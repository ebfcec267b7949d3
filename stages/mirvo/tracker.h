#pragma once
// The world tracker: the persistent keeper of the stage's checkpoint; it builds
// the stage one step after the room starts, takes checkpoints and resets.
#include "engine/engine.h"

class objMirvoWorldTracker : public engine::Instance {
  QLMR_OBJECT(objMirvoWorldTracker, engine::Instance, 23000)
 public:
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
};
