#pragma once
// Global state owned by blocks, platforms, hazards and fields. The trigger
// board (`trigger`) and the vine pair's state (`vine7`) are created with every
// other global by the start-up initialisation, so they live in the frame's part.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsGimmicks {
  QLMR_GLOBALS_NONE()
};
