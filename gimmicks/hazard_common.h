#pragma once
// Small helpers shared by the hazard and field objects.
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace hazards {

// Rooms named by stages that may not be in the room table yet are looked up by
// name, so a missing room simply never matches.
inline bool room_is(std::string_view name) {
  int r = engine::room_get_index(name);
  return r >= 0 && engine::room == r;
}

// True in `prefix`1 .. `prefix``last` (the castle stage's numbered rooms).
inline bool room_in_series(std::string_view prefix, int last) {
  for (int i = 1; i <= last; ++i)
    if (room_is(std::string(prefix) + std::to_string(i))) return true;
  return false;
}

// Plays a sound once at priority 0 without looping, the way every gimmick does.
inline void play(int snd) {
  if (snd >= 0) engine::audio_play_sound(snd, 0, false);
}

// Rooms of the restyled stage and of the dream world.
bool is_bedo_room();
bool is_duud_room();

}  // namespace hazards
