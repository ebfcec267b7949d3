#pragma once
// Global state owned by the hub lobby.
#include <string>
#include <vector>

#include "engine/core/globals_support.h"

struct GlobalsLobby {
  QLMR_GLOBALS_NONE()
};
