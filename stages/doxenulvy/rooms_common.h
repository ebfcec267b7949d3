#pragma once
// What every room of the lighthouse stage shares: its frame, its marks for the
// ground grids, and the controllers each part of the stage places.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "stages/stage_map.h"

namespace doxen {

inline constexpr double kGroundDepth = 1000;

// One 800 by 608 screen (or taller) with a fixed view, on a plain colour.
void frame(engine::RoomDef& r, int colour, double height = 608);
// The grid's marks: ground '#', cherries 'c', saves 'S' (the stage's own),
// save blockers 'x', killer blocks 'K', the still platform '=', spikes and
// minis as usual.
std::vector<stagemap::Mark> marks();
// The ground grid on the given tile sheet; '/' and '\\' are floor slopes
// rising to the right and to the left.
void ground(engine::RoomDef& r, const std::vector<std::string>& rows, int tileset);
// The cloud drift and its marker, in every room of the stage.
// Half-high ground shown as the top halves of sand tiles, `cells` wide from (x, y).
void halfTiles(engine::RoomDef& r, double x, double y, double cells);

void clouds(engine::RoomDef& r);
// The music object with its track, at the room's spot for it.
void music(engine::RoomDef& r, double x, double y, int track);
// A room edge that carries the Kid on into the next room.
void smoothExit(engine::RoomDef& r, int kind, double x, double y, double xs, double ys, int to);
// The water set-up of a flooded room: level, marker, shader handler and the
// body, stretched over the rectangle from (x, y) to the room's bottom.
void water(engine::RoomDef& r, double x, double y, double w, double h, int levels = 1);
// A cherry on a looping path.
void pathCherry(engine::RoomDef& r, double x, double y, int path, double speed, double position = -1,
                double depth = 0, bool goneForDotKid = false);

}  // namespace doxen
