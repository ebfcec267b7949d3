#pragma once
// What the bamboo rooms share: size, speed and view, the backdrop, and the map
// reader. In a map a run of '#' across or of 'H' down is one stretched block and
// 'B' one plain block (each cell tiled from the room's sheet); '^' 'v' '<' '>'
// are spikes, 'u' 'd' 'l' 'r' mini spikes ('w' two mini ups), '=' a rise and '_' a fall platform.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace gubbs {

void stageRoom(engine::RoomDef& r, double w = 800, double h = 608, bool clearBlack = false);
// Background slot 0 from a backdrop asset, moving by (hs, vs).
void backdrop(engine::RoomDef& r, int background, double hs = 0, double vs = 0, int slot = 0);
// Lays a map of 32-pixel cells from (ox, oy); blocks get tiles of `tiles`.
void map(engine::RoomDef& r, const std::vector<std::string>& rows, int tiles, double ox = 0, double oy = 0);

}  // namespace gubbs
