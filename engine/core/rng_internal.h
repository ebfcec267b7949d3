#pragma once
// Engine side of the generator: deterministic runs replace clock seeding.
namespace engine {
// When fixed, randomize() seeds with `seed` instead of the clock.
void rng_fix_seed(bool fixed, unsigned seed);
}  // namespace engine
