#pragma once
// Global state owned by subsystems 1 and 2 (world controller, pause menu, saving, configuration).
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsFrame {
  QLMR_GLOBALS_NONE()
};
