#pragma once
// The station's jump refresher: gives the air jump back and hides for 75 steps.
#include "engine/engine.h"
#include "player/objPlayer.h"

class Duvorefresher : public engine::Instance {
  QLMR_OBJECT(Duvorefresher, engine::Instance, 34560)
 public:
  double refreshTime = 75;
  QLMR_VARS(refreshTime)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
};
