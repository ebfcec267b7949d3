#pragma once
// The second star stage's destroyer marker: the grapple stage's sliding blocks
// and the running water end at it (the boss cherries end there by their own
// rule). A hidden one works the same.
#include "engine/engine.h"

class objGUKMovingBlockH;
class objWater2;

class objStarDestroyer : public engine::Instance {
  QLMR_OBJECT(objStarDestroyer, engine::Instance, 1716)
 public:
  void col_objGUKMovingBlockH(objGUKMovingBlockH& other);
  void col_objWater2(objWater2& other);
};

// An invisible spout that drops a cherry of random hue every `period` steps.
class objStarCherryRain : public engine::Instance {
  QLMR_OBJECT(objStarCherryRain, engine::Instance, 45012)
 public:
  double t = 0, period = 60;
  QLMR_VARS(t, period)
  void ev_create() override;
  void ev_step() override;
};
