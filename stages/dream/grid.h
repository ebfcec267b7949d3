#pragma once
// Dream room walls written as a grid of 32-pixel cells. '#' runs along a row
// become one stretched block; '%' is a wall cell that is a block of its own
// (rooms whose block count is fixed mix both). Every wall cell is tiled.
// Other characters place the marks of the legend.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace dream {

struct GridMark {
  char ch;
  int object;
  double dx = 0, dy = 0;     // offset in the cell
  double xs = 1, ys = 1;     // scale
};

void dreamGrid(engine::RoomDef& r, const std::vector<std::string>& rows, int tileset,
               const std::vector<GridMark>& marks);

}  // namespace dream
