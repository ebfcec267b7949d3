/*
 * Spikes whose killer value decides how opaque they are drawn, and the switch that inverts it. The
 * switch writes killer on the objSwitcherSpike instances, and each blue spike here derives its
 * opacity from it in its own step, so no spike needs telling that it changed.
 */
#include "stages/bedo/spikes.h"
#include "assets/ids/bedo.h"
#include "assets/ids/hazards.h"

using namespace engine;

namespace {
void show_state(objSwitcherSpike& s) { s.image_alpha = s.killer > 0.5 ? 1 : 0.3; }
}  // namespace

void objBedozSpikeBlueON::ev_create() { killer = 1; }
void objBedozSpikeBlueON::ev_step() { show_state(*this); }
void objBedozSpikeBlueOFF::ev_step() { show_state(*this); }
void objBedozSpikeBlue2_ON::ev_create() { killer = 1; }
void objBedozSpikeBlue2_ON::ev_step() { show_state(*this); }
void objBedozSpikeBlue2_OFF::ev_step() { show_state(*this); }

void objBedozSpikeSwitch::col_objPlayer(objPlayer&) {
  // The rest of the handler still runs after this call, so the sound and the flip happen on the
  // same touch.
  instance_destroy();
  audio_play_sound(sndSpikeSwitch, 0, false);
  // Splits at 0.5 just as show_state does, so a faint spike turns deadly and an opaque one
  // harmless.
  with<objSwitcherSpike>([](objSwitcherSpike& s) { s.killer = s.killer <= 0.5 ? 1 : 0; });
}

QLMR_REGISTER(objBedozSpikeBlueON, d.sprite = spkBlueoff; d.depth = 0;);
QLMR_REGISTER(objBedozSpikeBlueOFF, d.sprite = SpkBlueUp; d.depth = 0;);
QLMR_REGISTER(objBedozSpikeBlue2_ON, d.sprite = spkBlue2_off; d.depth = 0;);
QLMR_REGISTER(objBedozSpikeBlue2_OFF, d.sprite = spkBlueRight; d.depth = 0;);
QLMR_REGISTER(objBedozSpikeSwitch, d.sprite = sprBedoSwap; d.depth = 0;
              d.collide(&objBedozSpikeSwitch::col_objPlayer););
QLMR_REGISTER(objBedozSpikeBlue, d.sprite = sprBedoSpikeUp; d.depth = 3;);
QLMR_REGISTER(objBedozSpikeBlue2, d.sprite = spkBlueOFF2; d.depth = 0;);
