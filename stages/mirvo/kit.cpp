/*
 * Moves actors and solids in whole pixels and settles what happens when they meet. An actor's step
 * moves it along x, then y, then adds gravity; the two movers jump straight to a free target and
 * otherwise walk there pixel by pixel. A solid moves itself first, then pushes or carries an actor
 * through those same movers, so a pushed actor still stops at other solids.
 */
#include "stages/mirvo/kit.h"

#include "assets/ids/blocks.h"
#include "assets/ids/mirvo.h"
#include "hub/cosmetics/star_camera.h"

using namespace engine;

namespace {
// An unchecked cast: whatever reaches the movers must be an objMirvoActor.
objMirvoActor& actor(Instance& self) { return static_cast<objMirvoActor&>(self); }

// What a stopped move does, by the whole part of the action.
void stopped(objMirvoActor& a, double action, bool horizontal) {
  // 2 removes the actor, 3 bounces it, 4 halts both axes, and the rest, including the usual 1,
  // halts the blocked axis. A fraction is dropped, so 2.5 acts as 2.
  switch (static_cast<int>(std::floor(action))) {
    case 2: a.instance_destroy(); break;
    case 3: (horizontal ? a.hspd : a.vspd) *= -1; break;
    case 4: a.hspd = a.vspd = 0; break;
    default: (horizontal ? a.hspd : a.vspd) = 0; break;
  }
}
}  // namespace

void scrMirvoActorMoveX(Instance& self, double amount, double action, bool check) {
  objMirvoActor& a = actor(self);
  a.xRemainder += amount;
  // At 1.5 a step the first move is 2 and leaves -0.5; the next sum is 1.0, which moves 1 and
  // leaves 0.
  double move = std::floor(a.xRemainder + 0.5);
  // Platforms let an actor through sideways.
  if (!check || !place_meeting(a, a.x + move, a.y, objMirvoBlock::kIndex) ||
      place_meeting(a, a.x + move, a.y, objMirvoPlatform::kIndex)) {
    a.xRemainder -= move;
    a.x += move;
    return;
  }
  if (move == 0) return;
  // The whole move is taken off before walking, so pixels lost against a wall are not retried
  // later.
  a.xRemainder -= move;
  double s = sign(move);
  while (move != 0) {
    if (place_meeting(a, a.x + s, a.y, objMirvoBlock::kIndex)) {
      stopped(a, action, true);
      return;
    }
    a.x += s;
    move -= s;
  }
}

void scrMirvoActorMoveY(Instance& self, double amount, double action, bool check) {
  objMirvoActor& a = actor(self);
  a.yRemainder += amount;
  double move = std::floor(a.yRemainder + 0.5);
  if (!check || !place_meeting(a, a.x, a.y + move, objMirvoBlock::kIndex)) {
    a.yRemainder -= move;
    a.y += move;
    return;
  }
  if (move == 0) return;
  a.yRemainder -= move;
  double s = sign(move);
  while (move != 0) {
    // Falling onto a platform from at or above its top lands on it.
    bool landed = false;
    if (s > 0)
      for (Instance* p : instance_place_list(a, a.x, a.y + s, objMirvoPlatform::kIndex))
        if (a.y <= p->y) landed = true;
    if (landed || place_meeting(a, a.x, a.y + s, objMirvoBlock::kIndex)) {
      stopped(a, action, false);
      return;
    }
    a.y += s;
    move -= s;
  }
}

void scrMirvoMoveSolid(objMirvoBlock& self, double dx, double dy) {
  self.xRemainder += dx;
  self.yRemainder += dy;
  // The rounded move is kept in fields, and the fraction waits for a later step.
  self.moveX = engine::round(self.xRemainder);
  self.moveY = engine::round(self.yRemainder);
  if (self.moveX != 0 || self.moveY != 0) {
    if (self.moveX != 0) {
      self.xRemainder -= self.moveX;
      self.x += self.moveX;
      if (Instance* a = instance_place(self, self.x, self.y, objMirvoActor::kIndex)) {
        // Pushes just clear of the overlap: a right edge at 40 against an actor's left edge at 38
        // gives 3, which puts the actor at 41.
        double push = self.moveX > 0 ? self.bbox_right() + 1 - a->bbox_left() : self.bbox_left() - a->bbox_right() - 1;
        scrMirvoActorMoveX(*a, push, 1, true);
      } else if (Instance* rider = instance_place(self, self.x, self.y - 1, objMirvoActor::kIndex)) {
        scrMirvoActorMoveX(*rider, self.moveX, 1, true);
      }
    }
    if (self.moveY != 0) {
      self.yRemainder -= self.moveY;
      self.y += self.moveY;
      if (Instance* a = instance_place(self, self.x, self.y, objMirvoActor::kIndex)) {
        double push = self.moveY > 0 ? self.bbox_bottom() - a->bbox_top() + 1 : self.bbox_top() - 1 - a->bbox_bottom();
        scrMirvoActorMoveY(*a, push, 1, true);
      } else if (self.moveY > 0) {
        // The solid has already moved down, so the probe goes back by moveY and one more pixel to
        // find whoever stood on its old top. Moving up needs no such case, as a rider then
        // overlaps and is pushed.
        if (Instance* rider = instance_place(self, self.x, self.y - 1 - self.moveY, objMirvoActor::kIndex))
          scrMirvoActorMoveY(*rider, self.moveY, 1, true);
      }
    }
  }
  // Crushing: only an actor that passes through solids is removed.
  if (Instance* a = instance_place(self, self.x, self.y, objMirvoActor::kIndex))
    if (place_meeting(*a, a->x, a->y, objMirvoBlock::kIndex) && !truth(actor(*a).colCheck)) a->instance_destroy();
}

void objMirvoActor::ev_create() {
  hspd = vspd = grav = 0;
  xRemainder = yRemainder = 0;
  colCheck = 1;
  actionId = 1;
}

void objMirvoActor::ev_step() {
  scrMirvoActorMoveX(*this, hspd, actionId, truth(colCheck));
  scrMirvoActorMoveY(*this, vspd, actionId, truth(colCheck));
  // Added after the move, so gravity shows from the next step on.
  vspd += grav;
}

void objMirvoBlock::ev_create() { xRemainder = yRemainder = moveX = moveY = hspd = vspd = 0; }

void objMirvoBlock::ev_step() {
  // Resting walls and towers skip the collision queries altogether.
  if (hspd == 0 && vspd == 0) return;
  scrMirvoMoveSolid(*this, hspd, vspd);
}

QLMR_REGISTER(objMirvoActor, d.depth = 0; d.visible = false;);
QLMR_REGISTER(objMirvoBlock, d.sprite = sprBlockMask; d.depth = -21; d.visible = false;);
QLMR_REGISTER(objMirvoTowerBlocker, d.sprite = sprMirvoTowerBlocker; d.depth = 0; d.visible = false;);
