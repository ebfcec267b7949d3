#pragma once
// Global state owned by the platformer-parody stage.
#include "engine/core/globals_support.h"

struct GlobalsTallimor {
  double light = -1;  // the boss room's darkness surface
  QLMR_GLOBALS(light)
};
