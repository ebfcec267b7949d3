/*
 * Sets up the objects that dress the dusk rooms. The tint is one faint sprite scaled up at
 * creation, and the light, which is never shown, copies the Kid's position at creation and again
 * in each end step. The spikes add no behaviour to their killer base, so registration gives them
 * just a sprite and a depth.
 */
#include "stages/dream/gim/dusk_dressing.h"

#include "assets/ids/dream_gim.h"
#include "player/objPlayer.h"

using namespace engine;

void objCollab_DurbiForegroundHue::ev_create() {
  // One 32-pixel cell stretched over the 800 by 608 room.
  image_alpha = 0.12;
  // 25 cells of 32 make 800 and 19 make 608, so a room of another size needs other scales.
  image_xscale = 25;
  image_yscale = 19;
}

void objCollab_DurbiDuskLight::ev_create() {
  // Takes the place of the registered depth of 0.
  depth = -1000000;
  image_alpha = 0.9;
  follow_kid();
}

// With no Kid in the room the light keeps its last position.
void objCollab_DurbiDuskLight::follow_kid() {
  if (objPlayer* k = first<objPlayer>()) {
    x = static_cast<double>(k->x);
    y = static_cast<double>(k->y);
  }
}

QLMR_REGISTER(objCollab_DurbiForegroundHue, d.sprite = sprCollab_DurbiForegroundHue; d.depth = -1000;);
QLMR_REGISTER(objCollab_DurbiDuskLight, d.visible = false; d.depth = 0;);
QLMR_REGISTER(objCollab_DurbiSpikeUp, d.sprite = sprCollab_DurbiSpikeUp; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiSpikeDown, d.sprite = sprCollab_DurbiSpikeDown; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiSpikeLeft, d.sprite = sprCollab_DurbiSpikeLeft; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiSpikeRight, d.sprite = sprCollab_DurbiSpikeRight; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiMiniup, d.sprite = sprCollab_DurbiMiniup; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiMinidown, d.sprite = sprCollab_DurbiMinidown; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiMiniright, d.sprite = sprCollab_DurbiMiniright; d.depth = 10000001;);
QLMR_REGISTER(objCollab_DurbiMinileft, d.sprite = sprCollab_DurbiMinileft; d.depth = 10000001;);
