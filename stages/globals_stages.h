#pragma once
// Global state owned by the contest stages.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsStages {
  QLMR_GLOBALS_NONE()
};
