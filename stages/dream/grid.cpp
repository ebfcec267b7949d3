/*
 * Turns rows of characters into wall tiles, placed marks and blocks, reading each row twice: cell
 * by cell for tiles and marks, then by runs for the blocks.
 */
#include "stages/dream/grid.h"

#include "gimmicks/objBlock.h"
#include "stages/stage_map.h"

using namespace engine;

namespace dream {

void dreamGrid(RoomDef& r, const std::vector<std::string>& rows, int tileset, const std::vector<GridMark>& marks) {
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    double y = 32.0 * static_cast<double>(row);
    auto cellX = [](size_t col) { return 32.0 * static_cast<double>(col); };
    for (size_t col = 0; col < line.size(); ++col) {
      char c = line[col];
      if (c == '#' || c == '%') {
        TileDef t;
        t.background = tileset;
        t.x = cellX(col);
        t.y = y;
        t.depth = stagemap::kTileDepth;
        r.tiles.push_back(t);
        continue;
      }
      // The first legend entry for a character wins, and a character without an entry leaves its
      // cell empty.
      for (const GridMark& m : marks)
        if (m.ch == c) {
          Placement& p = r.place_index(m.object, cellX(col) + m.dx, y + m.dy);
          p.xscale = m.xs;
          p.yscale = m.ys;
          break;
        }
    }
    for (size_t col = 0; col < line.size();) {
      if (line[col] == '%') {
        r.place<objBlock>(cellX(col), y);
        ++col;
      } else if (line[col] == '#') {
        // end stops one past the run: '##.' from column 0 gives end 2, one block of xscale 2, and
        // the scan goes on at the dot.
        size_t end = col;
        while (end < line.size() && line[end] == '#') ++end;
        Placement& b = r.place<objBlock>(cellX(col), y);
        b.xscale = static_cast<double>(end - col);
        col = end;
      } else {
        ++col;
      }
    }
  }
}

}  // namespace dream
