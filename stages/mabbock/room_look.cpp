/*
 * Turns text grids and a few coordinates into the backdrop, tiles and object placements of a
 * RoomDef. The cavern rooms call caveRoom first, then usually caveGrid, which uses one map three
 * times: its marks become objects, its ice cells tiles, and its runs of ice stretched blocks.
 * Tiles and blocks are laid independently, so a room can call iceTiles alone and place its own
 * objBlock walls. The other helpers add to the same RoomDef, so the room's calls accumulate.
 */
#include "stages/mabbock/room_look.h"

#include "assets/ids/mabbock.h"
#include "assets/ids/teku.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/mabbock/ice.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace mabbock {

namespace {
constexpr int kCaveColour = 0x4e3012;  // deep ice blue (BGR)
constexpr int kSeaColour = 0xe8b878;

bool isIce(char c) { return c == '#' || c == '='; }

// The blocks are the largest runs of one mark:
// from the first cell not yet laid, as far right as the mark goes, then down
// while the row below holds the whole run. '=' is laid apart from '#' beside it.
void layIce(RoomDef& r, const Map& map) {
  std::vector<std::vector<bool>> laid(map.size());
  for (size_t row = 0; row < map.size(); ++row) laid[row].assign(map[row].size(), false);
  // The bounds are tested before the cell is read, so rows may differ in length and a search that
  // runs off the right or bottom edge simply ends there.
  auto free = [&](size_t row, size_t col, char mark) {
    return row < map.size() && col < map[row].size() && map[row][col] == mark && !laid[row][col];
  };
  for (size_t row = 0; row < map.size(); ++row)
    for (size_t col = 0; col < map[row].size(); ++col) {
      char mark = map[row][col];
      if (!isIce(mark) || laid[row][col]) continue;
      size_t right = col;
      while (free(row, right, mark)) ++right;
      // right and bottom both lie one past the run, so subtracting col and row gives its size in
      // cells. In rIcepiercer1 the top left corner gives right 5 and bottom 1, a 5 by 1 block; the
      // cell below it starts a 1 by 6 block, which ends where column 0 changes to '='.
      size_t bottom = row + 1;
      auto rowFree = [&](size_t below) {
        for (size_t c = col; c < right; ++c)
          if (!free(below, c, mark)) return false;
        return true;
      };
      while (rowFree(bottom)) ++bottom;
      // Marking the whole rectangle keeps its other cells from starting blocks of their own on top
      // of this one.
      for (size_t y = row; y < bottom; ++y)
        for (size_t x = col; x < right; ++x) laid[y][x] = true;
      Placement& b = r.place<objBlock>(32.0 * static_cast<double>(col), 32.0 * static_cast<double>(row));
      b.xscale = static_cast<double>(right - col);
      b.yscale = static_cast<double>(bottom - row);
    }
}

}  // namespace

