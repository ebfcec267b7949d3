#pragma once
// How the stage's rooms are built: the size and view, the eight backdrop
// layers of the normal world, the room furniture every playing room holds, and
// terrain from an ASCII map that lays the blocks and both tile layers at once.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace osvik {

// A playing room: 608 high, seen through one 800 by 608 view, with the
// controller, sprite changer, camera, parallax and cloud spawner.
void playingRoom(engine::RoomDef& r, double width);
// A black 800 by 608 room (the opening and the end card).
void blackRoom(engine::RoomDef& r);

// Map legend: '#' ground (a block, drawn by a front tile), ':' back wall (a
// back tile only), '^' 'v' '<' '>' spikes, '[' ']' vines on a wall's left or
// right side, 'B' a breakable block.
void terrain(engine::RoomDef& r, const std::vector<std::string>& rows);
// A sign drawn from the sign sheet on the given tile layer.
void sign(engine::RoomDef& r, double x, double y, double depth);
// One block off the 32-pixel grid, with its front tile.
void block(engine::RoomDef& r, double x, double y);

}  // namespace osvik
