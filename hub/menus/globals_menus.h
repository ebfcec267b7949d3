#pragma once
// Global state owned by title and save-file menus.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsMenus {
  QLMR_GLOBALS_NONE()
};
