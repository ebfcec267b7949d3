#pragma once
// Global state owned by the star stages.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsStar {
  double gravAnimT = 0;  // the star stages' animation clock: 0 at room start, +1 a step
  QLMR_GLOBALS(gravAnimT)
};

extern GlobalsStar globalStar;
