#pragma once
// The final stage's dark copy of the Kid, in its least form: the boss's
// shockwaves only ask whether one exists. The final stage completes it.
#include "engine/engine.h"

class objMirvoDarkClone : public engine::Instance {
  QLMR_OBJECT(objMirvoDarkClone, engine::Instance, 1913)
};
