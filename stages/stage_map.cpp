/*
 * Turns a text grid into a room's contents and sets up the screen it is shown on. A legend of
 * marks, the common one or a stage's own, goes into build, which walks each row twice: first to
 * place the marked objects, then to lay wall tiles and blocks. Everything is written into the
 * RoomDef passed in, and nothing is kept between calls.
 */
#include "stages/stage_map.h"

#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stageflow/objSave.h"

using namespace engine;

namespace stagemap {

// Offsets are pixels from the cell's top left corner. An 'i' in row 2, column 3 lands at 96 + 8,
// 64 + 16, which is 104, 80.
std::vector<Mark> commonMarks() {
  return {
      {'^', objSpikeUp::kIndex},
      {'v', objSpikeDown::kIndex},
      {'<', objSpikeLeft::kIndex},
      {'>', objSpikeRight::kIndex},
      {'i', objMiniUp::kIndex, 8, 16},
      {'!', objMiniDown::kIndex, 8, 0},
      {'[', objMiniLeft::kIndex, 16, 8},
      {']', objMiniRight::kIndex, 0, 8},
      {'S', objSave::kIndex},
      {'x', objSaveBlocker::kIndex},
      {'j', objJumpRefresher::kIndex, 16, 16},
  };
}

void build(RoomDef& r, const std::vector<std::string>& rows, int tileset, const std::vector<Mark>& marks) {
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    double y = 32.0 * static_cast<double>(row);
    // The first matching mark decides, as in the placing loop below, so both passes agree on a
    // repeated character.
    auto wallAt = [&](size_t col) {
      if (line[col] == '#' || line[col] == '%') return true;
      for (const Mark& m : marks)
        if (m.ch == line[col]) return m.inWall;
      return false;
    };
    for (size_t col = 0; col < line.size(); ++col)
      for (const Mark& m : marks)
        if (m.ch == line[col]) {
          Placement& p = r.place_index(m.object, 32.0 * static_cast<double>(col) + m.dx, y + m.dy);
          p.code = m.code;
          p.xscale = m.xs;
          p.yscale = m.ys;
          break;
        }
    // The header has no increment: col moves on by one past an open cell, or jumps to the end of a
    // finished run.
    for (size_t col = 0; col < line.size();) {
      if (!wallAt(col)) {
        ++col;
        continue;
      }
      // '%' neither extends a run nor starts a longer one: "##%#" gives blocks 2, 1 and 1 cells
      // wide.
      size_t end = col + 1;
      if (line[col] != '%')
        while (end < line.size() && wallAt(end) && line[end] != '%') ++end;
      for (size_t c = col; c < end; ++c) {
        TileDef t;
        t.background = tileset;
        t.x = 32.0 * static_cast<double>(c);
        t.y = y;
        t.depth = kTileDepth;
        r.tiles.push_back(t);
      }
      Placement& b = r.place<objBlock>(32.0 * static_cast<double>(col), y);
      b.xscale = static_cast<double>(end - col);
      col = end;
    }
  }
}

void screen(RoomDef& r, int backdrop, int colour) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = colour;
  r.show_colour = true;
  r.backgrounds[0].visible = true;
  r.backgrounds[0].index = backdrop;
  r.backgrounds[0].stretch = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

}  // namespace stagemap
