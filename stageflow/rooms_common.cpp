/*
 * Fills room definitions with the placements, view settings and tiles that several rooms share.
 * The helpers append to or overwrite the definition they are given, so their order matters:
 * tileBlocks sees only blocks placed before it.
 */
#include "stageflow/rooms_common.h"

#include <set>

#include "assets/ids/stageflow.h"
#include "gimmicks/objBlock.h"
#include "stageflow/shared.h"

using namespace engine;

namespace sfroom {

void placeNamed(RoomDef& r, const char* name, double x, double y, std::function<void(Instance&)> code) {
  int k = sf::objectIndex(name);
  if (k < 0) {
    // Static, so each pair of room and name is reported once per run, even if the room is built
    // again.
    static std::set<std::string> told;
    if (told.insert(r.name + name).second) show_debug_message(r.name + ": " + name + " does not exist; left out");
    return;
  }
  Placement& p = r.place_index(k, x, y);
  p.code = std::move(code);
}

void testRoomLook(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.persistent = false;
  r.colour = sf::rgb(192, 192, 192);
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].xview = 0;
  r.views[0].yview = 0;
  r.views[0].wview = 800;
  r.views[0].hview = 608;
  r.views[0].wport = 800;
  r.views[0].hport = 608;
}

void tileBlocks(RoomDef& r) {
  for (const Placement& p : r.instances) {
    // An exact match on the kind, so objects derived from objBlock get no tile.
    if (p.object != objBlock::kIndex) continue;
    TileDef t;
    t.background = bTestRoomTiles;
    t.x = p.x;
    t.y = p.y;
    t.depth = 1000000;
    r.tiles.push_back(t);
  }
}

void blockRow(RoomDef& r, double x, double y, int count) {
  // A count of 3 from x = 512 gives 512, 544 and 576; zero or less places nothing.
  for (int i = 0; i < count; ++i) r.place<objBlock>(x + 32.0 * i, y);
}

}  // namespace sfroom
