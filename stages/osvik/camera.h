#pragma once
// The stage's camera glides screen by screen after the Kid and shakes; the
// parallax slides seven backdrop layers; the vignette darkens the ending.
#include "engine/engine.h"

class objOsvik_Camera : public engine::Instance {
  QLMR_OBJECT(objOsvik_Camera, engine::Instance, 37010)
 public:
  double shake = 0;
  QLMR_VARS(shake)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
};

class objOsvik_Parallax : public engine::Instance {
  QLMR_OBJECT(objOsvik_Parallax, engine::Instance, 37011)
 public:
  void ev_end_step() override;
  QLMR_DRAWS_NOTHING(objOsvik_Parallax)
};

class objOsvik_Vignette : public engine::Instance {
  QLMR_OBJECT(objOsvik_Vignette, engine::Instance, 37012)
 public:
  double Pitch = 1;
  QLMR_VARS(Pitch)
  void ev_create() override;
  void ev_step() override;
};
