#pragma once
// The cross-room state every folder shares: `global.name` in the game is
// `global.name` here. A field that only one folder reads lives in that folder's
// own part (`globals_<folder>.h`, read as `global<Folder>.name`), which registers
// itself for the dump and the reset, so a change to it recompiles that folder only.
#include "frame/globals_frame.h"

using Globals = GlobalsFrame;
extern Globals global;
