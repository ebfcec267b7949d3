/*
 * Turns a hook touching a saw blade into a swing, moves and spins the fireballs, and holds a
 * horizontal speed on the player after a spin. A blade makes the lock, pulls the hook onto it and
 * hands its own speed to the player as angular velocity. The carried speed lasts until a new lock
 * or swing begins, or the opposite direction is held.
 */
#include "stages/guk/killers.h"

#include "assets/ids/guk.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stages/guk/hook.h"

using namespace engine;

void objGUKSawBlade::ev_create() {
  spd = 3;
  // From the default speed, so every blade turns alike whatever the room sets.
  image_speed = spd / 4;
  image_xscale = sign(spd);
}

Instance* objGUKSawBlade::makeLock() {
  objGUKLock* l = instance_create<objGUKLock>(x + sprite_width() / 2, y + sprite_height() / 2);
  l->attached = id;
  l->xoffset = l->yoffset = 0;
  l->offsetsSet = 1;
  return l;
}

void objGUKSawBlade::col_hook(objGrappleHook&) {
  // The hook still overlaps the blade after the catch, so without this test further contacts would
  // stack up more locks.
  if (instance_exists<objGUKLock>()) return;
  auto* l = static_cast<objGUKLock*>(makeLock());
  inst = l->id;
  with<objGrappleHook>([l](objGrappleHook& h) {
    h.x = l->x;
    h.y = l->y;
    h.found = 1;
    h.ext = 1;
  });
  if (objPlayer* k = first<objPlayer>()) {
    k->isswing = 1;
    k->grplAngVel = spd;
  }
}

QLMR_REGISTER(objGUKSawBlade, d.sprite = sprGUKSawBlade; d.depth = 0; d.collide(&objGUKSawBlade::col_hook););

void objGUKFireball::ev_outside_room() {
  if (room == rGUKRoomChase) instance_destroy();
}

QLMR_REGISTER(objGUKFireball, d.sprite = sprGUKFireball; d.depth = 100000001;);

namespace {
// The offset from the placed position; a swing needs a period.
double swing(double magn, double period, double offset) {
  return period > 0 ? scrOscillate(magn, period, offset) : 0;
}
}  // namespace

void objGUKFireballOscillateX::ev_create() {
  image_speed = 0.5;
  // With a zero period swing() returns 0, so a fireball nobody configures just spins where it was
  // placed.
  magn = period = offset = 0;
}
void objGUKFireballOscillateX::ev_step() {
  x = xstart + swing(magn, period, offset);
  image_angle += 4;
}
void objGUKFireballOscillateY::ev_create() {
  image_speed = 0.5;
  magn = period = offset = 0;
}
void objGUKFireballOscillateY::ev_step() {
  y = ystart + swing(magn, period, offset);
  image_angle += 4;
}

QLMR_REGISTER(objGUKFireballOscillateX, d.sprite = sprGUKFireball; d.depth = 0;);
QLMR_REGISTER(objGUKFireballOscillateY, d.sprite = sprGUKFireball; d.depth = 0;);

void objGUKNuclearOption::ev_step() {
  objPlayer* k = first<objPlayer>();
  // The missing player is tested first because k is read in the last condition; the return matters
  // because instance_destroy does not leave this function.
  if (!k || instance_exists<objGUKLock>() || req(k->isswing, 1)) {
    instance_destroy();
    return;
  }
  // Nothing to carry: a zero speed would pin him in place until he swings again.
  if (req(spd, 0)) {
    instance_destroy();
    return;
  }
  // Written anew each step, so it overrides other changes to hspeed. The opposite key ends the
  // carry after this write, so that step still moves at spd.
  k->hspeed = spd;
  if (scrButtonCheck(global.leftButton) && req(sign(spd), 1)) event_user(0);
  if (scrButtonCheck(global.rightButton) && req(sign(spd), -1)) event_user(0);
}

void objGUKNuclearOption::ev_user(int n) {
  if (n == 0) instance_destroy();
}

QLMR_REGISTER(objGUKNuclearOption, d.depth = 0;);
