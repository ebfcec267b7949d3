#pragma once
// A single spike swinging on a sine of the global step counter.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objOsvik_SpikeMov : public objPlayerKiller {
  QLMR_OBJECT(objOsvik_SpikeMov, objPlayerKiller, 37095)
 public:
  double der_lateral = 0, izq_lateral = 0, down_vertical = 0, up_vertical = 0, Distance = 32, Speed = 100, Offset = 0;
  QLMR_VARS(der_lateral, izq_lateral, down_vertical, up_vertical, Distance, Speed, Offset)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
};
