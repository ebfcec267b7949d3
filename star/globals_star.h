#pragma once
// Global state owned by the star stages.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsStar {
  QLMR_GLOBALS_NONE()
};
