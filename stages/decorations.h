#pragma once
// Pictures without behaviour that several contest stages place.
#include "engine/engine.h"

// The letter-block stage's "shoot here" hint; the dream rooms place one too.
class objTobbShootIndicator : public engine::Instance {
  QLMR_OBJECT(objTobbShootIndicator, engine::Instance, 34510)
};

// An arrow pointing the way on.
class objArrowIndicator : public engine::Instance {
  QLMR_OBJECT(objArrowIndicator, engine::Instance, 34511)
};
