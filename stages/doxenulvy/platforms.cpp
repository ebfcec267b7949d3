/*
 * Moves the tower's platforms upward, refuses saves while global.dotkid is set, and fades
 * platforms in after a room change. A tower save or a trigger sets the platforms' upward speed,
 * and each platform stops itself at the top. The fade object is created in one room and does its
 * work in the next.
 */
#include "stages/doxenulvy/platforms.h"

#include "assets/ids/blocks.h"
#include "assets/ids/doxenulvy.h"
#include "frame/globals.h"
#include "player/objPlayer.h"

using namespace engine;

void doxen::startRise(double speed) {
  // y grows downward, so rising needs a negative speed.
  with<objDoxen_RisePlatform>([&](objDoxen_RisePlatform& p) { p.vspeed = -speed; });
}

void objDoxen_Save::ev_user(int n) {
  if (global.dotkid == 0) objSave::ev_user(n);
}

void objDoxen_TowerSave::ev_user(int n) {
  if (global.dotkid != 0) return;
  // Started even when the save itself is refused, so each shot keeps them rising.
  if (n == 0) doxen::startRise(2);
  objSave::ev_user(n);
}

void objDoxen_RisePlatform::ev_step() {
  objDoxen_Platform::ev_step();
  // Runs after the inherited step, so an overshoot is pulled back in the same step.
  if (y <= doxen::kRiseTop) {
    y = doxen::kRiseTop;
    vspeed = 0;
    yspeed = 0;
  }
}

void objDoxen_RisePlatform::ev_room_start() {
  objPlayer* k = first<objPlayer>();
  // A player starting above y 1000 would otherwise find the platforms far below.
  if (k && k->y < 1000) y = doxen::kRiseHalfway;
}

void objDoxen_PlatformTrigger::ev_create() { setSpeed = 2; }

void objDoxen_PlatformTrigger::col_objPlayer(objPlayer&) {
  doxen::startRise(setSpeed);
  instance_destroy();
}

void objDoxen_PlatformFadeEvent::ev_create() { init = 0; }

void objDoxen_PlatformFadeEvent::ev_room_start() {
  with<objPlatform>([](objPlatform& p) { p.image_alpha = 0; });
  init = 1;
  alarm[0] = 50;
}

void objDoxen_PlatformFadeEvent::ev_step() {
  // Leaves the platforms alone in the room where this object was created.
  if (init == 0) return;
  // The alarm runs from 50 to 0, so at 25 the alpha is 0.5.
  double a = 1 - alarm[0] / 50.0;
  with<objPlatform>([&](objPlatform& p) { p.image_alpha = a; });
}

void objDoxen_PlatformFadeEvent::ev_alarm(int n) {
  if (n == 0) instance_destroy();
}

void objDoxen_PlatformFadeEvent::ev_room_end() {
  // init is still 0 when the creating room ends, which lets the object survive into the next one.
  if (init != 0) instance_destroy();
}

QLMR_REGISTER(objDoxen_Save, d.sprite = sprDoxen_Save;);
QLMR_REGISTER(objDoxen_TowerSave, d.sprite = sprDoxen_Save;);
QLMR_REGISTER(objDoxen_Platform, d.sprite = sprDoxen_Platform; d.depth = 1;);
QLMR_REGISTER(objDoxen_RisePlatform, d.sprite = sprDoxen_Platform; d.depth = 1;);
QLMR_REGISTER(objDoxen_SidewaysPlatform, d.sprite = sprDoxen_SidewaysPlatform; d.depth = 302;);
QLMR_REGISTER(objDoxen_PlatformTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objDoxen_PlatformTrigger::col_objPlayer););
QLMR_REGISTER(objDoxen_PlatformFadeEvent, d.persistent = true;);
