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
  // Solids are invisible by definition; show these, behind the vines, so the room can be played.
  for (auto& p : r.instances)
    if (engine::object_is_ancestor_or_self(p.object, objBlock::kIndex))
      p.code = [](engine::Instance& i) {
        i.visible = true;
        i.depth = 50;
      };
  // Walls, vines and killers come from the hazards; placed when they are part of the game.
  // The pillar's left face holds the right-hand kinds, its right face and the room's
  // left wall the left-hand kinds: two rows each.
  struct Strip {
    const char* obj;
    int col, row;
  };
  static const Strip kStrips[] = {
      {"objWalljumpR", 19, 6},   {"objBlueVineR", 19, 8},  {"objPurpleVineR", 19, 10},
      {"objWalljumpL", 19, 6},   {"objFireVineL", 19, 8},  {"objWhiteVineL", 19, 10},
      {"objIceVineL", 0, 6},     {"objRedVineL", 0, 8},    {"objYellowVineL", 0, 10},
      {"objBlackVineL", 0, 12},
  };
  for (const Strip& st : kStrips) {
    int k = kid::obj(st.obj);
    if (k < 0) continue;
    for (int row = st.row; row < st.row + 2; ++row) r.place_index(k, 32.0 * st.col, 32.0 * row);
  }
  int spike = kid::obj("objSpikeUp");
  if (spike >= 0) r.place_index(spike, 13 * 32, 17 * 32);
}
