#pragma once
// Engine side of the generator: deterministic runs replace clock seeding.
namespace engine {
// When fixed, randomize() seeds with `seed` instead of the clock.
void rng_fix_seed(bool fixed, unsigned seed);

// Where the generator stands: its last seed, randomize() calls since the fixed
// seed was set, and draws since the seed.
struct RandomState {
  double seed = 0;
  unsigned long long calls = 0;
  unsigned long long draws = 0;
};
RandomState random_state();
void random_restore(const RandomState& s);

// A stage door was taken: the next room entered is the stage's first.
void random_note_stage_entry();
// Called as a room is entered, before its instances exist. After a stage door
// it remembers the generator's state and, when a replay asked for one with
// random_at_next_stage_entry, sets that state first. So the whole-game replay
// meets each stage with the draws the stage's own route was recorded with.
void random_room_entered();
void random_at_next_stage_entry(const RandomState& s);
// The state the last stage started with (false before any stage entry).
bool random_last_stage_entry(RandomState& out);
// A replay's state for the next room entered, whatever it is (a restart
// counts): a boss fight recorded from its own room holds after any route.
void random_at_next_room_entry(const RandomState& s);
// The state the last room entered started with (false before any room).
bool random_last_room_entry(RandomState& out);
}  // namespace engine
