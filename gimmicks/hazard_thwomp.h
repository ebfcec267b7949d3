#pragma once
// The thwomp: hangs, watches, drops on the Kid below it, rests and rises back.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objThwomp : public engine::Instance {
  QLMR_OBJECT(objThwomp, engine::Instance, 15055)
 public:
  double idle = 1;
  QLMR_VARS(idle)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};
