/*
 * Picks spike sprites to suit the room and spins the shuriken. Each spike class calls
 * `spike_theme` once, on creation, with its own three alternatives, and keeps the registered
 * sprite when no room matches. Nothing here tests for the Kid, so a new sprite matters to contact
 * as well as to looks.
 */
#include "gimmicks/hazard_spikes.h"

#include "assets/ids/hazards.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace hazards {
void spike_theme(Instance& self, int gray, int red, int item) {
  // The first match wins. A negative sprite switches that look off for the caller, and the later
  // tests are still tried.
  if (item >= 0 && room_is("DAVOKItem"))
    self.sprite_index = item;
  else if (red >= 0 && room_in_series("DAVOKRed", 5))
    self.sprite_index = red;
  else if (gray >= 0 && room_in_series("DAVOKGray", 5))
    self.sprite_index = gray;
}
}  // namespace hazards

// The arguments run gray, red, item, the reverse of the order in which they are tested; all are
// ints, so a mix-up would compile.
void objSpikeUp::ev_create() { hazards::spike_theme(*this, sprGrayUp, sprRedUp, sprItemUp); }
void objSpikeRight::ev_create() { hazards::spike_theme(*this, sprGrayRight, sprRedRight, sprItemRight); }
void objSpikeLeft::ev_create() { hazards::spike_theme(*this, sprGrayLeft, sprRedLeft, sprItemLeft); }
void objSpikeDown::ev_create() { hazards::spike_theme(*this, sprGrayDown, sprRedDown, sprItemDown); }
void objMiniUp::ev_create() { hazards::spike_theme(*this, sprGrayMiniUp, sprRedMiniUp, sprItemMiniUp); }
void objMiniRight::ev_create() { hazards::spike_theme(*this, sprGrayMiniRight, sprRedMiniRight, sprItemMiniRight); }
void objMiniLeft::ev_create() { hazards::spike_theme(*this, sprGrayMiniLeft, sprRedMiniLeft, sprItemMiniLeft); }
void objMiniDown::ev_create() { hazards::spike_theme(*this, sprGrayMiniDown, sprRedMiniDown, sprItemMiniDown); }

void objKillerBlock::ev_create() {
  // Hidden in the dream world, deadly all the same.
  if (hazards::is_duud_room()) visible = false;
}

// 2 degrees a step makes a full turn in 180 steps.
void objShurikenRotate::ev_create() { image_angle_speed = 2; }
void objShurikenRotate::ev_step() { image_angle += image_angle_speed; }

QLMR_REGISTER(objSpikeUp, d.sprite = sprSpikeUp; d.depth = 10;);
QLMR_REGISTER(objSpikeRight, d.sprite = sprSpikeRight; d.depth = 10;);
QLMR_REGISTER(objSpikeLeft, d.sprite = sprSpikeLeft; d.depth = 10;);
QLMR_REGISTER(objSpikeDown, d.sprite = sprSpikeDown; d.depth = 10;);
QLMR_REGISTER(objMiniUp, d.sprite = sprMiniUp; d.depth = 10;);
QLMR_REGISTER(objMiniRight, d.sprite = sprMiniRight; d.depth = 10;);
QLMR_REGISTER(objMiniLeft, d.sprite = sprMiniLeft; d.depth = 10;);
QLMR_REGISTER(objMiniDown, d.sprite = sprMiniDown; d.depth = 10;);
QLMR_REGISTER(objKillerBlock, d.sprite = sprKillerBlock; d.depth = 0;);
QLMR_REGISTER(objShurikenRotate, d.sprite = sprShurikenDefault; d.depth = 0;);
