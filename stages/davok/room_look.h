#pragma once
// What the castle's rooms share: one screen each on the half's backdrop, the
// map legend, the edge exits and the anchors every room holds.
#include <initializer_list>

#include "engine/engine.h"
#include "stages/davok/layouts.h"

namespace davok {

enum class Half { Gray, Red, Item };

// Backdrop, tiles, the map with its cherries and lights, start, camera and music.
void castleRoom(engine::RoomDef& r, Half half, const Map& map, double startX, double startY, int music);

// The red twin of a gray map: the first hanging spikes, floor spikes and
// minis (reading order) become jump spikes that pull back on a jump.
Map redMap(const Map& gray, int hanging, int standing, int minis);

// A column of edge changers just outside the left (-32) or right (800) edge, one per row.
void edgeExit(engine::RoomDef& r, double x, std::initializer_list<double> rows, int roomTo);

}  // namespace davok
