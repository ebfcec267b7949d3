#pragma once
// The balloon stage's riders, in the least form other stages need: the Kid's
// legs companion (made and removed by the fire-and-ice barrels) and the Kid
// riding a balloon (a switch flips when he floats through it).
#include "engine/engine.h"

class objMelbovoPlayerLegs : public engine::Instance {
  QLMR_OBJECT(objMelbovoPlayerLegs, engine::Instance, 503)
 public:
  double connected = 0, keep_speed = 0;
  QLMR_VARS(connected, keep_speed)
  void ev_create() override;
};

class objMelbovoOnBalloon : public engine::Instance {
  QLMR_OBJECT(objMelbovoOnBalloon, engine::Instance, 513)
};
