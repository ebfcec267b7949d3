#pragma once
// Global state owned by menus, hub, doors, cosmetics.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsHub {
  QLMR_GLOBALS_NONE()
};
