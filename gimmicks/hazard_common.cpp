#include "gimmicks/hazard_common.h"

#include "frame/globals.h"
#include "player/lookup.h"

using namespace engine;

namespace hazards {

bool is_bedo_room() { return kid::isBedoRoom(); }

bool is_duud_room() {
  // The dream-world stage's rooms, by name.
  if (room_is("rDuud1")) return true;
  for (int i = 45; i <= 75; ++i)
    if (room_is("room" + std::to_string(i))) return true;
  return false;
}

double oscillate(double amplitude, double period, double offset) {
  if (period == 0) return 0;
  return amplitude * std::sin(2 * pi * mod(count_of(global) + offset, period) / period);
}

void draw_text_outline(double x, double y, const std::string& text, int col, int outline) {
  draw_set_colour(outline);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx != 0 || dy != 0) draw_text(x + dx, y + dy, text);
  draw_set_colour(col);
  draw_text(x, y, text);
}

}  // namespace hazards
