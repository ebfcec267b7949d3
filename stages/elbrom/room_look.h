#pragma once
// What every pastel room shares: one 800 by 608 screen under a fixed view,
// the pastel backdrop, and geometry written as a grid of 32-pixel cells whose
// walls carry the pastel tiles at depth 1000000.
//
// Instances the rooms hide behind the tiles (depth 1000001) sit inside walls:
// `PastelMap::wall` adds 16-pixel wall pieces (block and tile) over them, and
// `PastelMap::fakeWall` tiles without a block, for the secret way.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace elbrom {

// Depths the rooms use to hide things.
inline constexpr double kBehindTiles = 1000001;
inline constexpr double kBehindScenery = 101;

class PastelMap {
 public:
  // Legend: '#' wall, '^' 'v' '<' '>' spikes, '=' pastel platform, 'w' water 2,
  // 'b' decorative pastel block.
  PastelMap(engine::RoomDef& r, const std::vector<std::string>& rows);
  // Solid wall pieces over the rectangle (rounded out to 16 pixels), tiled.
  void wall(double l, double t, double w, double h);
  // Tiles only: looks like wall, lets the Kid through.
  void fakeWall(double l, double t, double w, double h);

  // Places a kind behind the tiles, with wall over its w by h box at (l, t).
  template <class T>
  engine::Placement& hidden(double x, double y, double l, double t, double w, double h,
                            std::function<void(T&)> code = {}) {
    wall(l, t, w, h);
    return r_.place<T>(x, y, [code](T& i) {
      i.depth = kBehindTiles;
      if (code) code(i);
    });
  }

 private:
  void cell(double x, double y);
  void tile16(double x, double y);
  engine::RoomDef& r_;
  std::set<std::pair<int, int>> tiled_;  // 16-pixel cells already tiled
  std::set<std::pair<int, int>> solid_;  // 16-pixel cells already solid
};

void pastelRoom(engine::RoomDef& r);

}  // namespace elbrom
