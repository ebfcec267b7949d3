/*
 * Sets up a pastel room's frame, turns its text grid into blocks and tiles, and lays out rows of
 * moving cherries. PastelMap keeps two sets of 16-pixel cells, one for those already drawn and one
 * for those already solid, so walls can overlap without doubling tiles or blocks. The constructor
 * lays the grid first and fills both sets, and walls added later skip the cells it took.
 */
#include "stages/elbrom/room_look.h"
#include "assets/ids/elbrom.h"

#include <cmath>

#include "gimmicks/field_water.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/elbrom/furniture.h"

using namespace engine;

namespace elbrom {

void pastelRoom(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.persistent = false;
  r.colour = 0xf6eefd;  // a pale lilac behind the backdrop
  r.show_colour = true;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = bPasteloftBG;
  r.backgrounds[0].stretch = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

PastelMap::PastelMap(RoomDef& r, const std::vector<std::string>& rows) : r_(r) {
  r.grid(rows, {{'^', objSpikeUp::kIndex},
                {'v', objSpikeDown::kIndex},
                {'<', objSpikeLeft::kIndex},
                {'>', objSpikeRight::kIndex},
                {'=', objPasteloftPlatform::kIndex},
                {'w', objWater2::kIndex},
                {'b', objPasteloftBlock::kIndex}});
  // '#' stays out of the table above because it needs a block, a tile and entries in both sets.
  // Column 3 of row 2 lands at (96, 64).
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t col = 0; col < rows[row].size(); ++col)
      if (rows[row][col] == '#') cell(32.0 * col, 32.0 * row);
}

void PastelMap::cell(double x, double y) {
  r_.place<objBlock>(x, y);
  TileDef t;
  t.background = bPasteloftTiles;
  t.x = x;
  t.y = y;
  t.depth = 1000000;
  r_.tiles.push_back(t);
  // One 32-pixel cell covers four small ones: (96, 64) marks 6 and 7 across by 4 and 5 down.
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      auto key = std::make_pair(static_cast<int>(x / 16) + dx, static_cast<int>(y / 16) + dy);
      tiled_.insert(key);
      solid_.insert(key);
    }
}

void PastelMap::tile16(double x, double y) {
  auto key = std::make_pair(static_cast<int>(x / 16), static_cast<int>(y / 16));
  if (!tiled_.insert(key).second) return;
  TileDef t;
  t.background = bPasteloftTiles16;
  t.width = t.height = 16;
  t.x = x;
  t.y = y;
  t.depth = 1000000;
  r_.tiles.push_back(t);
}

void PastelMap::fakeWall(double l, double t, double w, double h) {
  // The start snaps down to the grid and the end is exclusive, so a partly covered cell is filled
  // whole: l 24 with w 16 gives columns 16 and 32.
  for (double y = std::floor(t / 16) * 16; y < t + h; y += 16)
    for (double x = std::floor(l / 16) * 16; x < l + w; x += 16) tile16(x, y);
}

void PastelMap::wall(double l, double t, double w, double h) {
  fakeWall(l, t, w, h);
  for (double y = std::floor(t / 16) * 16; y < t + h; y += 16)
    for (double x = std::floor(l / 16) * 16; x < l + w; x += 16) {
      auto key = std::make_pair(static_cast<int>(x / 16), static_cast<int>(y / 16));
      // Checked apart from tiled_, so a wall laid over a fake one still gets its blocks although
      // the tiles are already there.
      if (!solid_.insert(key).second) continue;
      Placement& p = r_.place<objBlock>(x, y);
      p.xscale = p.yscale = 0.5;
    }
}

}  // namespace elbrom

#include "stages/elbrom/rooms_shared.h"

namespace elbrom {

void streamAhead(RoomDef& r, double x, double y, double dx, double dy, double dir, const std::vector<double>& dist,
                 const std::vector<double>& time, bool hidden, double size) {
  // dist sets the count, and time must be at least as long. With dir 0, dx 50 and both lists {100,
  // 50}, the two cherries move 1 pixel a step and both vanish at x + 100, the second after 50
  // steps.
  for (size_t i = 0; i < dist.size(); ++i) {
    double d = dist[i], t = time[i];
    Placement& p = r.place<objCherryDisappear>(x + dx * static_cast<double>(i), y + dy * static_cast<double>(i),
                                               [=](objCherryDisappear& c) {
                                                 if (hidden) c.depth = kBehindTiles;
                                                 c.pDir = dir;
                                                 c.pDist = d;
                                                 c.pTime = t;
                                               });
    p.xscale = p.yscale = size;
  }
}

}  // namespace elbrom
