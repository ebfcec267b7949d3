#pragma once
// Global state owned by the stage framework. The stage table, global.stageData,
// is held with the frame's globals, which the save record and the pause menu read.
#include "engine/core/globals_support.h"

struct GlobalsStageflow {
  QLMR_GLOBALS_NONE()
};
