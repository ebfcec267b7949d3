#pragma once
// The chase room's moving obstacles: the groups of blocks and spikes of its five
// sections, the triggers that slide them and the resets that close each section.
#include "engine/engine.h"

namespace finalstage {

void placeChaseObstacles(engine::RoomDef& r);

}  // namespace finalstage
