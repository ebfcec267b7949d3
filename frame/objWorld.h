#pragma once
// The persistent world controller.
#include "engine/engine.h"

class objWorld : public engine::Instance {
  QLMR_OBJECT(objWorld, engine::Instance, 0)
};
