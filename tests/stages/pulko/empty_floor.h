#pragma once
// The tower floors are laid out; tests of one object clear a floor of what the
// room placed (its Kid, elevators, narrator, walls and spikes) before they begin, and
// take the floor's own ride.
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/pulko/floor12.h"
#include "stages/pulko/narrator.h"
#include "stages/pulko/tower.h"

namespace pulkotest {

template <class... Kinds>
void destroyAll() {
  (engine::with<Kinds>([](Kinds& k) { k.instance_destroy(); }), ...);
}

inline void emptyFloor() {
  destroyAll<objPlayer, objPulkoElevatorExit, objPulkoElevatorEntrace, objBlock, objPulkoTextbox,
             objPulkoTextboxTrigger, objFreeTrigger, objPulkoF12Manager, objPlayerKiller>();
}

// The floor's own ride, set back to the start of the given state.
inline objPulkoTransition* floorRide(double state) {
  objPulkoTransition* ride = engine::first<objPulkoTransition>();
  if (!ride) ride = engine::instance_create<objPulkoTransition>(0, 0);
  ride->state = state;
  ride->progress = 0;
  return ride;
}

}  // namespace pulkotest
