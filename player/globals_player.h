#pragma once
// Global state owned by the Kid.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsPlayer {
  QLMR_GLOBALS_NONE()
};
