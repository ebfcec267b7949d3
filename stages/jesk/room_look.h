#pragma once
// What every room of the stage shares: its size, views and backdrop colour, and
// the map reader. In a map a run of '#' (or '=') across or of 'H' (or 'I') down
// is one stretched stage block; the second letters split a long run into
// pieces that still draw as one shape. 'o' is a single stage block, 'B' runs
// plain blocks, 'C', 'R', 'A' runs of catharsis, reverse and angry water;
// 'c', 'r', 'a' are single water cells and '^', 'v', '<', '>' spikes.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace jesk {

// An 800 by 608 view over a room of the given size; the large rooms follow the
// smooth camera instead of the fixed screen.
void stageRoom(engine::RoomDef& r, double w = 800, double h = 608, bool smoothCamera = false);
// The pulsing backdrop; the alternative one takes its tunnel rate.
void pulsingBackdrop(engine::RoomDef& r);
void steadyBackdrop(engine::RoomDef& r, double d);
// Lays out a map of 32-pixel cells from (ox, oy).
void map(engine::RoomDef& r, const std::vector<std::string>& rows, double ox = 0, double oy = 0);

}  // namespace jesk
