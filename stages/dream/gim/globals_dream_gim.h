#pragma once
// Global state of the dream stage's gimmicks.
#include "engine/core/globals_support.h"

struct GlobalsDreamGim {
  // 1 once a bounce toggle's countdown sound has started; every new toggle clears it.
  double fenkBounceBlockSoundPlayed = 0;
  QLMR_GLOBALS(fenkBounceBlockSoundPlayed)
};

extern GlobalsDreamGim globalDreamGim;
