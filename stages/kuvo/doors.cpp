/*
 * Opens, locks and shuts doors through shared trigger entries. Opening a door sets its entry to 1,
 * and the invisible block with the same trg then destroys itself. Touching an
 * objFreeTriggerNeg_Kuvo clears the entry again and, if armed, shuts the matching open door behind
 * a new block.
 */
#include "stages/kuvo/doors.h"

#include "assets/ids/blocks.h"
#include "assets/ids/kuvo.h"
#include "frame/globals.h"
#include "gimmicks/hazard_triggers.h"
#include "player/player.h"
#include "stages/kuvo/blocks.h"
#include "stages/kuvo/station.h"

using namespace engine;

namespace {
void playAt(double snd, double vol) {
  audio_play_sound(static_cast<int>(snd), 0, false);
  audio_sound_gain(snd, vol, 0);
}

void setTrigger(double trg, double v) { hazards::trigger_entry(trg) = v; }

void placeDoorBlock(const Instance& door, double trg, double dx) {
  auto* block = instance_create<objBlockTrig_Kuvo>(door.x + dx, door.y - 32);
  // Set after creation, because the block's own create event resets trg and depth.
  block->trg = trg;
  block->depth = door.depth - 1;
}
}  // namespace

void kuvoKillForUnwornHelmets() {
  with<objHelmet_Kuvo>([](objHelmet_Kuvo& h) {
    if (!truth(h.stayWithPlayer)) scrKillPlayer();
  });
}

void objNoisyDoor_Kuvo::ev_create() {
  image_speed = 0;
  trg = 0;
  isClosed = 1;
  isLocked = 0;
  vol = 0.8;
  sndOpen = sndADoor1_Kuvo;
  sndLocked = sndDoorLocked_Kuvo;
  hasPlayedSound = 0;
  spaceDoor = spaceDoor2 = 0;
}

void objNoisyDoor_Kuvo::ev_room_start() {
  // Placed at room start because the create event has just set trg to 0, and a block made there
  // would carry that.
  placeDoorBlock(*this, trg, -7);
  if (truth(spaceDoor2)) isLocked = 1;
}

void objNoisyDoor_Kuvo::col_objPlayer(objPlayer&) {
  if (truth(spaceDoor2) && instance_exists<objHelmet_Kuvo>())
    with<objHelmet_Kuvo>([&](objHelmet_Kuvo& h) { isLocked = truth(h.stayWithPlayer) ? 0 : 1; });
  if (std::trunc(isClosed) > 0 && !truth(isLocked)) {
    playAt(sndOpen, vol);
    image_index = 2;
    isClosed = 0;
    setTrigger(trg, 1);
    with<objFreeTriggerNeg_Kuvo>([&](objFreeTriggerNeg_Kuvo& t) {
      // Opening the door arms its closing trigger again.
      if (req(t.trg, trg) && truth(t.doorTrigger)) t.triggered = 0;
    });
  }
  if (std::trunc(isClosed) > 0 && std::trunc(isLocked) > 0 && !truth(hasPlayedSound)) {
    playAt(sndLocked, vol);
    image_index = 0;
    isClosed = 1;
    // The locked sound can repeat only after 150 steps, however long the Kid leans on the door.
    alarm[1] = 150;
    hasPlayedSound = 1;
  }
  if (truth(spaceDoor)) kuvoKillForUnwornHelmets();
}

void objNoisyDoor_Kuvo::ev_alarm(int n) {
  if (n == 1) hasPlayedSound = 0;
}

// A leftover 1 would remove the next visit's block at once.
void objNoisyDoor_Kuvo::ev_room_end() { setTrigger(trg, 0); }

void objSideDoor_Kuvo::ev_create() {
  image_speed = 0;
  trg = 0;
  isClosed = 1;
  vol = 0.4;
  snd = sndADoor2_Kuvo;
}

void objSideDoor_Kuvo::col_objPlayer(objPlayer&) {
  if (truth(isClosed)) {
    playAt(snd, vol);
    image_index = 2;
    isClosed = 0;
  }
  kuvoKillForUnwornHelmets();
  setTrigger(trg, 1);
}

void objSideDoor_Kuvo::ev_room_end() { setTrigger(trg, 0); }

void objFreeTriggerNeg_Kuvo::ev_create() {
  trg = 0;
  doorTrigger = 0;
  triggered = 0;
}

void objFreeTriggerNeg_Kuvo::ev_room_start() { setTrigger(trg, 0); }

void objFreeTriggerNeg_Kuvo::col_objPlayer(objPlayer&) {
  // Cleared before the new block is placed; otherwise that block would find its trigger set and
  // vanish.
  setTrigger(trg, 0);
  if (doorTrigger < 1 || truth(triggered)) return;
  with<objNoisyDoor_Kuvo>([&](objNoisyDoor_Kuvo& door) {
    if (!req(door.trg, trg) || truth(door.isClosed)) return;
    door.isClosed = 1;
    door.image_index = 0;
    for (int s : {sndADoor1_Kuvo, sndADoor2_Kuvo, sndADoor3_Kuvo, sndADoor4_Kuvo}) audio_stop_sound(s);
    audio_play_sound(sndDoorClose_Kuvo, 0, false);
    // Marked only when a door was really shut, so touching it while the door is still closed does
    // not use it up.
    triggered = 1;
    placeDoorBlock(door, door.trg, -5);
  });
}

QLMR_REGISTER(objNoisyDoor_Kuvo, d.sprite = sprSpaceDoor_Kuvo; d.collide(&objNoisyDoor_Kuvo::col_objPlayer););
QLMR_REGISTER(objSideDoor_Kuvo, d.sprite = sprSpaceDoorSide_Kuvo; d.collide(&objSideDoor_Kuvo::col_objPlayer););
QLMR_REGISTER(objFreeTriggerNeg_Kuvo, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objFreeTriggerNeg_Kuvo::col_objPlayer););
