/*
 * Fills in a RoomDef: screenRoom sets its size, speed and single view, and tileBlocks reads the
 * instances already placed, so it has to be called after the last block is in.
 */
#include "stages/tallimor/rooms_look.h"

#include "gimmicks/objBlock.h"

using namespace engine;

namespace tallimor {

void screenRoom(RoomDef& r, double w, double h, int colour) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.persistent = false;
  r.colour = colour;
  r.show_colour = true;
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  v.xview = v.yview = 0;
  v.wview = v.wport = 800;
  v.hview = v.hport = 608;
  v.object = -1;
}

void tileBlocks(RoomDef& r, int sheet, double depth) {
  for (const Placement& p : r.instances) {
    if (p.object != objBlock::kIndex) continue;
    // The scales count 32-pixel cells: a block scaled 25 by 4 gets 100 tiles.
    for (int i = 0; i < static_cast<int>(p.xscale); ++i)
      for (int j = 0; j < static_cast<int>(p.yscale); ++j) {
        TileDef t;
        t.background = sheet;
        t.x = p.x + 32.0 * i;
        t.y = p.y + 32.0 * j;
        t.depth = depth;
        r.tiles.push_back(t);
      }
  }
}

}  // namespace tallimor
