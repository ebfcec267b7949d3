#pragma once
// The Kid and the objects that place him.
#include "engine/engine.h"

class objPlayer : public engine::Instance {
  QLMR_OBJECT(objPlayer, engine::Instance, 11)
};

class objPlayerStart : public engine::Instance {
  QLMR_OBJECT(objPlayerStart, engine::Instance, 9)
};

class objBullet : public engine::Instance {
  QLMR_OBJECT(objBullet, engine::Instance, 13)
};
