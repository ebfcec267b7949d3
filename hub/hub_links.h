#pragma once
// Services the hub areas give one another. The floors are laid out by the lobby
// (and the bonus and minigame floors by the cosmetics area); the doors and the
// elevator that stand on them belong to the door machinery, which places them
// through this call at the end of each floor's room definition.
#include "engine/core/world.h"

// Places the doors, elevator and door-owned objects of hub room `room` into `r`.
// Without the door machinery it places nothing.
void placeHubDoors(engine::RoomDef& r, int room);
