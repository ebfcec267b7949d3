#pragma once
// The invisible one-shot area that makes the Kid the dot-kid, silently.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objPlim_DotkidTrigger : public engine::Instance {
  QLMR_OBJECT(objPlim_DotkidTrigger, engine::Instance, 34501)
 public:
  double onlyIfAlreadyDotkid = 0;
  QLMR_VARS(onlyIfAlreadyDotkid)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};
