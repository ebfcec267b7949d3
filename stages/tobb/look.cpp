/*
 * Turns rows of text into objects on a 32-pixel grid. Wall maps start at the room's corner and
 * pick by character; letter maps start at a given offset and look each token up by object name.
 * Both only add to the room, leaving other cells to the caller.
 */
#include "stages/tobb/look.h"

#include "gimmicks/hazard_spikes.h"
#include "stages/tobb/letters.h"

using namespace engine;

namespace tobb {

void stageRoom(RoomDef& r) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  r.colour = 0x465A73;  // red 115, green 90, blue 70
  r.show_colour = true;
  r.views_enabled = true;
  r.views[0].visible = true;
}

void wallMap(RoomDef& r, const std::vector<std::string>& rows) {
  static const int walls[] = {objTobbBlue::kIndex, objTobbGreen::kIndex, objTobbRed::kIndex, objTobbYellow::kIndex};
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t col = 0; col < rows[row].size(); ++col) {
      double x = 32.0 * static_cast<double>(col), y = 32.0 * static_cast<double>(row);
      switch (rows[row][col]) {
        // Row 1, column 2 gives index 3, yellow, and so does row 2, column 1.
        case '=': r.place_index(walls[(row + col) % 4], x, y); break;
        case '^': r.place<objSpikeUp>(x, y); break;
        case 'v': r.place<objSpikeDown>(x, y); break;
        default: break;
      }
    }
  }
}

int letterToken(const std::string& token) {
  if (token.size() != 2) return -1;
  std::string colour;
  switch (token[0]) {
    case 'B': colour = "Blue"; break;
    case 'G': colour = "Green"; break;
    case 'R': colour = "Red"; break;
    case 'Y': colour = "Yellow"; break;
    default: return -1;
  }
  std::string letter(1, token[1]);
  if (token[1] == 'c') letter = "CDown";
  if (token[1] == 'j') letter = "JDown";
  // "Bc" becomes objTobbBlueCDown, so the pieces must spell an object's exact name.
  return object_get_index("objTobb" + colour + letter);
}

void letterMap(RoomDef& r, double x0, double y0, const std::vector<std::string>& rows) {
  for (size_t row = 0; row < rows.size(); ++row) {
    const std::string& line = rows[row];
    // Both characters must exist, but no trailing space is needed: 35 characters hold 12 tokens,
    // the last at 33 and 34.
    for (size_t col = 0; 3 * col + 1 < line.size(); ++col) {
      std::string token = line.substr(3 * col, 2);
      int kind = letterToken(token);
      if (kind < 0) continue;
      double x = x0 + 32.0 * static_cast<double>(col), y = y0 + 32.0 * static_cast<double>(row);
      // Cherries and refreshers stand at the middle of their cell.
      bool centred = token[1] == 'A' || token[1] == 'R';
      // With x0 at 160, an A in column 1 lands at 208, a B at 192.
      r.place_index(kind, centred ? x + 16 : x, centred ? y + 16 : y);
    }
  }
}

}  // namespace tobb
