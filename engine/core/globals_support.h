#pragma once
// Lets a part of the game's global state list its fields for the dump.
#include "engine/core/object.h"

// In a globals struct body: QLMR_GLOBALS(grav, stage, difficulty)
#define QLMR_GLOBALS(...) \
  void dump(::engine::VarSink& s) const { ::engine::detail::put_fields(s, #__VA_ARGS__, __VA_ARGS__); }
#define QLMR_GLOBALS_NONE() \
  void dump(::engine::VarSink&) const {}

namespace engine {
// The game hands the engine its global state for the dump and for game_restart.
void set_globals_hooks(void (*dump)(VarSink&), void (*reset)());
}  // namespace engine
