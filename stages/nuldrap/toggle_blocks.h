#pragma once
// The ghost rooms' toggle blocks: every press of the shoot key swaps each ready
// block for the other kind, solid for passable and back.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class nuldrapobjToggleBlockEmpty : public engine::Instance {
  QLMR_OBJECT(nuldrapobjToggleBlockEmpty, engine::Instance, 34520)
 public:
  double ready = 0;
  QLMR_VARS(ready)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class nuldrapobjToggleBlockFull : public objBlock {
  QLMR_OBJECT(nuldrapobjToggleBlockFull, objBlock, 34521)
 public:
  double ready = 0;
  QLMR_VARS(ready)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_end_step() override;
};
