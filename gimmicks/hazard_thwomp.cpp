/*
 * Runs the thwomp as a cycle of waiting, falling, resting and rising, held in `idle`, the sign of
 * `vspeed` and alarm 0. The step starts the fall and ends both movements, while the alarm starts
 * the rise.
 */
#include "gimmicks/hazard_thwomp.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "player/player.h"

using namespace engine;

void objThwomp::ev_create() {
  image_speed = 0;
  image_index = 0;
  idle = 1;
}

void objThwomp::ev_alarm(int n) {
  if (n != 0) return;
  // Watching again from the start of the rise, so it can drop anew before it is back at `ystart`.
  idle = 1;
  vspeed = -3;
  image_index = 0;
}

void objThwomp::ev_step() {
  objPlayer* kid = first<objPlayer>();
  if (req(idle, 1) && kid) {
    double kx = kid->x, ky = kid->y;
    image_index = (kx > x - 48 && kx < x + 96) ? 1 : 0;
    // Straight below, on the same 608-pixel screen row, with room to fall.
    if (kx >= x && kx <= x + 48 && ky > y + 64 && req(engine::div(ky, 608), engine::div(y, 608)) &&
        !place_meeting(*this, x, y + 32, objBlock::kIndex)) {
      idle = 0;
      image_index = 2;
      vspeed = 0;
      gravity = 0.4;
    }
  }
  if (vspeed > 0 && place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
    move_contact_solid(*this, 270, vspeed);
    // Both `vspeed` and `gravity` must go, or the fall would resume and keep setting the alarm
    // back.
    vspeed = 0;
    gravity = 0;
    hazards::play(sndThwomp);
    alarm[0] = 50;
  }
  if (vspeed < 0 && y < ystart) {
    vspeed = 0;
    y = ystart;
  }
}

void objThwomp::col_objPlayer(objPlayer& other) {
  if (other.y <= y + 32 && instance_exists<objYoshiControl>()) {
    hazards::play(sndYoshiJump);
    other.vspeed = scrButtonCheck(global.jumpButton) ? -15 : -5;
  } else {
    scrKillPlayer();
  }
}

QLMR_REGISTER(objThwomp, d.sprite = sprThwomp; d.depth = 0; d.collide(&objThwomp::col_objPlayer););
