#pragma once
// What every station room shares: the dark hull and the star field behind it,
// room changers that carry the Kid across the edge, and the room grid's marks.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace kuvo {

// An 800-wide room on the station's look; `starField` adds the shader painter.
void stationRoom(engine::RoomDef& r, double height = 608, bool starField = true);

// An exit just outside the edge, to `to`, keeping the Kid's position.
void exitTo(engine::RoomDef& r, double x, double y, double xs, double ys, int to);

// Hull walls from the grid ('#'), glass 'g', mini blocks 'm', saves 'S', slopes
// '/' '\\', two-colour beams V H (lit) w h (dark) and their switch L, blinking
// beams o (across) | (upright), green beams G, batteries b, bounce blocks k and
// jump-through platforms '-'.
void hull(engine::RoomDef& r, const std::vector<std::string>& rows);

// A bouncing killer cherry dressed as a small drifting sphere, slowed down;
// `translucent` draws it at alpha 0.8.
void sphereCherry(engine::RoomDef& r, double x, double y, bool translucent = true);

}  // namespace kuvo
