/*
 * Turns compact descriptions into room definitions: size and view, a character map, and the shared
 * theme objects. The map is read row by row, and a cell can yield an object, a rock tile and the
 * start of a solid block. Tiles are laid per cell, while blocks cover whole rectangles, so the
 * look stays detailed and the number of solids small.
 */
#include "stages/tulmo/room_look.h"

#include "assets/ids/tulmo.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/stage_map.h"
#include "stages/tulmo/backdrop.h"
#include "stages/tulmo/music.h"
#include "stages/tulmo/theme.h"
#include "stages/tulmo/traps.h"
#include "stages/tulmo/walls.h"

using namespace engine;

namespace tulmo {

namespace {
constexpr int kRock = 0x3a1408;  // dark ember brown

// dx and dy shift the object inside its 32-pixel cell: an i in column 2, row 3 lands at x 72, y
// 112 when oy is 0.
struct Mark {
  char ch;
  int object;
  double dx, dy;
};
const Mark kMarks[] = {
    {'^', objSpikeUp::kIndex, 0, 0},         {'v', objSpikeDown::kIndex, 0, 0},
    {'<', objSpikeLeft::kIndex, 0, 0},       {'>', objSpikeRight::kIndex, 0, 0},
    {'i', objMiniUp::kIndex, 8, 16},         {'!', objMiniDown::kIndex, 8, 0},
    {'[', objMiniLeft::kIndex, 16, 8},       {']', objMiniRight::kIndex, 0, 8},
    {'L', objTulmoLavaWall_H::kIndex, 0, 0}, {'I', objTulmoIceWall_H::kIndex, 0, 0},
    {'U', objTulmoLavaWall_V::kIndex, 0, 0}, {'C', objTulmoIceWall_V::kIndex, 0, 0},
    {'r', objTulmoVineR::kIndex, 0, 0},      {'l', objTulmoVineL::kIndex, 0, 0},
};
}  // namespace

void mountainRoom(RoomDef& r, double w, double h, bool follow) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = kRock;
  r.show_colour = true;
  if (follow) {
    r.views_enabled = true;
    ViewDef& v = r.views[0];
    v.visible = true;
    // The view follows the camera object, so a room built with follow also needs that object
    // placed, as themeObjects does with camera set.
    v.object = objTulmoSmoothCamera::kIndex;
    v.hborder = 400;
    v.vborder = 304;
    v.hspeed = v.vspeed = -1;
  }
}

void block(RoomDef& r, double x, double y, double xs, double ys) {
  Placement& b = r.place<objBlock>(x, y);
  b.xscale = xs;
  b.yscale = ys;
}

void grid(RoomDef& r, const Map& map, double oy) {
  const int rows = static_cast<int>(map.size());
  std::vector<std::vector<bool>> used(rows);
  for (int row = 0; row < rows; ++row) used[row].assign(map[row].size(), false);
  auto wall = [&](int row, int col) {
    // Columns past a row's end count as open, so rows may differ in length and a run ends at the
    // last cell. Negative columns are not checked, which is why the growth test below handles
    // column 0 separately.
    if (row >= rows || col >= static_cast<int>(map[row].size())) return false;
    char ch = map[row][col];
    return ch == '#' || ch == 'r' || ch == 'l';  // a vine grows on rock
  };
  for (int row = 0; row < rows; ++row) {
    const std::string& line = map[row];
    double y = oy + 32.0 * row;
    for (int col = 0; col < static_cast<int>(line.size()); ++col) {
      for (const Mark& m : kMarks)
        if (m.ch == line[col]) r.place_index(m.object, 32.0 * col + m.dx, y + m.dy);
      if (!wall(row, col)) continue;
      TileDef t;
      t.background = bgTulmoTilesFire;
      t.x = 32.0 * col;
      t.y = y;
      t.depth = stagemap::kTileDepth;
      r.tiles.push_back(t);
      // The tile is already laid by now; a cell inside an earlier block only skips making another
      // one.
      if (used[row][col]) continue;
      int end = col;
      while (wall(row, end) && !used[row][end]) ++end;
      // Grow down while the next row has the same run, bounded on both sides.
      auto same = [&](int rr) {
        for (int c = col; c < end; ++c)
          if (!wall(rr, c) || used[rr][c]) return false;
        return true;
      };
      // Bounding both sides keeps a narrow column from biting into a wider floor. A left wall one
      // cell wide stops above a floor of 25 columns, and five such floor rows become one block of
      // 25 by 5.
      int bottom = row + 1;
      while (bottom < rows && (col == 0 || !wall(bottom, col - 1)) && !wall(bottom, end) && same(bottom)) ++bottom;
      for (int rr = row; rr < bottom; ++rr)
        for (int c = col; c < end; ++c) used[rr][c] = true;
      block(r, 32.0 * col, y, end - col, bottom - row);
    }
  }
}

void themeObjects(RoomDef& r, bool particles, bool camera) {
  r.place<objTulmoThemeController>(0, 0);
  r.place<objTulmoSetMusic>(32, 0);
  r.place<objTulmoSetBackground>(64, 0);
  if (particles) r.place<objTulmoParticleBackground>(96, 0);
  if (camera) r.place<objTulmoSmoothCamera>(128, 0);
}

}  // namespace tulmo
