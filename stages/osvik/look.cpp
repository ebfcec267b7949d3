/*
 * Fills room definitions: size, view, backdrops, standing controllers, and ground from rows of
 * text. Blocks and their pictures are separate things here, an instance for collision and a tile
 * for the look, so the helpers that lay ground add both at the same position. A playing room is
 * set up by playingRoom, and terrain, signs and loose blocks are then added to the same
 * definition.
 */
#include "stages/osvik/look.h"

#include "assets/ids/osvik.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/osvik/blocks.h"
#include "stages/osvik/camera.h"
#include "stages/osvik/effects.h"
#include "stages/osvik/platforms.h"
#include "stages/osvik/world.h"

using namespace engine;

namespace {

// Backdrop layers: the sky tiles both ways; the bands in front of it tile
// across only and stand lower the nearer they are.
struct Layer {
  int index;
  double y;
};
// A layer's place in this list is also its background slot, and the sky must stay first because
// slot 0 alone is tiled vertically.
const Layer kLayers[8] = {{bkOsvik_4, 0},   {bkOsvik_3, 232}, {bkOsvik_2, 300}, {bkOsvik_1, 368},
                          {bOsvik_T4, 420}, {bOsvik_T3, 460}, {bOsvik_T2, 500}, {bOsvik_T1, 544}};

// left picks the column of the sheet, in pixels, and the top row is used throughout.
void tile(RoomDef& r, int sheet, double x, double y, double depth, double left) {
  TileDef t;
  t.background = sheet;
  t.left = left;
  t.top = 0;
  t.x = x;
  t.y = y;
  t.depth = depth;
  r.tiles.push_back(t);
}

}  // namespace

void osvik::playingRoom(RoomDef& r, double width) {
  r.width = width;
  // 608 is 19 rows of 32 pixels, so a map of 19 rows fills the height exactly.
  r.height = 608;
  r.colour = make_colour_rgb(246, 220, 234);
  r.views_enabled = true;
  r.views[0].visible = true;
  for (int k = 0; k < 8; ++k) {
    BackgroundDef& b = r.backgrounds[k];
    b.visible = true;
    b.index = kLayers[k].index;
    b.y = kLayers[k].y;
    b.htiled = true;
    b.vtiled = k == 0;
  }
  r.place<objOsvik_WorldsController>(0, 0);
  r.place<objOsvik_SpriteChanger>(0, 0);
  r.place<objOsvik_Camera>(0, 0);
  r.place<objOsvik_Parallax>(0, 0);
  r.place<objOsvik_PartCloud>(0, 0);
}

void osvik::blackRoom(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.colour = 0;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void osvik::terrain(RoomDef& r, const std::vector<std::string>& rows) {
  r.grid(rows, {{'#', objBlock::kIndex},
                {'^', objSpikeUp::kIndex},
                {'v', objSpikeDown::kIndex},
                {'<', objSpikeLeft::kIndex},
                {'>', objSpikeRight::kIndex},
                {'[', objWalljumpL::kIndex},
                {']', objWalljumpR::kIndex},
                {'B', objOsvik_BreakBlock::kIndex}});
  // A second pass over the same map adds the tiles. The back wall ':' exists in this pass alone,
  // so it has a picture and no collision. Row 3, column 5 lands at x 160, y 96.
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col) {
      char ch = rows[row][col];
      double x = 32.0 * static_cast<double>(col), y = 32.0 * static_cast<double>(row);
      if (ch == '#') {
        // Ground with no ground right above it takes the surface tile at 0, the rest the fill at
        // 32. The order of the tests matters: the first avoids a row before the map and the second
        // a column past the end of a shorter row, and both cases count as open above.
        bool surface = row == 0 || col >= rows[row - 1].size() || rows[row - 1][col] != '#';
        tile(r, tlOsvik_01, x, y, kFrontTiles, surface ? 0 : 32);
      } else if (ch == ':') {
        tile(r, tlOsvik_01_dark, x, y, kBackTiles, 64);
      }
    }
}

void osvik::sign(RoomDef& r, double x, double y, double depth) { tile(r, tlOsvik_Signs2, x, y, depth, 0); }

// Gets the surface tile even directly under other ground, since no neighbour is looked at.
void osvik::block(RoomDef& r, double x, double y) {
  r.place<objBlock>(x, y);
  tile(r, tlOsvik_01, x, y, kFrontTiles, 0);
}
