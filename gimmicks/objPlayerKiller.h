#pragma once
// The root of everything that kills the Kid on touch.
#include "engine/engine.h"

class objPlayerKiller : public engine::Instance {
  QLMR_OBJECT(objPlayerKiller, engine::Instance, 228)
};
