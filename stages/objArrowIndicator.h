#pragma once
// A direction arrow in a stage room: it only shows the way.
#include "engine/engine.h"

class objArrowIndicator : public engine::Instance {
  QLMR_OBJECT(objArrowIndicator, engine::Instance, 42099)
};
