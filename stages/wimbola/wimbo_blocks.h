#pragma once
// The switch-block stage's moving blocks share this parent; the grapple hook
// locks onto any of them. It has no events and is not a block.
#include "engine/engine.h"

class Obj_WimboBlockParent : public engine::Instance {
  QLMR_OBJECT(Obj_WimboBlockParent, engine::Instance, 31001)
};
