#pragma once
// The debug hub's warps: straight into a stage's first room, none of the door's ceremony.
#include <string>

#include "engine/engine.h"
#include "player/objPlayer.h"

class objTestWarp : public engine::Instance {
  QLMR_OBJECT(objTestWarp, engine::Instance, 16040)
 public:
  std::string title = "test";
  double roomTo = -1, stage = 42, touching = 0;
  QLMR_VARS(title, roomTo, stage, touching)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};
