#pragma once
// Global state of the diamond stage: its own switch board, apart from the shared one.
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsBrumolt {
  // Entry N is 1 while a diamond covers the switch numbered N.
  std::vector<double> trigger2 = std::vector<double>(100, 0.0);
  QLMR_GLOBALS(trigger2)
};

extern GlobalsBrumolt globalBrumolt;
