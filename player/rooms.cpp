// A room to try the Kid in: floor, walls, vines, platforms, a hill of slopes, a save
// point, a spike and a pit.
#include <string>
#include <utility>
#include <vector>

#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/slopes.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"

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
  // The pillar's left face holds the right-hand kinds, its right face and the room's
  // left wall the left-hand kinds: two rows each.
  struct Strip {
    int obj, col, row;
  };
  static const Strip kStrips[] = {
      {objWalljumpR::kIndex, 19, 6},   {objBlueVineR::kIndex, 19, 8},  {objPurpleVineR::kIndex, 19, 10},
      {objWalljumpL::kIndex, 19, 6},   {objFireVineL::kIndex, 19, 8},  {objWhiteVineL::kIndex, 19, 10},
      {objIceVineL::kIndex, 0, 6},     {objRedVineL::kIndex, 0, 8},    {objYellowVineL::kIndex, 0, 10},
      {objBlackVineL::kIndex, 0, 12},
  };
  for (const Strip& st : kStrips)
    for (int row = st.row; row < st.row + 2; ++row) r.place_index(st.obj, 32.0 * st.col, 32.0 * row);
  // A save point past the hill, then a spike: shoot the one, die on the other, restart.
  r.place<objSave>(11 * 32, 17 * 32);
  r.place<objSpikeUp>(13 * 32, 17 * 32);
}
