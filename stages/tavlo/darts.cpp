/*
 * Runs a step counter in the shared trap base and leaves it to each trap's fire() to create its
 * dart. A dart gets its speed once, in its create event; the engine then moves it until it meets a
 * block or leaves the room.
 */
#include "stages/tavlo/darts.h"
#include "assets/ids/tavlo.h"

using namespace engine;

void objTavloDartTrap::ev_create() {
  timer = 0;
  maxtimer = 50;
}

void objTavloDartTrap::ev_step() {
  // A starting value set by the room shifts the first shot: 20 of 50 fires on the 30th step, then
  // every 50. A start equal to the period fires on the first step.
  timer += 1;
  if (timer >= maxtimer) {
    fire();
    timer = 0;
  }
}

// Each dart starts 5 px deep in its trap; its first move takes it 1 px clear
// before its first block test, so it survives its own trap.
void objTavloDartTrapL::fire() { instance_create<objTavloDartL>(x - 15, y + 8); }
void objTavloDartTrapR::fire() { instance_create<objTavloDartR>(x + 23, y + 8); }
void objTavloDartTrapD::fire() { instance_create<objTavloDartD>(x + 4, y + 21); }

void objTavloDartL::ev_create() { hspeed = -5; }
void objTavloDartR::ev_create() { hspeed = 5; }
void objTavloDartD::ev_create() { vspeed = 5; }

void objTavloDartL::ev_step() {
  // Dart traps are blocks too, so a dart also ends at a trap in its way.
  if (place_meeting(*this, x, y, objBlock::kIndex)) instance_destroy();
}
void objTavloDartR::ev_step() {
  if (place_meeting(*this, x, y, objBlock::kIndex)) instance_destroy();
}
void objTavloDartD::ev_step() {
  if (place_meeting(*this, x, y, objBlock::kIndex)) instance_destroy();
}

QLMR_REGISTER(objTavloDartTrapL, d.sprite = sprTavloDartTrapL; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objTavloDartTrapR, d.sprite = sprTavloDartTrapR; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objTavloDartTrapD, d.sprite = sprTavloDartTrapD; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objTavloDartL, d.sprite = sprTavloDartL; d.depth = 5;);
QLMR_REGISTER(objTavloDartR, d.sprite = sprTavloDartR; d.depth = 5;);
QLMR_REGISTER(objTavloDartD, d.sprite = sprTavloDartD; d.depth = 5;);
