/*
 * Links touch zones and buttons to killers that wait to move, through numbered entries of
 * `global.trigger`. A zone or button writes 1 to the entry `trg`; each killer polls its own entry
 * in its step and launches once. Several killers can share one number and leave together.
 */
#include "gimmicks/hazard_triggers.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace hazards {
// Truncates towards zero, so 2.7 picks entry 2. An index outside the list gets a spare double, so
// callers can write without a range check.
double& trigger_entry(double trg) {
  static double off_board = 0;
  double i = std::trunc(trg);
  if (i < 0 || i >= static_cast<double>(global.trigger.size())) {
    // Cleared on each call, so a 1 written off the board is not seen by the next one.
    off_board = 0;
    return off_board;
  }
  return global.trigger[static_cast<size_t>(i)];
}
}  // namespace hazards

void objFreeTrigger::ev_create() {
  trg = 0;
  snd = -1;
}

// Create leaves `trg` at 0, so clearing there would hit entry 0 and not a number assigned
// afterwards.
void objFreeTrigger::ev_room_start() { hazards::trigger_entry(trg) = 0; }

void objFreeTrigger::col_objPlayer(objPlayer&) {
  // Only the castle's levers sound and show themselves thrown on the first touch.
  if (hazards::room_is("DAVOKStartRed") || hazards::room_is("DAVOKRed4")) {
    // Has to come before the write below, because an entry still unset is what marks the first
    // touch.
    if (rne(snd, -1) && !hazards::trigger_set(trg)) {
      audio_play_sound(static_cast<int>(snd), 0, false);
      image_index = 1;
    }
  }
  hazards::trigger_entry(trg) = 1;
}

void objTriggerButton::ev_create() {
  trg = 0;
  // The frame doubles as the pressed state, so it must not advance by itself.
  image_speed = 0;
}

void objTriggerButton::ev_room_start() { hazards::trigger_entry(trg) = 0; }

void objTriggerButton::col_objBullet(objBullet&) {
  // The bullet flies on; a pressed button ignores it.
  if (req(image_index, 0)) {
    image_index = 1;
    hazards::trigger_entry(trg) = 1;
  }
}

void objKillerTrigger::ev_create() {
  trg = 0;
  v = 0;
  h = 0;
  dir = 0;
  spd = 0;
  snd = -1;
  triggered = 0;
}

void objKillerTrigger::ev_step() {
  if (truth(triggered)) return;
  if (!hazards::trigger_set(trg)) return;
  // `v` and `h` take precedence; `dir` and `spd` count only when both are 0. With no speed given
  // at all, the killer stays put but still plays its sound.
  if (req(v, 0) && req(h, 0)) {
    if (rne(spd, 0)) {
      direction = dir;
      speed = spd;
    }
  } else {
    vspeed = v;
    hspeed = h;
  }
  // The entry stays 1, so without this the launch and the sound would repeat every step.
  triggered = 1;
  if (rne(snd, -1)) audio_play_sound(static_cast<int>(snd), 0, false);
}

// Swaps the registered trigger sprite for that of an ordinary upward spike.
void objSpikeTriggerUp::ev_create() {
  Parent::ev_create();
  sprite_index = sprSpikeUp;
}
void objSpikeTriggerRight::ev_create() {
  Parent::ev_create();
  sprite_index = sprSpikeRight;
}
void objSpikeTriggerLeft::ev_create() {
  Parent::ev_create();
  sprite_index = sprSpikeLeft;
}
void objSpikeTriggerDown::ev_create() {
  Parent::ev_create();
  sprite_index = sprSpikeDown;
}
void objCherryTrigger::ev_create() {
  Parent::ev_create();
  // One fifteenth of a frame per step, so each frame lasts 15 steps.
  image_speed = 0.0666666666666667;
}

QLMR_REGISTER(objFreeTrigger, d.sprite = sprTriggerMask; d.visible = false; d.depth = -1000;
              d.collide(&objFreeTrigger::col_objPlayer););
QLMR_REGISTER(objTriggerButton, d.sprite = sprButton; d.depth = 0; d.collide(&objTriggerButton::col_objBullet););
QLMR_REGISTER(objKillerTrigger, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objSpikeTriggerUp, d.sprite = sprSpikeTriggerUp; d.depth = 10;);
QLMR_REGISTER(objSpikeTriggerRight, d.sprite = sprSpikeTriggerRight; d.depth = 10;);
QLMR_REGISTER(objSpikeTriggerLeft, d.sprite = sprSpikeTriggerLeft; d.depth = 10;);
QLMR_REGISTER(objSpikeTriggerDown, d.sprite = sprSpikeTriggerDown; d.depth = 10;);
QLMR_REGISTER(objCherryTrigger, d.sprite = sprCherry; d.depth = 0;);
