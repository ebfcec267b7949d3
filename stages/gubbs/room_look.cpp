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
  auto at = [&](size_t row, size_t col) { return row < rows.size() && col < rows[row].size() ? rows[row][col] : '.'; };
  auto solid = [](char c) { return c == '#' || c == 'H' || c == 'B'; };
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col) {
      char c = rows[row][col];
      if (!solid(c)) continue;
      // One stretched block for each run of '#' across and of 'H' down.
      if (c == '#' && !(col > 0 && at(row, col - 1) == '#')) {
        size_t n = 1;
        while (at(row, col + n) == '#') ++n;
        r.place<objBlock>(ox + 32.0 * col, oy + 32.0 * row).xscale = static_cast<double>(n);
      } else if (c == 'H' && !(row > 0 && at(row - 1, col) == 'H')) {
        size_t n = 1;
        while (at(row + n, col) == 'H') ++n;
        r.place<objBlock>(ox + 32.0 * col, oy + 32.0 * row).yscale = static_cast<double>(n);
      } else if (c == 'B') {
        r.place<objBlock>(ox + 32.0 * col, oy + 32.0 * row);
      }
      TileDef t;
      t.background = tiles;
      // The sheet's top edge for a block with open air above, its body otherwise.
      t.left = 0;
      t.top = solid(at(row - 1, col)) && row > 0 ? 32 : 0;
      t.x = ox + 32.0 * col;
      t.y = oy + 32.0 * row;
      r.tiles.push_back(t);
    }
  r.grid(rows,
         {{'^', objSpikeUp::kIndex},
          {'v', objSpikeDown::kIndex},
          {'<', objSpikeLeft::kIndex},
          {'>', objSpikeRight::kIndex},
          {'=', objPlatformRiseGubb::kIndex},
          {'_', objPlatformFallGubb::kIndex}},
         32, ox, oy);
  // Mini spikes are half a cell: they sit against the cell's floor or wall.
  const std::pair<char, int> minis[] = {{'u', objMiniUp::kIndex}, {'d', objMiniDown::kIndex},
                                        {'l', objMiniLeft::kIndex}, {'r', objMiniRight::kIndex}};
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col)
      for (auto [c, kind] : minis) {
        if (rows[row][col] != c) continue;
        double x = ox + 32.0 * col, y = oy + 32.0 * row;
        if (c == 'u') y += 16;
        if (c == 'l') x += 16;
        r.place_index(kind, x, y);
      }
  // 'w' is a cell's floor filled with two mini spikes side by side.
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col)
      if (rows[row][col] == 'w')
        for (double dx : {0.0, 16.0}) r.place<objMiniUp>(ox + 32.0 * col + dx, oy + 32.0 * row + 16);
}

}  // namespace gubbs
