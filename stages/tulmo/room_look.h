#pragma once
// What the mountain's rooms share: the red-brown rock look, a grid whose wall
// cells merge into as few blocks as rectangles allow, the camera's view, and
// the theme objects every theme room places in one fixed order.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tulmo {

using Map = std::vector<std::string>;

// Size, colour and, with `follow`, a view of one screen on the stage camera.
void mountainRoom(engine::RoomDef& r, double w, double h, bool follow);
// '#' rock (a rectangle of rows with one extent becomes one block), ^ v < >
// spikes, i ! [ ] minis, L I sideways lava and ice walls, U C upright lava and
// ice walls, r l theme vines on a rock cell (met on the Kid's right, left).
void grid(engine::RoomDef& r, const Map& map, double oy = 0);
// The controller, then the music setter, the backdrop and, where the room has
// them, the particle sky and the camera.
void themeObjects(engine::RoomDef& r, bool particles, bool camera);

void block(engine::RoomDef& r, double x, double y, double xs, double ys);

}  // namespace tulmo
