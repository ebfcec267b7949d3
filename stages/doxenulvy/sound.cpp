/*
 * Runs three persistent sound instances that ease their effect in or out according to which marker
 * the current room holds. Each step tests for the marker, moves a counter or level, and applies
 * the result to the sound. Once the markers are gone the counter runs down and the instance
 * destroys itself; wind and surf then stop their own loops in ev_destroy.
 */
#include "stages/doxenulvy/sound.h"

#include <algorithm>

#include "assets/ids/doxenulvy.h"
#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

using namespace engine;

void objDoxen_PitchBend::ev_create() {
  if (instance_number<objDoxen_PitchBend>() > 1) instance_destroy();
  // Starting at the maximum means the first step with a marker already plays at pitch 0.75, with
  // no slide down.
  pitchTimer = 50;
  pitchMaxTimer = 50;
  pitch1 = 1;
  pitch2 = 0.75;
}

void objDoxen_PitchBend::ev_step() {
  if (instance_exists<objDoxen_PitchBendMarker>()) {
    if (pitchTimer < pitchMaxTimer) pitchTimer += 1;
  } else {
    pitchTimer -= 1;
    // The step that reached 0 has already put the music back to pitch 1, so it is left at normal
    // pitch.
    if (pitchTimer < 0) {
      instance_destroy();
      return;
    }
  }
  // Applied every step, so music that changes meanwhile is bent too. A timer of 25 out of 50 gives
  // 0.875.
  audio_sound_pitch(global.currentMusic, lerp(pitch1, pitch2, pitchTimer / pitchMaxTimer));
}

void objDoxen_Wind::ev_create() {
  windSound = audio_play_sound(sndDoxen_Wind, 0, true);
  audio_sound_gain(windSound, 0, 0);
  posY = 0;
  windPitch = 1;
  // A dropped copy stops just the sound it started.
  if (instance_number<objDoxen_Wind>() > 1) instance_destroy();
}

void objDoxen_Wind::ev_step() {
  if (instance_exists<objDoxen_FaintWindMarker>()) {
    // Moves 2 a step towards 30, and the pitch 0.02 a step towards 0.5. This marker is tested
    // first, so it wins if both are present.
    posY -= sign(posY - 30) * 2;
    windPitch -= sign(windPitch - 0.5) * 0.02;
    audio_sound_pitch(windSound, windPitch);
  } else if (instance_exists<objDoxen_WindMarker>()) {
    if (objPlayer* k = first<objPlayer>()) posY = std::clamp(static_cast<double>(k->y), 0.0, room_height);
  } else {
    posY -= 4;
    if (posY < 0) {
      instance_destroy();
      return;
    }
  }
  // Gain peaks at 0.5 from the middle of the room down: in a room 608 high, 152 gives 0.25 and 304
  // or more gives 0.5.
  audio_sound_gain(windSound, std::clamp(posY / room_height, 0.0, 0.5), 0);
}

void objDoxen_Wind::ev_destroy() { audio_stop_sound(windSound); }

void objDoxen_Seashore::ev_create() {
  // The handle must be stored before the duplicate check, since ev_destroy stops whatever seaSound
  // holds.
  seaSound = audio_play_sound(sndDoxen_Seashore, 0, true);
  audio_sound_gain(seaSound, 0.5, 0);
  if (instance_number<objDoxen_Seashore>() > 1) instance_destroy();
  fade = 1;
}

void objDoxen_Seashore::ev_step() {
  if (instance_exists<objDoxen_SeaMarker>()) {
    if (fade < 50) fade += 1;
  } else {
    if (fade <= 0) {
      instance_destroy();
      return;
    }
    fade -= 1;
  }
  // Fade stops at 50, so the gain peaks at 0.5 and takes 50 steps to fall from there to silence.
  audio_sound_gain(seaSound, fade / 100, 0);
}

void objDoxen_Seashore::ev_destroy() { audio_stop_sound(seaSound); }

QLMR_REGISTER(objDoxen_PitchBend, d.sprite = sprPlayMusic; d.visible = false; d.persistent = true;);
QLMR_REGISTER(objDoxen_PitchBendMarker, d.visible = true;);
QLMR_REGISTER(objDoxen_Wind, d.persistent = true;);
QLMR_REGISTER(objDoxen_WindMarker, d.visible = true;);
QLMR_REGISTER(objDoxen_FaintWindMarker, d.visible = true;);
QLMR_REGISTER(objDoxen_Seashore, d.persistent = true;);
QLMR_REGISTER(objDoxen_SeaMarker, d.visible = true;);
