#pragma once
// Global state owned by blocks, platforms, hazards and fields.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsGimmicks {
  QLMR_GLOBALS_NONE()
};
