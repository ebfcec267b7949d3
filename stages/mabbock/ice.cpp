/*
 * Links buttons and keys to waters and cages through a shared table of trigger entries, indexed by
 * trg. A touch sets an entry; waters and cages poll theirs each step and react once, guarded by
 * triggered. The button clears its entry on room start, so the puzzle begins unsolved on each
 * entry. Cage vines use no entry and only check that they still overlap a cage.
 */
#include "stages/mabbock/ice.h"

#include "assets/ids/hazards.h"
#include "assets/ids/mabbock.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
bool triggerSet(double trg) { return hazards::trigger_set(trg); }
}  // namespace

void objMabbockWaterLevelTrigger::ev_create() {
  trg = 0;
  // The frame is the pressed flag, so it must not animate.
  image_speed = 0;
}

// Not done in ev_create, where trg is still 0 and the wrong entry could be cleared.
void objMabbockWaterLevelTrigger::ev_room_start() { hazards::trigger_entry(trg) = 0; }

void objMabbockWaterLevelTrigger::col_objPlayer(objPlayer&) {
  if (!req(image_index, 0)) return;  // stays pressed until the room is entered again
  image_index = 1;
  audio_play_sound(sndMabbockButtonPress, 5, false);
  hazards::trigger_entry(trg) = 1;
}

void MabbockTriggerWaterMove::ev_create() {
  trg = time = spd = dir = v = h = timestore = triggered = 0;
  image_speed = 0.2;  // the surface ripples; the body has one frame
}

void MabbockTriggerWaterMove::ev_step() {
  // v and h win over spd and dir. With v = -2 and time = 51 the water rises on 50 steps, 100
  // pixels. A surface and its body need equal values to stay together.
  if (req(triggered, 0) && triggerSet(trg)) {
    if (!req(v, 0) || !req(h, 0)) {
      vspeed = v;
      hspeed = h;
    } else if (!req(spd, 0)) {
      direction = dir;
      speed = spd;
    }
    timestore = -1;
    triggered = 1;
  }
  // Counted from the step the trigger is seen, so the water moves on time - 1 steps.
  time += timestore;
  // Until the trigger, timestore is 0 and time holds still.
  if (time <= 0) speed = 0;
}

void objMabbockKey::ev_create() { playsound = 1; }

void objMabbockKey::col_objPlayer(objPlayer& other) {
  // The base handler does the trigger's work, so it has to run before the key is destroyed.
  objFreeTrigger::col_objPlayer(other);
  if (truth(playsound)) audio_play_sound(sndMabbockCageOpen, 5, false);
  instance_destroy();
}

void objMabbockCage::ev_create() {
  trg = 0;
  triggered = 0;
}

void objMabbockCage::ev_step() {
  // The entry stays set, so without triggered the frame would be rewound every step and the cage
  // would never reach frame 7. At 0.5 a step that takes 14 steps, and the cage stays solid
  // meanwhile.
  if (req(triggered, 0) && triggerSet(trg)) {
    sprite_index = sprMabbockCageOpen;
    image_index = 0;
    image_speed = 0.5;
    triggered = 1;
  }
  // Gone on the last of the eight open frames.
  if (sprite_index == sprMabbockCageOpen && req(image_index, 7)) instance_destroy();
}

void objMabbockCageVineR::ev_step() {
  // A vine placed without touching a cage is gone on its first step.
  if (!place_meeting(*this, x, y, objMabbockCage::kIndex)) instance_destroy();
}

void objMabbockCageVineL::ev_step() {
  if (!place_meeting(*this, x, y, objMabbockCage::kIndex)) instance_destroy();
}

void objMabbockSecretBlock::ev_create() { image_speed = 0.125; }

QLMR_REGISTER(objMabbockWaterLevelTrigger, d.sprite = sprMabbockWaterLevelButton; d.depth = 0;
              d.collide(&objMabbockWaterLevelTrigger::col_objPlayer););
QLMR_REGISTER(objMabbockTriggerWaterTop, d.sprite = sprMabbockIceWaterTop; d.depth = -50;);
QLMR_REGISTER(objMabbockTriggerWater, d.sprite = sprMabbockIceWater; d.depth = -50;);
QLMR_REGISTER(objMabbockKey, d.sprite = sprMabbockKey; d.depth = 0; d.collide(&objMabbockKey::col_objPlayer););
QLMR_REGISTER(objMabbockCage, d.sprite = sprMabbockCage; d.depth = 0; d.solid = true; d.visible = true;);
QLMR_REGISTER(objMabbockCageVineR, d.sprite = sprWalljumpR; d.depth = 11;);
QLMR_REGISTER(objMabbockCageVineL, d.sprite = sprWalljumpL; d.depth = 11;);
QLMR_REGISTER(objMabbockSecretBlock, d.sprite = sprMabbockSecretBlock; d.depth = 1000000; d.solid = true;
              d.visible = true;);
QLMR_REGISTER(objMabbockIceSpikeUp, d.sprite = sprMabbockIceSpikeUp; d.depth = 10;);
QLMR_REGISTER(objMabbockIceSpikeDown, d.sprite = sprMabbockIceSpikeDown; d.depth = 10;);
QLMR_REGISTER(objMabbockIceSpikeLeft, d.sprite = sprMabbockIceSpikeLeft; d.depth = 10;);
QLMR_REGISTER(objMabbockIceSpikeRight, d.sprite = sprMabbockIceSpikeRight; d.depth = 10;);
QLMR_REGISTER(objMabbockOutsideDoor, d.sprite = sprMabbockOutsideDoor; d.depth = 0;);
QLMR_REGISTER(objMabbockRopeDecor, d.sprite = sprMabbockRopeDecor; d.depth = 1;);
QLMR_REGISTER(objMabbockPoleDecor, d.sprite = sprMabbockPoleDecor; d.depth = 1;);
QLMR_REGISTER(objMabbockAnchor, d.sprite = sprMabbockAnchor; d.depth = -1;);
