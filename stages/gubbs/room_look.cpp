#include "stages/gubbs/room_look.h"

#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/gubbs/platforms.h"

using namespace engine;

namespace gubbs {

void stageRoom(RoomDef& r, double w, double h, bool clearBlack) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.persistent = false;
  r.colour = clearBlack ? 0 : 0x3a5a7a;  // the common room colour, under the backgrounds
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void backdrop(RoomDef& r, int background, double hs, double vs, int slot) {
  BackgroundDef& b = r.backgrounds[slot];
  b.visible = true;
  b.index = background;
  b.hspeed = hs;
  b.vspeed = vs;
}

void map(RoomDef& r, const std::vector<std::string>& rows, int tiles, double ox, double oy) {
  r.grid(rows,
         {{'#', objBlock::kIndex},
          {'^', objSpikeUp::kIndex},
          {'v', objSpikeDown::kIndex},
          {'<', objSpikeLeft::kIndex},
          {'>', objSpikeRight::kIndex},
          {'u', objMiniUp::kIndex},
          {'d', objMiniDown::kIndex},
          {'l', objMiniLeft::kIndex},
          {'r', objMiniRight::kIndex},
          {'=', objPlatformRiseGubb::kIndex},
          {'_', objPlatformFallGubb::kIndex}},
         32, ox, oy);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col) {
      if (rows[row][col] != '#') continue;
      TileDef t;
      t.background = tiles;
      // The sheet's top edge for a block with open air above, its body otherwise.
      bool top = row == 0 || col >= rows[row - 1].size() || rows[row - 1][col] != '#';
      t.left = 0;
      t.top = top ? 0 : 32;
      t.x = ox + 32.0 * col;
      t.y = oy + 32.0 * row;
      r.tiles.push_back(t);
    }
}

}  // namespace gubbs
