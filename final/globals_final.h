#pragma once
// Global state owned by the final stage.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsFinal {
  QLMR_GLOBALS_NONE()
};
