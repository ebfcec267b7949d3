#pragma once
// Global state owned by the Kid.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsPlayer {
  double player_on_block = 0;
  QLMR_GLOBALS(player_on_block)
};

extern GlobalsPlayer globalPlayer;
