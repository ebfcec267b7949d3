#pragma once
// The chomp trap: a solid block whose jaws snap shut over its top when the Kid
// stands on it, and re-arm when the bite is over.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objChompTrap : public objBlock {
  QLMR_OBJECT(objChompTrap, objBlock, 15195)
 public:
  double trap = 0;  // 0 armed, else the jaws biting
  QLMR_VARS(trap)
  void ev_create() override;
  void ev_end_step() override;
};

class objChompy : public objPlayerKiller {
  QLMR_OBJECT(objChompy, objPlayerKiller, 15196)
 public:
  double creator = 0;
  QLMR_VARS(creator)
  void ev_create() override;
  void ev_animation_end() override;
};
