/*
 * Fills in room definitions: hall() sets size, backdrop, view, start and controller, and grid()
 * turns rows of text into placements and tiles. Terrain is handled twice, once per cell for the
 * drawn plates and once per run for the solid blocks, so a large wall has many tiles but few
 * instances. The runs of all rows are worked out beforehand, since merging looks at the rows above
 * and below.
 */
#include "stages/guk/room_look.h"

#include <algorithm>

#include "assets/ids/guk.h"
#include "frame/objects.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/guk/blocks.h"
#include "stages/guk/control.h"
#include "stages/guk/killers.h"

using namespace engine;

namespace guk {

namespace {
constexpr double kTileDepth = 1000000;

// dx and dy shift the object inside its 32 px cell, for objects smaller than a cell or placed by
// another point than the top left corner.
struct Mark {
  char ch;
  int object;
  double dx = 0, dy = 0;
};
}  // namespace

void hall(RoomDef& r, double w, double h, double startX, double startY) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = 0;
  r.show_colour = true;
  struct Slot {
    int slot, bg;
    double x, y;
  };
  for (Slot s : {Slot{0, game_cosmetic_Background1_ImgPara2, 89, 0},
                 Slot{1, game_cosmetic_Background1_ImgPara3Flip, 256, -36},
                 Slot{2, game_cosmetic_Background1_ImgPara2Flip, 111, -84},
                 Slot{5, game_cosmetic_Background1_ImgPara1, 24, 460},
                 Slot{6, game_cosmetic_Background1_ImgPara3, 168, 500},
                 Slot{7, game_cosmetic_Background1_ImgPara2, 105, 550}}) {
    BackgroundDef& b = r.backgrounds[s.slot];
    b.visible = true;
    b.index = s.bg;
    b.x = s.x;
    b.y = s.y;
    b.htiled = true;
    b.vtiled = false;
  }
  r.views_enabled = true;
  ViewDef& v = r.views[0];
  v.visible = true;
  // A room that fits in 800 by 608 gets no camera. In larger ones the borders are half of those
  // sizes, which keeps the followed camera object in the middle of such a view.
  if (w > 800 || h > 608) {
    v.object = objSmoothCamera::kIndex;
    v.hborder = 400;
    v.vborder = 304;
    r.place<objSmoothCamera>(startX, startY);
  }
  r.place<objPlayerStart>(startX, startY);
  r.place<objGrappleControl>(0, 0);
}

namespace {
// The runs of '#' in a row, as [begin, end) columns.
std::vector<std::pair<size_t, size_t>> runs(const std::string& line) {
  std::vector<std::pair<size_t, size_t>> out;
  for (size_t c = 0; c < line.size();) {
    if (line[c] != '#') {
      ++c;
      continue;
    }
    // Skipping to e reports each run once: "##.#" gives [0, 2) and [3, 4).
    size_t e = c;
    while (e < line.size() && line[e] == '#') ++e;
    out.push_back({c, e});
    c = e;
  }
  return out;
}
}  // namespace

void grid(RoomDef& r, const Map& rows, double ox, double oy) {
  static const std::vector<Mark> marks = {
      {'^', objSpikeUp::kIndex},         {'v', objSpikeDown::kIndex},
      {'<', objSpikeLeft::kIndex},       {'>', objSpikeRight::kIndex},
      {'i', objMiniUp::kIndex, 8, 16},   {'!', objMiniDown::kIndex, 8, 0},
      {'[', objMiniLeft::kIndex, 16, 8}, {']', objMiniRight::kIndex, 0, 8},
      {'m', objMiniBlock::kIndex, 8, 8}, {'j', objJumpRefresher::kIndex, 16, 16},
      {'e', objGUKElectricBlock::kIndex}, {'E', objGUKElectricBlockOff::kIndex},
      {'f', objGUKFallingBlock::kIndex},  {'s', objGUKStopBlock::kIndex},
      {'o', objGUKFireball::kIndex, 16, 16},
  };
  // Cells outside the map count as open, and rows may differ in length. Indices are unsigned, so
  // callers must test row > 0 before asking about row - 1.
  auto wall = [&](size_t row, size_t col) { return row < rows.size() && col < rows[row].size() && rows[row][col] == '#'; };
  // A grid set off downwards would leave a strip of backdrop above its top wall:
  // plates (drawing only) carry the wall on up to the room's top.
  for (size_t col = 0; oy > 0 && !rows.empty() && col < rows[0].size(); ++col)
    if (wall(0, col)) {
      TileDef t;
      t.background = bgGUKTiles1;
      t.left = 32;
      t.x = ox + 32.0 * static_cast<double>(col);
      t.y = oy - 32;
      t.depth = kTileDepth;
      r.tiles.push_back(t);
    }
  std::vector<std::vector<std::pair<size_t, size_t>>> rowRuns;
  for (const std::string& line : rows) rowRuns.push_back(runs(line));
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    const double y = oy + 32.0 * static_cast<double>(row);
    for (size_t col = 0; col < line.size(); ++col) {
      const double x = ox + 32.0 * static_cast<double>(col);
      // Characters without a mark, such as '.', place nothing here; '#' is handled below.
      for (const Mark& m : marks)
        if (m.ch == line[col]) r.place_index(m.object, x + m.dx, y + m.dy);
      if (line[col] == '#') {
        // Edge plates where the cell meets the air above, plain plates inside.
        TileDef t;
        t.background = bgGUKTiles1;
        // 32 picks the plain plate and 0 the edge plate. The top row counts as covered when oy >
        // 0, because the plates added above already continue the wall.
        t.left = (row > 0 ? wall(row - 1, col) : oy > 0) ? 32 : 0;
        t.x = x;
        t.y = y;
        t.depth = kTileDepth;
        r.tiles.push_back(t);
      }
    }
    // One block per run, stretched down over the rows below with the same run.
    for (auto run : rowRuns[row]) {
      // An identical run in the row above means a block started there already reaches this row.
      // Only exact matches merge: in rGUKRoom16 the run [0, 1) starts in row 11 and repeats
      // through row 14, so one block gets xscale 1 and yscale 14 - 11 + 1 = 4. The wider run [0,
      // 6) in row 15 starts a new block.
      if (row > 0 && std::find(rowRuns[row - 1].begin(), rowRuns[row - 1].end(), run) != rowRuns[row - 1].end())
        continue;
      size_t last = row;
      while (last + 1 < rows.size() &&
             std::find(rowRuns[last + 1].begin(), rowRuns[last + 1].end(), run) != rowRuns[last + 1].end())
        ++last;
      Placement& b = r.place<objBlock>(ox + 32.0 * static_cast<double>(run.first), y);
      b.xscale = static_cast<double>(run.second - run.first);
      b.yscale = static_cast<double>(last - row + 1);
    }
  }
}

void live(RoomDef& r, double x, double y, double xs, double ys) {
  Placement& e = r.place<objGUKElectricBlock>(x, y);
  e.xscale = xs;
  e.yscale = ys;
}

// Counts placements, not cells, so a stretched block counts once; the index must match exactly,
// which leaves out derived kinds.
int count(const RoomDef& r, int object) {
  int n = 0;
  for (const Placement& p : r.instances) n += p.object == object;
  return n;
}

}  // namespace guk
