/*
 * Runs two hazards that act differently while an objYoshiControl exists. The muncher polls for it
 * each step, with `sol` as a latch so that one block is made on mounting and removed on
 * dismounting; the saw asks only at contact.
 */
#include "gimmicks/hazard_muncher.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "player/player.h"

using namespace engine;

void objMuncher::ev_create() {
  image_speed = 0.06;
  sol = 0;
}

void objMuncher::ev_step() {
  bool riding = instance_exists<objYoshiControl>();
  if (req(sol, 0) && riding) {
    sol = 1;
    a = instance_create<objBlock>(x, y - 1)->id;
  }
  if (req(sol, 1) && !riding) {
    sol = 0;
    // Something else may have removed the block first, as green water does, so the stored id is
    // looked up again.
    if (Instance* b = find_instance(a)) b->instance_destroy();
  }
}

void objSaw::ev_create() { image_speed = 0.2; }

void objSaw::col_objPlayer(objPlayer& other) {
  if (other.y <= y - 2 && instance_exists<objYoshiControl>()) {
    hazards::play(sndYoshiJump);
    // Always up in the room, whatever the gravity.
    other.vspeed = scrButtonCheck(global.jumpButton) ? -15 : -5;
  } else {
    scrKillPlayer();
  }
}

QLMR_REGISTER(objMuncher, d.sprite = sprMuncher; d.depth = 0;);
QLMR_REGISTER(objSaw, d.sprite = sprSaw; d.depth = 0; d.collide(&objSaw::col_objPlayer););
