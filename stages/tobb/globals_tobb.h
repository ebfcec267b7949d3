#pragma once
// Global state of the letter-block stage: the keys held, one count a colour.
#include "engine/core/globals_support.h"

struct GlobalsTobb {
  // All four start at 0; the clear rooms empty the blue and yellow counts on entry.
  double keyBlue = 0, keyGreen = 0, keyRed = 0, keyYellow = 0;
  QLMR_GLOBALS(keyBlue, keyGreen, keyRed, keyYellow)
};

extern GlobalsTobb globalTobb;
