#pragma once
// Global state of the gravity-floor stage (its progress arrays live with the save record).
#include "engine/core/globals_support.h"

struct GlobalsPulko {
  // The stage's particle system and the tileset of the current room.
  double pulkoPsys = -1;
  double pulkoBgIndex = -1;
  QLMR_GLOBALS(pulkoPsys, pulkoBgIndex)
};

extern GlobalsPulko globalPulko;
