/*
 * Builds the pieces that the stage's rooms have in common by filling a RoomDef with settings,
 * tiles and placements. Text grids become ground and slopes, while the other helpers add exits,
 * water, music and moving cherries. Where an instance needs its own values, the placement carries
 * a small function that sets them on the instance.
 */
#include "stages/doxenulvy/rooms_common.h"

#include "assets/ids/doxenulvy.h"
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/slopes.h"
#include "stages/doxenulvy/killers.h"
#include "stages/doxenulvy/platforms.h"
#include "stages/doxenulvy/scenery.h"
#include "stages/doxenulvy/transitions.h"
#include "stages/doxenulvy/water.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace doxen {

void frame(RoomDef& r, int colour, double height) {
  r.width = 800;
  r.height = height;
  r.speed = 50;
  r.colour = colour;
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

std::vector<stagemap::Mark> marks() {
  std::vector<stagemap::Mark> m = {
      {'c', objDoxen_Cherry::kIndex, 16, 16},
      {'S', objDoxen_Save::kIndex},
      {'K', objDoxen_KillBlock::kIndex},
      {'=', objDoxen_Platform::kIndex},
  };
  // The common 'S' is left out because the stage's own save already holds that letter.
  for (const stagemap::Mark& c : stagemap::commonMarks())
    if (c.ch != 'S') m.push_back(c);
  return m;
}

void ground(RoomDef& r, const std::vector<std::string>& rows, int tileset) {
  // Slopes are ground for the tiles but stand as their own shapes, not blocks.
  std::vector<std::string> solid = rows;
  // Slope characters are blanked only in the copy given to the builder; the loop below reads them
  // from the untouched rows.
  for (auto& line : solid)
    for (char& ch : line)
      if (ch == '/' || ch == '\\') ch = '.';
  // Remembered before building, so the depth loop at the end changes only this call's tiles and
  // not those the room already had.
  size_t firstTile = r.tiles.size();
  stagemap::build(r, solid, tileset, marks());
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col) {
      char ch = rows[row][col];
      if (ch != '/' && ch != '\\') continue;
      // Cells are 32 pixels: column 3 of row 2 lies at (96, 64).
      double x = 32.0 * static_cast<double>(col), y = 32.0 * static_cast<double>(row);
      if (ch == '/') r.place<objSlopeDownRight>(x, y);
      else r.place<objSlopeDownLeft>(x, y);
      TileDef t;
      t.background = tileset;
      t.x = x;
      t.y = y;
      t.depth = stagemap::kTileDepth;
      t.alpha = 0.6;
      r.tiles.push_back(t);
    }
  // In front of the trees and the lighthouse far behind, behind everything else.
  for (size_t i = firstTile; i < r.tiles.size(); ++i) r.tiles[i].depth = kGroundDepth;
}

void halfTiles(RoomDef& r, double x, double y, double cells) {
  for (double i = 0; i < cells; i += 1) {
    TileDef t;
    t.background = bgDoxen_Sand;
    t.x = x + 32 * i;
    t.y = y;
    // A fractional count narrows the last tile: 2.5 cells give widths of 32, 32 and 16.
    t.width = engine::min(32.0, 32 * (cells - i));
    t.height = 16;
    t.depth = kGroundDepth;
    r.tiles.push_back(t);
  }
}

void clouds(RoomDef& r) {
  r.place<objDoxen_BgHandler>(0, -64);
  r.place<objDoxen_BgMarker>(32, -64);
}

void music(RoomDef& r, double x, double y, int track) {
  r.place<objPlayMusic>(x, y, [track](objPlayMusic& m) { m.BGM = track; });
}

// kind must be objRoomChanger or derived from it, because the cast below is unchecked. The smooth
// flag is set only on the two kinds tested for.
void smoothExit(RoomDef& r, int kind, double x, double y, double xs, double ys, int to) {
  Placement& p = r.place_index(kind, x, y);
  p.xscale = xs;
  p.yscale = ys;
  p.code = [to](Instance& i) {
    auto& c = static_cast<objRoomChanger&>(i);
    c.roomTo = to;
    if (i.is_a(objOutsideRoomChanger::kIndex)) static_cast<objOutsideRoomChanger&>(i).smoothTransition = 1;
    if (i.is_a(objDoxen_RoomTransition::kIndex)) static_cast<objDoxen_RoomTransition&>(i).smoothTransition = 1;
  };
}

void water(RoomDef& r, double x, double y, double w, double h, int levels) {
  // Controllers sit outside the room, with further levels stacked 32 pixels higher: -64, then -96.
  for (int i = 0; i < levels; ++i) r.place<objDoxen_WaterLevel>(-64, -64 - 32.0 * i);
  r.place<objDoxen_WaterMarker>(-96, -64);
  r.place<objDoxen_WaterShaderHandler>(-128, -64);
  Placement& body = r.place<objDoxen_ShaderWater>(x, y);
  // Scales count in units of 32 pixels, so a width of 800 becomes 25.
  body.xscale = w / 32;
  body.yscale = h / 32;
  body.alpha = 0.45;
}

void pathCherry(RoomDef& r, double x, double y, int path, double speed, double position, double depth,
                bool goneForDotKid) {
  r.place<objDoxen_Cherry>(x, y, [=](objDoxen_Cherry& c) {
    // Tested when the function runs on the instance and not while the room is being defined;
    // returning keeps a destroyed cherry off the path.
    if (goneForDotKid && global.dotkid != 0) {
      c.instance_destroy();
      return;
    }
    c.path_start(path, speed, 1, true);
    // Set after path_start, which puts the cherry at the path's beginning. A negative position
    // keeps that start, and depth 0 keeps the object's own depth.
    if (position >= 0) c.path_position = position;
    if (depth != 0) c.depth = depth;
  });
}

}  // namespace doxen
