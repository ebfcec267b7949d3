#pragma once
// Global state owned by the fire-and-ice stage (the theme itself, `theme` and
// `saveTheme`, lives with the save record in the frame's part).
#include "engine/core/globals_support.h"

struct GlobalsTulmo {
  double bgY = 0;        // the scrolling backdrop layer's offset, carried between rooms
  double musicType = 1;  // which song pair plays: 1, 2 or 3
  QLMR_GLOBALS(bgY, musicType)
};

extern GlobalsTulmo globalTulmo;
