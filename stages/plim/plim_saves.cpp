/*
 * Lets the player save by shooting the object or by pressing shoot while touching it. Both routes
 * raise user event 0, which holds the conditions and does the saving. The step event removes the
 * object once its switch is set.
 */
#include "stages/plim/plim_saves.h"

#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

void objPlim_TriggerSave::ev_create() {
  trg = 0;
  triggered = 0;
  image_speed = 0;
  canSave = 1;
  grav = 1;
  // Exists only at difficulty 1 or lower.
  if (global.difficulty > 1) instance_destroy();
}

void objPlim_TriggerSave::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objPlim_TriggerSave::ev_step() {
  if (truth(triggered)) return;
  int i = static_cast<int>(trg);
  // The range check comes first, so a trg outside the board is never looked up and the save stays.
  if (i >= 0 && i < static_cast<int>(global.trigger.size()) && truth(global.trigger[static_cast<size_t>(i)])) {
    triggered = 1;
    instance_destroy();
  }
}

void objPlim_TriggerSave::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  if (!truth(canSave) || !kid) return;
  // Works only while the player's gravity matches the save's own grav.
  if (rne(global.grav, grav)) return;
  bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  // Beyond the room's edges saving is refused only when edgeDeath is on.
  if (!inside && truth(global.edgeDeath)) return;
  // Blocks further saves for 30 steps, so several bullets in a row save once.
  canSave = 0;
  alarm[0] = 30;
  image_index = 1;
  // Frame 1 stays 59 steps at this speed.
  image_speed = 0.017;
  scrSaveGame(true);
}

void objPlim_TriggerSave::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objPlim_TriggerSave::col_objBullet(objBullet&) { event_user(0); }

void objPlim_TriggerSave::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

QLMR_REGISTER(objPlim_TriggerSave, d.sprite = sprSave; d.mask = sprSaveMask; d.depth = 1;
              d.collide(&objPlim_TriggerSave::col_objBullet); d.collide(&objPlim_TriggerSave::col_objPlayer););
