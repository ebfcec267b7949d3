/*
 * A waiting Yoshi hops on the spot until a falling player touches him, then puts a controller in
 * his place. The controller rewrites the player's movement values at each begin step and his mask
 * at each end step, and its destroy event gives the normal mask back. The remaining two types are
 * discarded bodies that fall by their own gravity and go once they are below the room.
 */
#include "gimmicks/field_yoshi.h"

#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"

using namespace engine;

namespace {
// The grapple stage's hook, known here only by name.
int hook_index() { return object_get_index("objGrappleHook"); }
}  // namespace

void objYoshi::ev_create() {
  vspeed = -1.5;
  gravity = 0.3;
  image_speed = 0.04;
  grappled = 0;
}

void objYoshi::ev_step() {
  // The wait hop: back up at 1.5 whenever the next move would meet a block.
  if (place_meeting(*this, x, y + vspeed, objBlock::kIndex)) {
    // Direction 270 is straight down. Closing the gap to the floor first makes the next hop start
    // from the ground and not from a few pixels above it.
    move_contact_solid(*this, 270, std::fabs(vspeed));
    vspeed = -1.5;
  }
  objPlayer* kid = first<objPlayer>();
  // With no player, or one at exactly the same x, Yoshi keeps the way he faces.
  if (kid) {
    if (kid->x > x)
      image_xscale = 1;
    else if (kid->x < x)
      image_xscale = -1;
  }
  if (truth(grappled)) {
    // Gravity still adds 0.3 each step, so the speed has to be cleared on every step he is held.
    // He follows the hook while it exists and the player after that.
    vspeed = 0;
    int h = hook_index();
    Instance* hook = h >= 0 ? instance_find(h, 0) : nullptr;
    if (hook) {
      x = hook->x;
      y = hook->y;
    } else if (kid) {
      x = kid->x;
      y = kid->y;
    }
  }
}

void objYoshi::col_hook(Instance&) {
  // The hook turns back in its own collision with the Yoshi.
  grappled = 1;
}

void objYoshi::col_objPlayer(objPlayer& other) {
  // One controller at a time: a second Yoshi cannot be mounted during a ride, nor can any while
  // either of these modes is on.
  if (instance_exists<objYoshiControl>() || truth(global.dotkid) || truth(global.playerV)) return;
  if (other.vspeed > 0) {
    instance_create<objYoshiControl>(0, 0);
    hazards::play(sndYoshi);
    instance_destroy();
  }
}

void objYoshiControl::ev_begin_step() {
  objPlayer* kid = first<objPlayer>();
  if (kid) {
    // Written again each step, so values set elsewhere do not last through the ride. With `djump`
    // at 0 there is no air jump, and `jump` carries the sign of gravity: 11 or -11.
    kid->maxSpeed = 4;
    kid->jump = 11 * global.grav;
    kid->djump = 0;
    kid->maxVspeed = 11;
  }
  if (req(global.dotkid, 1) || req(global.playerV, 1)) {
    // This event carries on after the destroy call, so the values below still replace the riding
    // values written a few lines up.
    instance_destroy();
    // The air jump stays spent until he lands.
    with<objPlayer>([](objPlayer& p) {
      p.maxSpeed = 3;
      p.jump = 8.5 * global.grav;
      p.maxVspeed = 9;
    });
  }
}

void objYoshiControl::ev_end_step() {
  // The controller must not outlive the player, since its existence alone blocks mounting.
  objPlayer* kid = first<objPlayer>();
  if (kid)
    kid->mask_index = sprYoshiMask;
  else
    instance_destroy();
}

void objYoshiControl::ev_destroy() {
  // Done here so that the mask returns whichever way the controller is destroyed.
  with<objPlayer>([](objPlayer& p) { p.mask_index = sprPlayerMask; });
}

void objYoshiDead::ev_create() {
  gravity = 0.4;
  Instance* e = instance_create<objBloodEmitter>(x + 8, y - 32);
  e->alarm[0] = 10;
  // Blood lasts through two more abandoned Yoshis and goes with the third.
  with<objBlood>([](objBlood& b) {
    b.gribSpawnNum += 1;
    if (b.gribSpawnNum >= 3) b.instance_destroy();
  });
  angle = 0;
}

void objYoshiDead::ev_step() {
  if (place_free(*this, x, y + vspeed)) {
    // Switched on again whenever the way is free, so a body at rest falls on if its floor
    // disappears.
    gravity = 0.4;
  } else {
    move_contact_solid(*this, 270, std::fabs(vspeed));
    gravity = 0;
    vspeed = 0;
  }
  // Tips half a degree a step, reaching -20 after 40 steps and staying there.
  if (angle > -20) angle -= 0.5;
}

void objYoshiDead::ev_draw() {
  // Tipped by `angle`, so the mask stays upright.
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, angle, image_blend, image_alpha);
}

void objYoshiDead::ev_outside_room() {
  if (y > 608) instance_destroy();
}

void objYoshiLost::ev_create() {
  // Thrown upwards, he slows by 0.2 a step and turns after about 40 steps. He may leave by the top
  // on the way, which is why only a position below 608 destroys him.
  vspeed = -8;
  gravity = 0.2;
}

void objYoshiLost::ev_outside_room() {
  if (y > 608) instance_destroy();
}

// The hook's collision is added only if its name resolves to an object; otherwise Yoshi is
// registered without it.
QLMR_REGISTER(objYoshi, d.sprite = sprYoshiWait; d.mask = sprYoshiMask; d.depth = 0;
              d.collide(&objYoshi::col_objPlayer);
              if (int h = object_get_index("objGrappleHook"); h >= 0) d.collide_index(h, &objYoshi::col_hook););
QLMR_REGISTER(objYoshiControl, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objYoshiDead, d.sprite = sprYoshiDead; d.mask = sprYoshiDeadMask; d.depth = 0;);
QLMR_REGISTER(objYoshiLost, d.sprite = sprYoshiLost; d.depth = -10;);
