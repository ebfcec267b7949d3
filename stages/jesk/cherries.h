#pragma once
// The grey cherries of the boss rooms are made just outside the room and fly
// in. The engine counts a box that starts on the first column past the right
// (or bottom) edge as outside, which would remove a slow cherry on its first
// move; so their removal waits until they have been inside once.
#include "engine/engine.h"

namespace jesk {
inline void comeInFirst(engine::Instance& cherry) { cherry.outside_ = true; }
}  // namespace jesk
