#pragma once
// Global state owned by the lighthouse stage.
#include "engine/core/globals_support.h"

struct GlobalsDoxenulvy {
  double fade = 0;  // 0 to 1: how far the fade handlers bleach the picture
  // The water mask, the blur's scratch target and the copy of the frame.
  double waterSurface = -1, waterSurface2 = -1, shaderSurface = -1;
  QLMR_GLOBALS(fade, waterSurface, waterSurface2, shaderSurface)
};

extern GlobalsDoxenulvy globalDoxenulvy;
