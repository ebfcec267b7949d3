/*
 * Saves the game when shoot is pressed at a save point, or on contact with an autosaver. A save
 * point's collision only listens for the button and hands over to user event 0, which makes the
 * checks, writes the save and locks the point. Two separate timers then run: alarm 0 unlocks it
 * and the end of the animation restores frame 0.
 */
#include "stages/elbrom/saves.h"

#include "assets/ids/blocks.h"
#include "assets/ids/elbrom.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
constexpr double kSaveRest = 30;  // steps before a save point takes another save
}

void PasteloftSavePoint::saveCreate() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  if (global.difficulty > 1) instance_destroy();
}

void PasteloftSavePoint::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) ev_user(0);
}

void PasteloftSavePoint::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  if (!truth(canSave) || !kid) return;
  // A point whose grav is 1 ignores a press while global.grav is -1.
  if (!req(global.grav, grav)) return;
  // The room's borders count as inside; beyond them saving is refused only when edgeDeath is 1 or
  // more.
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  if (!inside && global.edgeDeath >= 1) return;
  canSave = 0;
  alarm[0] = kSaveRest;
  image_index = 1;
  // At 0.017 frames a step one frame lasts about 59 steps, so the 30-step lock ends while frame 1
  // still shows.
  image_speed = 0.017;
  scrSaveGame(true);
  audio_play_sound(sndPasteloftSave, 1, false);
}

void PasteloftSavePoint::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void PasteloftSavePoint::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objPasteloftSave::ev_create() {
  destroyOnDotkidTrigger = 0;
  starStage6Destroy = 0;
  saveCreate();
}

// An autosaver that the Kid does not touch removes itself after two steps.
void objPasteloftAutosaver::ev_create() { alarm[0] = 2; }

void objPasteloftAutosaver::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objPasteloftAutosaver::col_objPlayer(objPlayer&) {
  // When the save already names this room, its record is left as it is.
  if (global.saveRoom != room_get_name(room)) scrSaveGame(true);
  instance_destroy();
}

#define QLMR_SAVE_REG(Cls) \
  QLMR_REGISTER(Cls, d.sprite = sprPasteloftSave; d.mask = sprSaveMask; d.depth = 1; d.collide(&Cls::col_objPlayer););
QLMR_SAVE_REG(objPasteloftSave)
QLMR_SAVE_REG(objPasteloftSaveSpecial)
QLMR_SAVE_REG(objPasteloftSaveSpecial2)
QLMR_SAVE_REG(objPasteloftSaveSpecial3)
#undef QLMR_SAVE_REG
QLMR_REGISTER(objPasteloftAutosaver, d.sprite = sprSlipBlockMask; d.visible = false; d.depth = 0;
              d.collide(&objPasteloftAutosaver::col_objPlayer););
QLMR_REGISTER(objElbromSaveSpecial, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objElbromSaveSpecial2, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objElbromSaveSpecial3, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
