#pragma once
// Plain solids and platforms: the roots of the block family.
#include "engine/engine.h"

// The solid block without code; every solid of every stage descends from it.
class objBlock : public engine::Instance {
  QLMR_OBJECT(objBlock, engine::Instance, 21)
};

// The jump-through platform. Moving descendants keep their downward speed in
// `vspeed` and their upward speed in `yspeed`.
class objPlatform : public objBlock {
  QLMR_OBJECT(objPlatform, objBlock, 61)
 public:
  double yspeed = 0;
  QLMR_VARS(yspeed)
  void ev_create() override { yspeed = 0; }
};
