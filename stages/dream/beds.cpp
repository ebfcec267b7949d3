/*
 * Saves the game at beds and ends a room at a ringing clock. A bullet and the shoot button both
 * lead to a bed's user event 0, which checks the conditions, saves and locks the bed until its
 * alarm frees it. Touching the clock removes the Kid and fades the ringing, whose gain a separate
 * persistent instance otherwise sets from the Kid's distance.
 */
#include "stages/dream/beds.h"

#include <algorithm>
#include <cmath>

#include "assets/ids/dream.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/dream/scripts.h"
#include "stages/dream/transition.h"

using namespace engine;

// ---- beds ------------------------------------------------------------------------

void objFenkBed::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  if (global.difficulty > 1) instance_destroy();
}

void objFenkBed2::ev_create() {
  objFenkBed::ev_create();
  // Must follow the parent's create, which sets grav to 1.
  grav = -1;
}

void objFenkBed::ev_user(int n) {
  if (n != 0) return;
  if (std::trunc(canSave) <= 0 || !instance_exists<objPlayer>()) return;
  if (rne(global.grav, grav)) return;
  bool inNoSave = false;
  with<objPlayer>([&inNoSave](objPlayer& p) {
    if (place_meeting(p, p.x, p.y, objFenkNoSave::kIndex)) inNoSave = true;
  });
  if (inNoSave) return;
  objPlayer* kid = first<objPlayer>();
  // The edges count as inside. A Kid beyond them is refused only while edgeDeath is on.
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  if (!inside && std::trunc(global.edgeDeath) >= 1) return;
  canSave = 0;
  alarm[0] = 30;
  image_index = 1;
  // At 0.017 a frame lasts about 59 steps, longer than the 30-step lock, so a new save can restart
  // the lit picture before it goes out.
  image_speed = 0.017;
  scrSaveGame(true);
}

void objFenkBed::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objFenkBed::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objFenkBed::col_objBullet(objBullet&) { event_user(0); }

void objFenkBed::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

// ---- alarm clock ----------------------------------------------------------------------

void objFenkAlarmClock::ev_step() {
  image_angle = random_range(-15, 15);
  // Offset from the start position, not the last one, so the rattle never drifts.
  x = xstart + random_range(-1, 1);
  y = ystart + random_range(-1, 1);
}

void objFenkAlarmClock::col_objPlayer(objPlayer&) {
  with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  dream::startTransition()->length1 = 200;
  // With the Kid gone, objFenkAlarmSound stops setting its gain each step, so this 4000 ms fade
  // runs undisturbed.
  for (const AudioVoice& v : audio_voices())
    if (v.sound == sndFenkAlarmClock || v.sound == sndFenkLeavesLoop) audio_sound_gain(v.id, 0, 4000);
}

void objFenkAlarmSound::ev_create() {
  startRoom = room;
  sound = audio_play_sound(sndFenkAlarmClock, 0, true);
  audio_sound_gain(sound, 0, 0);
  volume = 0;
}

void objFenkAlarmSound::ev_end_step() {
  with<objPlayer>([this](objPlayer& p) {
    double d = std::min(1000000.0, distance_to_object(p, objFenkAlarmClock::kIndex));
    double v = std::clamp(fenkInverseLerp(128, 0, d), 0.0, 1.0);
    // Moves by at most 0.1 a step: silence to full takes ten steps.
    volume += std::clamp(v - volume, -0.1, 0.1);
    audio_sound_gain(sound, volume, 0);
  });
}

void objFenkAlarmSound::ev_room_start() {
  if (req(room, startRoom)) return;
  audio_stop_sound(sound);
  instance_destroy();
}

QLMR_REGISTER(objFenkBed, d.sprite = sprFenkBed; d.depth = 10; d.visible = true;
              d.collide(&objFenkBed::col_objBullet); d.collide(&objFenkBed::col_objPlayer););
QLMR_REGISTER(objFenkBed2, d.sprite = sprFenkBed; d.depth = 10; d.visible = true;);
QLMR_REGISTER(objFenkNoSave, d.sprite = sprKillerBlock; d.depth = 0; d.visible = false;);
QLMR_REGISTER(objFenkAlarmClock, d.sprite = sprFenkAlarmClock; d.depth = 0; d.visible = true;
              d.collide(&objFenkAlarmClock::col_objPlayer););
// Persistent, so it outlives the room change and can stop its own loop.
QLMR_REGISTER(objFenkAlarmSound, d.sprite = -1; d.depth = 0; d.visible = false; d.persistent = true;);
