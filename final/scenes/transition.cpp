/*
 * Lays additive white over the GUI while t climbs to fade_dur, changes the room from alarm 0, then
 * counts t back down and destroys itself.
 */
#include "final/scenes/transition.h"

#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoFinalStageCutsceneTransition::ev_create() {
  // Only a default: a creator that wants another room overwrites it after creation.
  room_to = room;
  fade_dur = 30;
  stall_dur = 20;
  t = 0;
  alpha = 0;
  new_room = 0;
  audio_sound_gain(global.currentMusic, 0, 1000);
}

void objMirvoFinalStageCutsceneTransition::ev_step() {
  if (new_room > 0.5) {
    t -= 1;
    if (req(t, 0)) instance_destroy();
  } else {
    t += 1;
    // Armed once, at t = 29: the clamp then holds t at 30, and the next additions give 31, so the
    // test does not match again.
    if (req(t, fade_dur - 1)) alarm[0] = stall_dur;
  }
  t = clamp(t, 0, fade_dur);
  alpha = scrMirvoEaseInOutSine(t, 0, 1, fade_dur);
}

void objMirvoFinalStageCutsceneTransition::ev_alarm(int n) {
  if (n != 0) return;
  global.noRestart = 0;
  global.noPause = 0;
  global.autosave = 1;
  with<objPlayer>([](objPlayer& k) { engine::instance_destroy(&k); });
  room_goto(static_cast<int>(room_to));
  new_room = 1;
  audio_sound_gain(global.currentMusic, 1, 500);
}

void objMirvoFinalStageCutsceneTransition::ev_draw_gui() {
  draw_set_alpha(alpha);
  draw_set_blend_mode(bm_add);
  draw_set_colour(c_white);
  draw_rectangle(-1, -1, 800, 608, false);
  draw_set_alpha(1);
  draw_set_blend_mode(bm_normal);
}

QLMR_REGISTER(objMirvoFinalStageCutsceneTransition, d.sprite = -1; d.depth = -1000; d.persistent = true;);
