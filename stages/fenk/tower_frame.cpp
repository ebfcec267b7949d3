/*
 * Holds the tower's camera, save point, music strip and zoom-out goal. The camera snaps the view
 * to the screen the Kid is on and puts most instances outside it to sleep whenever the view
 * changes. The goal ends that arrangement: it removes the camera, wakes the whole room and drives
 * the view itself through a zoom, a hold and a fade to the clear screen.
 */
#include "stages/fenk/tower_frame.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/fenk.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/shared.h"
#include "stageflow/stage.h"

using namespace engine;

double fenkSmoothstep(double x) {
  double t = clamp(x, 0, 1);
  return t * t * (3 - 2 * t);
}

// ---- Camera ------------------------------------------------------------------------

void objFenkCamera::ev_create() { event_user(0); }

void objFenkCamera::ev_room_start() { event_user(1); }

// User event 0 picks the view and user event 1 sets who is awake. The second runs only when the
// view has moved, so the sweep over the room is not repeated every step.
void objFenkCamera::ev_end_step() {
  double vx = view_xview[0], vy = view_yview[0];
  event_user(0);
  if (rne(vx, view_xview[0]) || rne(vy, view_yview[0])) event_user(1);
}

void objFenkCamera::ev_user(int n) {
  if (n == 0) {
    objPlayer* kid = first<objPlayer>();
    if (!kid) return;
    // The clamp keeps a Kid beyond the edge on a real screen. In a room 7296 high, y 7296 becomes
    // 7295, and floor(7295 / 608) = 11 gives a view y of 6688 instead of a twelfth step down.
    double px = clamp(kid->x, 0, room_width - 1), py = clamp(kid->y, 0, room_height - 1);
    view_xview[0] = std::floor(px / view_wview[0]) * view_wview[0];
    view_yview[0] = std::floor(py / view_hview[0]) * view_hview[0];
  } else if (n == 1) {
    // Everything wakes first, or the new screen's sleeping instances would stay asleep. The region
    // reaches 32 pixels above and below the view, and the kinds in the list are woken again after
    // the sweep.
    instance_activate_all();
    instance_deactivate_region(view_xview[0], view_yview[0] - 32, view_wview[0], view_hview[0] + 64, false, true);
    // What stays awake wherever it is: the whole-game objects, the Kid and his
    // shots, the stage entry's card and fade, every yellow spike (their re-arm
    // alarms run on) and every refresher (it drifts on to other screens).
    static const char* const kAwake[] = {
        "objFenkJR",     "objWorld",       "objPlayMusic",       "objImprovedSmoothingMode", "objPlayer",
        "objBullet",     "objFenkCamera",  "objFenkOutside",     "objFenkYellowSpike",       "objFenkShadow",
        "objFenkClouds", "objBetterBlockCtrl", "objMirvoStageIntro", "objMirvoMusicFadeTransition", "objGameOver"};
    for (const char* name : kAwake) {
      int kind = sf::objectIndex(name);
      if (kind >= 0) instance_activate_object(kind);
    }
  }
}

// ---- Save point ---------------------------------------------------------------------

void objFenkSave::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  if (global.difficulty > 1) instance_destroy();
}

void objFenkSave::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objFenkSave::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

// Saves only when the lock is open, a Kid exists and gravity matches this point's own. A Kid
// outside the room is refused only while edgeDeath is on. The lock closes before saving and the
// alarm opens it 30 steps later.
void objFenkSave::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  if (static_cast<int>(canSave) <= 0 || !kid) return;
  if (rne(global.grav, grav)) return;
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  if (!inside && truth(global.edgeDeath)) return;
  canSave = 0;
  alarm[0] = 30;
  image_index = 1;
  image_speed = 0.017;
  scrSaveGame(true);
  audio_play_sound(sndFenkSave, 0, false);
}

void objFenkSave::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

// ---- Music fade strip ----------------------------------------------------------------

void objFenkStopMusic::col_objPlayer(objPlayer&) {
  if (req(global.currentMusic, -1)) return;
  audio_sound_gain(global.currentMusic, 0, 5000);
}

// A restart rebuilds the room without restarting the song, so it must come
// back at full volume; the clear screen is the one exit that stops it.
void objFenkStopMusic::ev_room_end() {
  // A currentMusic of -1 means there is no song to adjust.
  if (req(global.currentMusic, -1)) return;
  audio_sound_gain(global.currentMusic, 1, 0);
  if (instance_exists<objStageClearUI>()) scrStopMusic();
}

// ---- Zoom-out goal --------------------------------------------------------------------

void objFenkZoomOut::ev_create() {
  state = 0;
  t = 0;
}

void objFenkZoomOut::col_objPlayer(objPlayer& kid) {
  if (rne(state, 0)) return;
  state = 1;
  kid.frozen = 1;
  // A camera left alive would snap the view back to the Kid's screen at the end of each step.
  with<objFenkCamera>([](objFenkCamera& c) { c.instance_destroy(); });
  instance_activate_all();
  audio_play_sound(sndFenkMagic, 0, false);
}

void objFenkZoomOut::ev_step() {
  if (req(state, 1)) {
    // The zoom takes 500 steps, and min lands t on exactly 1 for the test below. Smoothing twice
    // softens both ends: t 0.25 gives 0.156, then about 0.066.
    t = min(t + 0.002, 1);
    double s = fenkSmoothstep(fenkSmoothstep(t));
    // Top and height change together so the bottom edge stays at room_height: 6688 + 608 and -64 +
    // 7360 both make 7296. The negative xview keeps the 800-wide room centred as the view widens.
    view_yview[0] = lerp(room_height - 608, -64, s);
    view_hview[0] = lerp(608, room_height + 64, s);
    view_wview[0] = view_hview[0] * 800 / 608;
    view_xview[0] = (view_wview[0] - 800) * -0.5;
    if (req(t, 1)) {
      state = 2;
      t = 0;
    }
  } else if (req(state, 2)) {
    t += 1;
    if (rge(t, 75)) {
      state = 3;
      t = 0;
    }
  } else if (req(state, 3)) {
    t += 0.008;
    // The black is full at t 1, after 125 steps; running on to 1.2 holds it for about 25 more
    // before the clear screen.
    if (rge(t, 1.2)) createStageEndScreen();
  }
}

void objFenkZoomOut::ev_draw_gui() {
  if (rne(state, 3)) return;
  draw_set_colour(c_black);
  draw_set_alpha(t);
  draw_rectangle(0, 0, view_wport[0], view_hport[0], false);
  // Alpha is shared drawing state, so it is put back for whatever draws next.
  draw_set_alpha(1);
}

QLMR_REGISTER(objFenkCamera, d.sprite = -1; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objFenkSave, d.sprite = sprSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objFenkSave::col_objPlayer););
QLMR_REGISTER(objFenkStopMusic, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objFenkStopMusic::col_objPlayer););
QLMR_REGISTER(objFenkZoomOut, d.sprite = sprWarp; d.depth = 0; d.collide(&objFenkZoomOut::col_objPlayer););
