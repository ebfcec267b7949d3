#pragma once
// The final stage's dark copy of the Kid (the boss's shockwaves ask for it).
#include "final/blocks/clones.h"
