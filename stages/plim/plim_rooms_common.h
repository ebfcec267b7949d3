#pragma once
// How the dream rooms are put together: one dark-violet look, geometry from
// ASCII grids ('#' block, '=' a run of cells as one stretched block, '^' 'v'
// '<' '>' invisible spikes by direction), the
// re-dressed shared gimmicks, and the tiles that show it all, laid last.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace plim {

// Background colour, size and the one 800 by 608 view.
void look(engine::RoomDef& r, double width = 800, double height = 608);
// Blocks and spikes from rows of 25 cells (or more for a wider room).
void grid(engine::RoomDef& r, const std::vector<std::string>& rows, double ox = 0, double oy = 0);
// Full-height walls just outside the left and/or right edge.
void sideWalls(engine::RoomDef& r, bool left, bool right);
// One block stretched over w by h cells from cell (col, row).
void block(engine::RoomDef& r, int col, int row, int w, int h);
void music(engine::RoomDef& r, int track);
void warp(engine::RoomDef& r, double x, double y, int to, double alpha = 1, int sprite = -1);

// Re-dressed shared gimmicks: the stage sprite is set by creation code.
void flipUp(engine::RoomDef& r, double x, double y);
void flipDown(engine::RoomDef& r, double x, double y);
void kidUp(engine::RoomDef& r, double x, double y);
void kidDown(engine::RoomDef& r, double x, double y);
void star(engine::RoomDef& r, int jumps, double x, double y);  // centre
void swap(engine::RoomDef& r, double x, double y);              // centre
void breakable(engine::RoomDef& r, double x, double y);
// `sprite` Plim_Push, Plim_PushDown or Plim_PushUp; the up one falls upward.
void push(engine::RoomDef& r, double x, double y, int sprite, double pushSpeed = 2);

// A `Blocks` tile under every block inside the room and a `Spikes` tile of the
// right direction over every invisible spike. Call after the last placement.
void tiles(engine::RoomDef& r);
// Block tiles without blocks, for pictures drawn in blocks.
void letterTiles(engine::RoomDef& r, const std::vector<std::string>& rows, double ox, double oy);

}  // namespace plim
