/*
 * Slab and spikes pass control in a ring: a touch sets the slab's alarm, the alarm creates the
 * spikes, and the end of their animation rearms the slab through creator.
 */
#include "stages/tavlo/spike_trap.h"

#include "assets/ids/tavlo.h"
#include "player/objPlayer.h"

using namespace engine;

void objTavloSpikeTrap::ev_create() { trap = 0; }

void objTavloSpikeTrap::ev_end_step() {
  // Above the slab only, whatever the gravity.
  if (place_meeting(*this, x, y - 2, objPlayer::kIndex) && req(trap, 0)) {
    trap = 1;
    alarm[0] = 5;
  }
}

void objTavloSpikeTrap::ev_alarm(int n) {
  if (n != 0) return;
  auto* spikes = instance_create<objTavloSpikeTrap2>(x, y);
  // Nonzero, so ev_end_step can't fire again while the spikes are out.
  trap = spikes->id;
  // ev_create zeroes creator, so this has to follow instance_create.
  spikes->creator = id;
  audio_play_sound(sndTavloSpikeTrap, 0, false);
}

void objTavloSpikeTrap2::ev_create() {
  image_speed = 1;
  creator = 0;
}

void objTavloSpikeTrap2::ev_animation_end() {
  with(creator, [](Instance& slab) {
    if (auto* s = dynamic_cast<objTavloSpikeTrap*>(&slab)) s->trap = 0;
  });
  instance_destroy();
}

QLMR_REGISTER(objTavloSpikeTrap, d.sprite = sprTavloSpikeTrap; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objTavloSpikeTrap2, d.sprite = sprTavloSpikeTrap2; d.depth = 1;);
