/*
 * Plays a sound on touch, optionally repeating it on a timer until that touch destroys the
 * instance, and loops a machine hum from room start to room end.
 */
#include "stages/kuvo/sound.h"
#include "assets/ids/blocks.h"
#include "assets/ids/kuvo.h"

using namespace engine;

void objSFX_Kuvo::ev_create() {
  snd = sndBlockChange;
  playedTimed = 0;
  timer = 0;
  threshold = 100;
  vol = 1;
}

void objSFX_Kuvo::ev_step() {
  timer += 1;
  // The first repeat comes only after threshold steps, 100 unless changed.
  if (truth(playedTimed) && timer >= threshold) {
    audio_play_sound(static_cast<int>(snd), 0, false);
    audio_sound_gain(snd, vol, 0);
    timer = 0;
  }
}

void objSFX_Kuvo::col_objPlayer(objPlayer&) {
  // Cuts off a timed repeat still sounding, so the two do not overlap.
  audio_stop_sound(snd);
  audio_play_sound(static_cast<int>(snd), 0, false);
  instance_destroy();
}

void objSFX_Kuvo::ev_room_start() { audio_stop_sound(snd); }
void objSFX_Kuvo::ev_room_end() { audio_stop_sound(snd); }

void objAmbience_Kuvo::ev_room_start() { audio_play_sound(sndMachine_Kuvo, 0, true); }
void objAmbience_Kuvo::ev_room_end() { audio_stop_sound(sndMachine_Kuvo); }
// A looping sound does not end with its instance, so removal in mid-room must stop it too.
void objAmbience_Kuvo::ev_destroy() { audio_stop_sound(sndMachine_Kuvo); }

QLMR_REGISTER(objSFX_Kuvo, d.sprite = sprTriggerMask; d.visible = false; d.collide(&objSFX_Kuvo::col_objPlayer););
QLMR_REGISTER(objAmbience_Kuvo, d.sprite = -1;);
