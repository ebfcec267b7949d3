#pragma once
// Global state owned by the final stage.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsFinal {
  // The colour blocks' cycle (current solid colour, the next and the last colour
  // of the cycle; the landing flag is the Kid's) and the orb blocks' shared clock.
  double current_color_id = 0, next_color_id = 1, max_colod_id = 1, orb_block_timer = 0;
  QLMR_GLOBALS(current_color_id, next_color_id, max_colod_id, orb_block_timer)
};

extern GlobalsFinal globalFinal;
