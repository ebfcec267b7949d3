#pragma once
// What every room of the letter-block stage shares: one 800 by 608 screen in
// a fixed view over a warm brown backdrop, and two map readers. In a wall map
// each character is a 32-pixel cell: '=' a colour wall (the four colours run
// in diagonal stripes, for looks only), '^' and 'v' spikes; anything else is
// placed by hand. A letter map holds one two-character token a cell: the
// colour's initial (B, G, R, Y) and the letter, with 'c' for a C turned down
// and 'j' for a J turned down; ".." leaves the cell to a hand placement.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace tobb {

void stageRoom(engine::RoomDef& r);
void wallMap(engine::RoomDef& r, const std::vector<std::string>& rows);
void letterMap(engine::RoomDef& r, double x0, double y0, const std::vector<std::string>& rows);
// The object of a letter-map token, or -1.
int letterToken(const std::string& token);

}  // namespace tobb
