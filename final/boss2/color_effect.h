#pragma once
// The closing colour effect after the last shield breaks (and after the clear
// that completes every stage): it takes the game to the credits.
#include "engine/engine.h"

class objMirvoFB2DefeatCutsceneColorEffect : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2DefeatCutsceneColorEffect, engine::Instance, 52030)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override;
  void ev_step() override;
};
