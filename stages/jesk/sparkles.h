#pragma once
// Hint sparkles: an invisible emitter that now and then lets out a tiny star,
// which drifts off spinning and slowing and fades out.
#include "engine/engine.h"

class objJeskSecretTell : public engine::Instance {
  QLMR_OBJECT(objJeskSecretTell, engine::Instance, 33020)
 public:
  double mode = 0;  // 0 small and rare, 1 large and frequent
  double t = 0;
  QLMR_VARS(mode, t)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objJeskSecretTell)
};

class objJeskSparkle : public engine::Instance {
  QLMR_OBJECT(objJeskSparkle, engine::Instance, 33021)
 public:
  double d_ang = 0, anglepol = 1;
  QLMR_VARS(d_ang, anglepol)
  void ev_create() override;
  void ev_step() override;
};
