#pragma once
// Lets a folder keep its own part of the game's global state. A part lists its
// fields for the dump and is registered, as objects are, so no header has to join
// the parts and a change to one recompiles only the folder that reads it.
#include "engine/core/object.h"

// In a globals struct body: QLMR_GLOBALS(grav, stage, difficulty)
#define QLMR_GLOBALS(...) \
  void dump(::engine::VarSink& s) const { ::engine::detail::put_fields(s, #__VA_ARGS__, __VA_ARGS__); }

namespace engine {
// Adds a part to the dump and to game_restart's reset. Parts dump from the highest
// rank down, so where two parts name one field the lower rank's value shows.
void register_globals(int rank, void (*dump)(VarSink&), void (*reset)());
// Every part back to its start values (game_restart does this).
void globals_reset();
namespace detail {
struct GlobalsRegistrar {
  GlobalsRegistrar(int rank, void (*dump)(VarSink&), void (*reset)()) { register_globals(rank, dump, reset); }
};
}  // namespace detail
}  // namespace engine

// In one .cpp of the folder: defines the part's object and registers it.
// The ranks keep the dump's field order as it was when one struct held every part.
#define QLMR_GLOBALS_PART(Type, name, rank)                                                          \
  Type name;                                                                                         \
  static const ::engine::detail::GlobalsRegistrar qlmr_globals_reg_##name {                          \
    rank, [](::engine::VarSink& s) { name.dump(s); }, [] { name = Type{}; }                          \
  }
