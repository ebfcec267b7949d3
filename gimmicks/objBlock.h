#pragma once
// Plain solids and platforms.
#include "engine/engine.h"

class objBlock : public engine::Instance {
  QLMR_OBJECT(objBlock, engine::Instance, 21)
};

class objPlatform : public engine::Instance {
  QLMR_OBJECT(objPlatform, engine::Instance, 61)
};
