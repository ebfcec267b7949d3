/*
 * Turns a bullet hit into a sideways slide and brings the spike to rest at a block. The shared
 * bullet handler decides whether a slide may begin and hands start() the sign of the bullet's
 * speed; each kind then runs its own motion in its step. Both kinds call stopAtBlock() before
 * touching hspeed, because the test looks ahead by the speed already in force.
 */
#include "stages/elbrom/black.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "gimmicks/hazard_pastel.h"
#include "gimmicks/objBlock.h"

using namespace engine;

namespace {
bool inGreenWater(const Instance& s) { return place_meeting(s, s.x, s.y, objPastelGreenWater::kIndex); }
}  // namespace

void PastelSlidingSpike::col_objBullet(objBullet& other) {
  double s = sign(other.hspeed);
  // The bullet goes first, so one that hits a spike already sliding is used up too, without
  // turning or restarting it.
  other.instance_destroy();
  if (sliding()) return;
  // Resting against a block (or a pixel from it) it cannot start, except in green water.
  if (place_meeting(*this, x + 2 * s, y, objBlock::kIndex) && !inGreenWater(*this)) return;
  start(s);
}

bool PastelSlidingSpike::stopAtBlock() {
  if (inGreenWater(*this)) return false;
  if (!place_meeting(*this, x + hspeed, y, objBlock::kIndex)) return false;
  move_contact_solid(*this, direction, std::fabs(hspeed));
  return true;
}

void PastelConstantSpike::ev_create() {
  moving = 0;
  waterSpeed = 2;
}

void PastelConstantSpike::start(double s) {
  hspeed = waterSpeed * s;
  moving = 1;
}

void PastelConstantSpike::ev_step() {
  if (std::trunc(moving) <= 0) return;
  if (stopAtBlock()) {
    hspeed = 0;
    moving = 0;
  }
}

void PastelEasedSpike::ev_create() {
  maxCutoff = 2;
  curFrame = 0;
  maxFrame = 100;
  minSpeed = 0;
  maxSpeed = 1.5;
  state = 0;
}

void PastelEasedSpike::ev_step() {
  if (!req(state, 0)) {
    curFrame += 1;
    if (curFrame > maxFrame) curFrame = maxFrame;
    if (stopAtBlock()) {
      state = 0;
      // Back to 0, so the next shot starts at the top of the curve instead of partway down.
      curFrame = 0;
    }
  }
  double t = maxFrame > 0 ? curFrame / maxFrame : 1;
  // With the defaults a slide starts just under 2, is down to 1.8125 at frame 50 (2 - 1.5 * 0.125)
  // and holds 0.5 from frame 100 until a block stops it.
  double spd = maxCutoff - maxSpeed * t * t * t - minSpeed;
  switch (static_cast<int>(std::trunc(state))) {
    case 1: hspeed = spd; break;
    case -1: hspeed = -spd; break;
    default: hspeed = 0; break;
  }
}

QLMR_REGISTER(objPastelBlackUpSpecial, d.sprite = sprPastelBlackUp; d.depth = -1;
              d.collide(&objPastelBlackUpSpecial::col_objBullet););
QLMR_REGISTER(objPastelBlackDownSpecial, d.sprite = sprPastelBlackDown; d.depth = -1;
              d.collide(&objPastelBlackDownSpecial::col_objBullet););
QLMR_REGISTER(objPastelBlackUpSpecial2, d.sprite = sprPastelBlackUp; d.depth = -1;
              d.collide(&objPastelBlackUpSpecial2::col_objBullet););
QLMR_REGISTER(objPastelBlackDownSpecial2, d.sprite = sprPastelBlackDown; d.depth = -1;
              d.collide(&objPastelBlackDownSpecial2::col_objBullet););
