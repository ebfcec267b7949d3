// A room to try the Kid in: floor, walls, platforms, a hill of slopes, a pit.
#include <string>
#include <utility>
#include <vector>

#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/lookup.h"
#include "player/objPlayer.h"

namespace {
// One 32-pixel cell per character; '.' is empty.
void layGrid(engine::RoomDef& r, const std::vector<std::string>& rows,
             const std::vector<std::pair<char, int>>& legend) {
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col)
      for (const auto& [c, obj] : legend)
        if (rows[row][col] == c) r.place_index(obj, 32.0 * col, 32.0 * row);
}
}  // namespace

QLMR_ROOM(rPlayerTest) {
  r.width = 800;
  r.height = 608;
  r.colour = 0x302020;
  layGrid(r,
      {
          "#########################",
          "#.......................#",
          "#.......................#",
          "#..............___......#",
          "#.......................#",
          "#.......................#",
          "#.......####.......#....#",
          "#..................#....#",
          "#...___............#....#",
          "#..................#....#",
          "#..................#....#",
          "#..................#....#",
          "#.......................#",
          "#.......................#",
          "#..........___..........#",
          "#.......................#",
          "#...............#.......#",
          "#S...../##\\.....#.......#",
          "#################.......#",
      },
      {{'#', objBlock::kIndex},
       {'_', objPlatform::kIndex},
       {'/', objSlopeDownRight::kIndex},
       {'\\', objSlopeDownLeft::kIndex},
       {'S', objPlayerStart::kIndex}});
  // Solids are invisible by definition; show these so the room can be played.
  for (auto& p : r.instances)
    if (engine::object_is_ancestor_or_self(p.object, objBlock::kIndex))
      p.code = [](engine::Instance& i) { i.visible = true; };
  // Walls and killers come from the hazards; place them when they are part of the game.
  int wallL = kid::obj("objWalljumpL"), wallR = kid::obj("objWalljumpR"), spike = kid::obj("objSpikeUp");
  for (int row = 6; row <= 11; ++row) {
    if (wallR >= 0) r.place_index(wallR, 19 * 32, row * 32);
    if (wallL >= 0) r.place_index(wallL, 19 * 32, row * 32);
  }
  if (spike >= 0) {
    r.place_index(spike, 13 * 32, 17 * 32);
  }
}
