#pragma once
// Global state owned by hub doors and progression.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsDoors {
  QLMR_GLOBALS_NONE()
};
