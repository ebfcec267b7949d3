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

}  // namespace hazards
