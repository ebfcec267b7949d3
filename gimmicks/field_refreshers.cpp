/*
 * Gives the Kid his air jump back by touch or by bullet, and launches him from booster blocks. The
 * touch refreshers share refresh_touch, which uses visibility as the ready flag and alarm 0 as the
 * way back. The shoot refreshers react to user event 0 and keep their state in the shown frame or
 * in `active`. Only the Kid's djump is refilled, never his numJumps.
 */
#include "gimmicks/field_refreshers.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
// One air jump back: all of it with the double jump, half a unit with three jumps.
void refresh_touch(Instance& self, double refreshTime) {
  // Hidden means used up, so an overlapping Kid gets nothing more until the alarm shows the object
  // again.
  if (!self.visible) return;
  with<objPlayer>([](objPlayer& p) {
    if (req(p.numJumps, 2)) {
      p.djump = 1;
    } else {
      // With any count other than 2, djump goes from 0 to 0.5, from 0.5 to 1, and stays at 1 if it
      // was full.
      p.djump += 0.5;
      if (p.djump > 1) p.djump = 1;
    }
  });
  self.visible = false;
  // A time of -1 leaves the alarm off, so the object stays hidden.
  self.alarm[0] = static_cast<int>(refreshTime);
}
}  // namespace

void objJumpRefresher::ev_create() { refreshTime = 100; }
void objJumpRefresher::ev_alarm(int n) {
  if (n == 0) visible = true;
}
// Follows gravity by mirroring the sprite when global.grav is -1.
void objJumpRefresher::ev_step() { image_yscale = global.grav; }
void objJumpRefresher::col_objPlayer(objPlayer&) { refresh_touch(*this, refreshTime); }

void objBlockRefresher::ev_create() { refreshTime = -1; }
void objBlockRefresher::ev_alarm(int n) {
  if (n == 0) visible = true;
}
void objBlockRefresher::col_objPlayer(objPlayer&) { refresh_touch(*this, refreshTime); }

void objShootRefresherR::ev_create() { image_speed = 0; }

void objShootRefresherR::ev_user(int n) {
  if (n != 0) return;
  // One use per visit: nothing sets the frame back.
  if (req(image_index, 0)) {
    image_index = 1;
    hazards::play(sndShootRefresher);
    with<objPlayer>([](objPlayer& p) { p.djump = 1; });
  }
}

void objToggleShootRefresherR::ev_create() {
  image_speed = 0;
  active = 1;
}

// ev_create always starts with active 1; this brings the frame into line if `active` was cleared
// before the room started.
void objToggleShootRefresherR::ev_room_start() {
  if (!truth(active)) image_index = 1;
}

void objToggleShootRefresherR::ev_user(int n) {
  // A hit on an inactive one is ignored, so the group can be toggled only through one that is
  // active.
  if (n != 0 || !truth(active)) return;
  // The loop turns active ones off and inactive ones on, so a hit on one of them readies its
  // counterparts.
  with<objToggleShootRefresherR>([](objToggleShootRefresherR& r) {
    if (truth(r.active)) {
      r.active = 0;
      r.image_index = 1;
    } else {
      r.active = 1;
      r.image_index = 0;
    }
  });
  hazards::play(sndShootRefresher);
  with<objPlayer>([](objPlayer& p) { p.djump = 1; });
}

void objBoosterBlock::ev_create() { image_speed = 0.4; }

void objBoosterBlock::ev_step() {
  // A booster given its own sprite keeps it.
  if (sprite_index == sprBoosterBlock && req(global.grav, -1)) sprite_index = sprBoosterBlockFlipped;
  if (sprite_index == sprBoosterBlockFlipped && req(global.grav, 1)) sprite_index = sprBoosterBlock;
}

// Replaces the vertical speed instead of adding to it, so a fast fall does not weaken the launch.
void objBoosterBlock::col_objPlayer(objPlayer& other) { other.vspeed = -other.jump; }

QLMR_REGISTER(objJumpRefresher, d.sprite = sprJumpRefresher; d.depth = 0;
              d.collide(&objJumpRefresher::col_objPlayer););
QLMR_REGISTER(objBlockRefresher, d.sprite = sprBlockRefresher; d.depth = 0;
              d.collide(&objBlockRefresher::col_objPlayer););
QLMR_REGISTER(objShootRefresher, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objShootRefresherR, d.sprite = sprShootRefresherR; d.depth = 0;);
QLMR_REGISTER(objShootRefresherL, d.sprite = sprShootRefresherL; d.depth = 0;);
QLMR_REGISTER(objToggleShootRefresherR, d.sprite = sprToggleShootRefresherR; d.depth = 0;);
QLMR_REGISTER(objToggleShootRefresherL, d.sprite = sprToggleShootRefresherL; d.depth = 0;);
QLMR_REGISTER(objBoosterBlock, d.sprite = sprBoosterBlock; d.depth = 0; d.collide(&objBoosterBlock::col_objPlayer););