// The size is 25 by 19 cells of 32 pixels, the shape of the cavern maps. A room that differs in
// one field, such as show_colour, must change it after this call, which would otherwise overwrite
// it.
void caveRoom(RoomDef& r, int backdrop) {
  r.width = 800;
  r.height = 608;
  r.speed = 30;  // what the rooms store; the world controller runs them at 50
  r.colour = kCaveColour;
  r.show_colour = true;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = backdrop < 0 ? bMabbockCapIceBG : backdrop;
  r.backgrounds[0].htiled = r.backgrounds[0].vtiled = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void iceTiles(RoomDef& r, const Map& map, int halfTiles) {
  for (size_t row = 0; row < map.size(); ++row)
    for (size_t col = 0; col < map[row].size(); ++col) {
      if (!isIce(map[row][col])) continue;
      TileDef t;
      t.background = bMabbockCapIceTileset;
      t.x = 32.0 * static_cast<double>(col);
      t.y = 32.0 * static_cast<double>(row);
      t.depth = stagemap::kTileDepth;
      // The counter falls on ice cells only, in reading order. With halfTiles 17 the first 17 ice
      // cells give 34 tiles and the rest one each; with 0 nothing is split.
      if (halfTiles-- > 0) {
        t.height = 16;
        r.tiles.push_back(t);
        // The first half is already stored as a copy, so t can be reused: for a cell at y 32 the
        // second half starts 16 down in the sheet and is drawn at y 48.
        t.top = t.height;
        t.y += t.height;
      }
      r.tiles.push_back(t);
    }
}

void caveGrid(RoomDef& r, const Map& map, int halfTiles) {
  std::vector<stagemap::Mark> marks = {
      {'^', objMabbockIceSpikeUp::kIndex},
      {'v', objMabbockIceSpikeDown::kIndex},
      {'<', objMabbockIceSpikeLeft::kIndex},
      {'>', objMabbockIceSpikeRight::kIndex},
      {'i', objMiniUp::kIndex, 8, 16},
      {'!', objMiniDown::kIndex, 8, 0},
      {'[', objMiniLeft::kIndex, 16, 8},
      {']', objMiniRight::kIndex, 0, 8},
      {'j', objJumpRefresher::kIndex, 16, 16},
      {'u', objJumpSpike_UpOut::kIndex},
      {'U', objJumpSpike_UpIn::kIndex},
      {'d', objJumpSpikeDownOut::kIndex},
      {'R', objJumpSpike_RightOut::kIndex},
      {'r', objJumpSpike_RightIn::kIndex},
      {'L', objJumpSpike_LeftOut::kIndex},
      {'l', objJumpSpike_LeftIn::kIndex},
      {'V', objMabbockCageVineL::kIndex},
      {'W', objMabbockCageVineR::kIndex},
      {'B', objMabbockSecretBlock::kIndex},
      {'s', objSpikeUp::kIndex},
      {'S', objSpikeDown::kIndex},
      {'t', objSpikeRight::kIndex},
      {'T', objSpikeLeft::kIndex},
  };
  // Ice is blanked in a copy so that build handles just the marks in the table; the untouched map
  // is still needed for the tiles and blocks below.
  Map open = map;
  for (std::string& row : open)
    for (char& c : row)
      if (isIce(c)) c = '.';
  stagemap::build(r, open, bMabbockCapIceTileset, marks);
  iceTiles(r, map, halfTiles);
  layIce(r, map);
}

// Both ends of each range are included, so rows 2 to 2 and columns 17 to 24 give 8 tiles. No map
// is consulted: cells holding ice get a back tile too.
void backTiles(RoomDef& r, int fromRow, int toRow, int fromCol, int toCol) {
  for (int row = fromRow; row <= toRow; ++row)
    for (int col = fromCol; col <= toCol; ++col) {
      TileDef t;
      t.background = bMabbockIceTilesBack;
      t.x = 32.0 * col;
      t.y = 32.0 * row;
      t.depth = stagemap::kTileDepth + 1;
      r.tiles.push_back(t);
    }
}

// The settings are captured by value and given to the surface pieces and the body alike, so that
// they move as one. Water counts as still only if all four values are zero.
void waterLevel(RoomDef& r, double surfaceY, double bodyYScale, double trg, double time, double spd, double dir) {
  auto settings = [=](MabbockTriggerWaterMove& w) {
    w.trg = trg;
    w.time = time;
    w.spd = spd;
    w.dir = dir;
  };
  // A still water is placed without settings: its defaults hold it still.
  bool still = trg == 0 && time == 0 && spd == 0 && dir == 0;
  for (int i = 0; i < 25; ++i)
    if (still)
      r.place<objMabbockTriggerWaterTop>(32.0 * i, surfaceY);
    else
      r.place<objMabbockTriggerWaterTop>(32.0 * i, surfaceY, settings);
  Placement& body = still ? r.place<objMabbockTriggerWater>(0, surfaceY + 32)
                          : r.place<objMabbockTriggerWater>(0, surfaceY + 32,
                                                            [settings](objMabbockTriggerWater& w) { settings(w); });
  // 25 cells of 32 pixels match the 25 surface pieces, 800 pixels across.
  body.xscale = 25;
  body.yscale = bodyYScale;
}

void seaLine(RoomDef& r, int segments) {
  for (int i = 0; i < segments; ++i) r.place<objMabbockTriggerWaterTop>(32.0 * i, 576);
}

void edgeExit(RoomDef& r, double x, double y, double xs, double ys, int to) {
  Placement& p = r.place<objOutsideRoomChanger>(x, y, [to](objOutsideRoomChanger& c) {
    c.roomTo = to;
    c.smoothTransition = 1;
  });
  p.xscale = xs;
  p.yscale = ys;
}

void savePoint(RoomDef& r, double x, double y) {
  r.place<objSaveVHard>(x, y);
  r.place<objSaveBlocker>(x, y);
}

// trg ties a key to the cages given the same number; several keys may share one, as the 27 in
// rIcepiercer4 do. playsound 0 makes the key silent.
void key(RoomDef& r, double x, double y, double trg, double playsound) {
  r.place<objMabbockKey>(x, y, [trg, playsound](objMabbockKey& k) {
    k.trg = trg;
    k.playsound = playsound;
  });
}

void cage(RoomDef& r, double x, double y, double trg) {
  r.place<objMabbockCage>(x, y, [trg](objMabbockCage& c) { c.trg = trg; });
}

void music(RoomDef& r, double x, double y, int bgm) {
  r.place<objPlayMusic>(x, y, [bgm](objPlayMusic& p) { p.BGM = bgm; });
}

// Unlike caveRoom, backdrop is used as given, with no fallback for a negative index.
void seaRoom(RoomDef& r, double width, int backdrop) {
  r.width = width;
  r.height = 608;
  r.speed = 30;
  r.colour = kSeaColour;
  r.show_colour = true;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = backdrop;
  r.backgrounds[0].htiled = r.backgrounds[0].vtiled = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

}  // namespace mabbock
