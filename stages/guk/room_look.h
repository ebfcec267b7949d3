#pragma once
// What every grapple room shares: the dark machine hall's look, the
// controller and player start, and a grid legend for the terrain.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace guk {

using Map = std::vector<std::string>;

// Size, start, the view (following a smooth camera in the larger rooms), the
// six pinned pictures and the controller.
void hall(engine::RoomDef& r, double w, double h, double startX, double startY);
// Lays `rows` from (ox, oy): '#' terrain (one block per run of a row, each
// cell tiled), ^ v < > spikes, i ! [ ] mini spikes, m mini block, j jump
// refresher, e electric block, E switched-off electric block, f falling
// block, s stop block, o fireball.
void grid(engine::RoomDef& r, const Map& rows, double ox = 0, double oy = 0);
// A live block of `xs` by `ys` cells at (x, y).
void live(engine::RoomDef& r, double x, double y, double xs, double ys);
// Placed instance counts of one kind, for the room tests.
int count(const engine::RoomDef& r, int object);

}  // namespace guk
