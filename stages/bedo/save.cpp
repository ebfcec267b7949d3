/*
 * A save point and a jump refresher, each of which is spent on use and made ready again by alarm
 * 0. Bullet hits and shoot presses on the save point both end in event_user(0), so one set of
 * checks guards either way of saving. The refresher uses its visible flag as its ready state.
 */
#include "stages/bedo/save.h"

#include <cmath>

#include "assets/ids/bedo.h"
#include "frame/globals.h"
#include "frame/scripts.h"

using namespace engine;

void objBedozSaveHB::ev_create() {
  image_speed = 0;
  canSave = 1;
  grav = 1;
  if (global.difficulty > 1) instance_destroy();
}

void objBedozSaveHB::ev_alarm(int n) {
  if (n == 0) canSave = 1;
}

void objBedozSaveHB::ev_user(int n) {
  if (n != 0) return;
  objPlayer* kid = first<objPlayer>();
  if (std::trunc(canSave) <= 0 || !kid) return;
  if (!req(global.grav, grav)) return;
  const bool inside = kid->x >= 0 && kid->x <= room_width && kid->y >= 0 && kid->y <= room_height;
  // Positions on the room's border count as inside; beyond it, saving is still allowed while
  // edgeDeath is below 1.
  if (!inside && std::trunc(global.edgeDeath) >= 1) return;
  canSave = 0;
  alarm[0] = 30;
  // The lit frame lasts until the animation ends, independently of the alarm that re-arms canSave.
  image_index = 1;
  image_speed = 0.017;
  scrSaveGame(true);
  audio_play_sound(Alive, 0, false);
}

void objBedozSaveHB::ev_animation_end() {
  image_index = 0;
  image_speed = 0;
}

void objBedozSaveHB::col_objBullet(objBullet&) { event_user(0); }

void objBedozSaveHB::col_objPlayer(objPlayer&) {
  if (scrButtonCheckPressed(global.shootButton)) event_user(0);
}

void objBedozJumpRef::ev_create() { refreshTime = 100; }

void objBedozJumpRef::ev_alarm(int n) {
  if (n == 0) visible = true;
}

void objBedozJumpRef::ev_step() { image_yscale = global.grav; }

void objBedozJumpRef::col_objPlayer(objPlayer&) {
  if (!visible) return;
  with<objPlayer>([](objPlayer& p) {
    if (req(p.numJumps, 2)) {
      p.djump = 1;
    } else {
      // Adds half a jump, capped at one: 0 becomes 0.5, and 0.5 becomes 1.
      p.djump += 0.5;
      if (p.djump > 1) p.djump = 1;
    }
  });
  visible = false;
  alarm[0] = static_cast<int>(refreshTime);
}

QLMR_REGISTER(objBedozSaveHB, d.sprite = sprBedoSave; d.depth = 1; d.collide(&objBedozSaveHB::col_objBullet);
              d.collide(&objBedozSaveHB::col_objPlayer););
QLMR_REGISTER(objBedozJumpRef, d.sprite = sprBedoRefresher; d.depth = -2; d.collide(&objBedozJumpRef::col_objPlayer););
