/*
 * Builds a castle room into a RoomDef from a letter map. castleRoom picks one half's looks,
 * extends the common legend with the castle's letters, has stagemap build the map, then adds the
 * tall walls, start, camera and music. redMap prepares a map beforehand, swapping spike letters
 * for others in that legend, and edgeExit adds changers to the same RoomDef.
 */
#include "stages/davok/room_look.h"

#include "assets/ids/davok.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/davok/decor.h"
#include "stages/davok/jumpspikes.h"
#include "stages/stage_map.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace davok {

namespace {
// 'H' cells are wall like '#', but a column of them is one tall block, so a
// hall's side walls count as one block each.
void tallWalls(RoomDef& r, const Map& map, int tiles) {
  // The width comes from the first row, so the map needs at least one row and no later row may be
  // shorter.
  for (size_t col = 0; col < map[0].size(); ++col)
    for (size_t row = 0; row < map.size();) {
      if (map[row][col] != 'H') {
        ++row;
        continue;
      }
      size_t end = row;
      for (; end < map.size() && map[end][col] == 'H'; ++end) {
        TileDef t;
        t.background = tiles;
        t.x = 32.0 * static_cast<double>(col);
        t.y = 32.0 * static_cast<double>(end);
        t.depth = stagemap::kTileDepth;
        r.tiles.push_back(t);
      }
      // One block from the top of the run, stretched over its height: H in rows 3 to 5 gives y 96
      // and a vertical scale of 3, while the picture stays one tile per cell.
      stagemap::scaled<objBlock>(r, 32.0 * static_cast<double>(col), 32.0 * static_cast<double>(row), 1,
                                 static_cast<double>(end - row));
      row = end;
    }
}
}  // namespace

void castleRoom(RoomDef& r, Half half, const Map& map, double startX, double startY, int music) {
  int backdrop = half == Half::Gray ? bgUlbo2 : half == Half::Red ? bgUlbo13 : bgUlbo17;
  int tiles = half == Half::Gray ? bgDAVOKTilesGray : half == Half::Red ? bgDAVOKTilesRed : bgDAVOKTilesItem;
  stagemap::screen(r, backdrop, half == Half::Gray ? 0x302a2a : 0x140c30);
  int cherry = half == Half::Gray ? DAVOKCherryGray::kIndex
               : half == Half::Red ? DAVOKCherryRed::kIndex
                                   : DAVOKCherryItem::kIndex;
  bool grayLook = half == Half::Gray;
  auto marks = stagemap::commonMarks();
  marks.push_back({'c', cherry, 16, 16});
  // The item room has no candelabra or lights: its darkness is its own.
  if (half != Half::Item) {
    marks.push_back({'o', grayLook ? object232::kIndex : object233::kIndex});
    marks.push_back({'C', grayLook ? object230::kIndex : object231::kIndex, 0, -32});
  }
  marks.push_back({'d', objJumpSpikeDownOut::kIndex});
  marks.push_back({'u', objJumpSpike_UpOut::kIndex});
  marks.push_back({'m', objMiniJumpSpike_UpOut::kIndex, 8, 16});
  stagemap::build(r, map, tiles, marks);
  tallWalls(r, map, tiles);
  r.place<objPlayerStart>(startX, startY);
  r.place<objCamera>(0, 0);
  r.place<objPlayMusic>(0, 0, [music](objPlayMusic& p) { p.BGM = music; });
}

Map redMap(const Map& gray, int hanging, int standing, int minis) {
  Map m = gray;
  // The count n runs on across rows: with hanging 2 and three v cells, the first two become d and
  // the third stays. A count beyond the cells present converts them all, zero or less none.
  auto convert = [&m](char from, char to, int n) {
    for (auto& row : m)
      for (char& ch : row)
        if (n > 0 && ch == from) {
          ch = to;
          --n;
        }
  };
  convert('v', 'd', hanging);
  convert('^', 'u', standing);
  convert('i', 'm', minis);
  return m;
}

void edgeExit(RoomDef& r, double x, std::initializer_list<double> rows, int roomTo) {
  for (double y : rows) r.place<objOutsideRoomChanger>(x, y, [roomTo](objOutsideRoomChanger& c) { c.roomTo = roomTo; });
}

}  // namespace davok
