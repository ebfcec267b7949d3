/*
 * Gives the stage's rooms their common settings and turns text maps into placed objects. map works
 * in two passes over the same rows: the first joins repeated run letters into one stretched
 * instance each, and the second hands the single-cell letters to the engine's grid reader. The two
 * letter sets do not overlap, so no cell is placed by both.
 */
#include "stages/jesk/room_look.h"

#include "frame/objects.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "stages/jesk/backdrop.h"
#include "stages/jesk/block.h"
#include "stages/jesk/waters.h"

using namespace engine;

namespace jesk {

void stageRoom(RoomDef& r, double w, double h, bool smoothCamera) {
  r.width = w;
  r.height = h;
  r.speed = 50;
  r.colour = 0x301808;  // deep blue behind the backdrop
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
  if (smoothCamera) {
    r.views[0].object = objSmoothCamera::kIndex;
    // Borders of half the 800 by 608 view keep the followed camera at its centre.
    r.views[0].hborder = 400;
    r.views[0].vborder = 304;
    r.place<objSmoothCamera>(0, 0);
  }
}

void pulsingBackdrop(RoomDef& r) { r.place<objJeskBGController>(0, 0); }

void steadyBackdrop(RoomDef& r, double d) {
  r.place<objJeskBGContAlt>(0, 0, [d](objJeskBGContAlt& c) { c.d = d; });
}

namespace {
// -1 marks a character the run pass skips, which includes the single-cell letters.
int runKind(char c) {
  switch (c) {
    case '#':
    case '=':
    case 'H':
    case 'I': return objJeskBlock::kIndex;
    case 'B': return objBlock::kIndex;
    case 'C': return objJeskCatharsisWater::kIndex;
    case 'R': return objJeskReverseCatharsis::kIndex;
    case 'A': return objJeskAngryWater::kIndex;
    default: return -1;
  }
}
}  // namespace

void map(RoomDef& r, const std::vector<std::string>& rows, double ox, double oy) {
  // Anything outside the map reads as '.', which is no run letter, so runs end at the edges and
  // rows may differ in length.
  auto at = [&](size_t row, size_t col) { return row < rows.size() && col < rows[row].size() ? rows[row][col] : '.'; };
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t col = 0; col < rows[row].size(); ++col) {
      char c = rows[row][col];
      int kind = runKind(c);
      if (kind < 0) continue;
      if (c == 'H' || c == 'I') {
        if (row > 0 && at(row - 1, col) == c) continue;  // already part of a column above
        size_t n = 1;
        while (at(row + n, col) == c) ++n;
        r.place_index(kind, ox + 32.0 * col, oy + 32.0 * row).yscale = static_cast<double>(n);
      } else {
        // Only the first cell of a run places anything. A row of 25 '#' gives one block with
        // xscale 25, 800 pixels wide; "##==" gives two blocks of xscale 2.
        if (col > 0 && at(row, col - 1) == c) continue;
        size_t n = 1;
        while (at(row, col + n) == c) ++n;
        r.place_index(kind, ox + 32.0 * col, oy + 32.0 * row).xscale = static_cast<double>(n);
      }
    }
  }
  r.grid(rows,
         {{'o', objJeskBlock::kIndex},
          {'^', objSpikeUp::kIndex},
          {'v', objSpikeDown::kIndex},
          {'<', objSpikeLeft::kIndex},
          {'>', objSpikeRight::kIndex},
          {'c', objJeskCatharsisWater::kIndex},
          {'r', objJeskReverseCatharsis::kIndex},
          {'a', objJeskAngryWater::kIndex}},
         32, ox, oy);
}

}  // namespace jesk
