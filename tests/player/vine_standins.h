#pragma once
// The clingable walls the Kid's tests use: the hazards' vines, and a stand-in for
// the one stage's T-jump wall under the name the Kid knows it by.
#include "engine/engine.h"
#include "gimmicks/field_vines.h"

class objWexa_TJumpR : public engine::Instance {
  QLMR_OBJECT(objWexa_TJumpR, engine::Instance, 97501)
};
