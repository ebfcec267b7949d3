#pragma once
// Global state owned by blocks, platforms, hazards and fields.
#include <array>
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsGimmicks {
  // The switch board: entry `trg` of a placed trigger; set when above 0.5.
  // Cleared at game start and by the room start of the triggers that own an
  // entry; never saved.
  std::array<double, 100> trigger{};
  QLMR_GLOBALS(trigger)
};
