#pragma once
// Global state two contest stages share.
#include "engine/core/globals_support.h"

struct GlobalsStages {
  // The platformer-parody boss room keeps its darkness surface here; the
  // lighthouse's lamp sets the same global to 1 while its beam shines.
  double light = -1;
  QLMR_GLOBALS(light)
};

extern GlobalsStages globalStages;
