#pragma once
// Global state owned by the stage framework.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsStageflow {
  QLMR_GLOBALS_NONE()
};
