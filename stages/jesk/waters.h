#pragma once
// The stage's three waters. Catharsis water brakes a fall; angry water brakes
// it and takes the double jump; reverse water gives the double jump back every
// step. The Kid's jump script looks for the reverse and the angry water by name.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objJeskCatharsisWater : public engine::Instance {
  QLMR_OBJECT(objJeskCatharsisWater, engine::Instance, 33010)
 public:
  void col_objPlayer(objPlayer& other);
};

class objJeskAngryWater : public engine::Instance {
  QLMR_OBJECT(objJeskAngryWater, engine::Instance, 33011)
 public:
  void col_objPlayer(objPlayer& other);
};

class objJeskReverseCatharsis : public engine::Instance {
  QLMR_OBJECT(objJeskReverseCatharsis, engine::Instance, 33012)
 public:
  double jend = 0;  // touched this step: the end step refills once more
  QLMR_VARS(jend)
  void ev_create() override;
  void ev_end_step() override;
  void col_objPlayer(objPlayer& other);
};
