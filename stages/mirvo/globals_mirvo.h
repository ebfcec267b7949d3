#pragma once
// Global state of the tower-defence stage: the fresh-start values, whether the
// next build keeps the checkpoint, and the wave table the wave controller owns.
// The checkpoint itself (remaining_*, last_wave_number, list_of_towers) is held
// by the frame's globals, which the save record reads.
#include "engine/core/globals_support.h"

struct GlobalsMirvo {
  double starting_health = 50, starting_cash = 70, starting_wave = 0, keep_data = 1, list_of_waves = -1;
  QLMR_GLOBALS(starting_health, starting_cash, starting_wave, keep_data, list_of_waves)
};

extern GlobalsMirvo globalMirvo;
