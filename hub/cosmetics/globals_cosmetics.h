#pragma once
// Global state owned by cosmetics, loot boxes and the minigame.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsCosmetics {
  QLMR_GLOBALS_NONE()
};
