/*
 * Holds the state of the self-moving blocks: the positions, phases and timers that carry over from
 * step to step. The expanding and wheel types come in pairs, a controller and the parts it spawns,
 * and the hammer thrower likewise creates the swinging block it stands on. Member values here are
 * defaults; ev_create sets many of them again, so both places must agree.
 */
#pragma once
// Children of the scripted block family that move themselves: donut, expanding,
// swinging hammer-brothers, scaling and wheel blocks.
#include <vector>

#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objBetterBlockDonutBlock : public objBetterBlock {
  QLMR_OBJECT(objBetterBlockDonutBlock, objBetterBlock, 38)
 public:
  // timer is -1 while idle. xOrigin and yOrigin hold the rest position that shaking returns to.
  // shakeXOff is the sideways offset, applied to x itself only when actualShake is set and
  // otherwise just to the picture.
  double timer = -1, active = 1, falling = 0, xOrigin = 0, yOrigin = 0, actualShake = 0, shakeXOff = 0;
  QLMR_VARS(timer, active, falling, xOrigin, yOrigin, actualShake, shakeXOff)
  void ev_create() override;
  void ev_end_step() override;
  void ev_draw() override;
};

class objBetterBlockExpandCtrl : public engine::Instance {
  QLMR_OBJECT(objBetterBlockExpandCtrl, engine::Instance, 40)
 public:
  double horizontal = 1, moveTime = 64, blocks = 5, i = 0;
  QLMR_VARS(horizontal, moveTime, blocks, i)
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objBetterBlockExpandBlock : public objBetterBlock {
  QLMR_OBJECT(objBetterBlockExpandBlock, objBetterBlock, 39)
 public:
  // range is a signed distance in pixels from the start, and move is 1 going out, -1 coming back
  // and 0 while waiting.
  double range = 0, move = 0, timer = 95, moveTime = 64, horizontal = 1;
  QLMR_VARS(range, move, timer, moveTime, horizontal)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
};

class objBetterBlockHammerBrosBlock : public objBetterBlock {
  QLMR_OBJECT(objBetterBlockHammerBrosBlock, objBetterBlock, 41)
 public:
  // moveSine starts at 3 * pi / 2, the bottom of the arc, where the block sits exactly on its
  // centre point.
  double moveSine = 4.71238898038469, centerX = 0, centerY = 0, domain = 120, range = 80, rotDir = 1;
  QLMR_VARS(moveSine, centerX, centerY, domain, range, rotDir)
  void ev_create() override;
  void ev_end_step() override;
};

class objBetterBlockHammerBro : public engine::Instance {
  QLMR_OBJECT(objBetterBlockHammerBro, engine::Instance, 42)
 public:
  double stand = engine::noone, hp = 5, iframes = -1;
  QLMR_VARS(stand, hp, iframes)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_user(int n) override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

class objBetterBlockHammer : public objPlayerKiller {
  QLMR_OBJECT(objBetterBlockHammer, objPlayerKiller, 43)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objBetterBlockScalingBlock : public objBetterBlock {
  QLMR_OBJECT(objBetterBlockScalingBlock, objBetterBlock, 44)
 public:
  // With these defaults the scale runs from 0.5 to 2.5. The phase starts at pi / 6, giving 2.0,
  // and grows by pi / 60, so a cycle takes 120 steps.
  double xscaleMid = 1.5, yscaleMid = 1.5, xscaleAmp = 1, yscaleAmp = 1;
  double xscaleSine = 0.523598775598299, yscaleSine = 0.523598775598299;
  double xscaleInc = 0.0523598775598299, yscaleInc = 0.0523598775598299;
  QLMR_VARS(xscaleMid, yscaleMid, xscaleAmp, yscaleAmp, xscaleSine, yscaleSine, xscaleInc, yscaleInc)
  void ev_create() override;
  void ev_step() override;
};

class objBetterBlockWheelCtrl : public engine::Instance {
  QLMR_OBJECT(objBetterBlockWheelCtrl, engine::Instance, 45)
 public:
  double platforms = 4;
  // Instance ids numbered from 1; slot 0 is unused, which is why the list is one longer than
  // platforms.
  std::vector<double> platform{-1};
  double dist = 80, angle = 0, chains = 4, rotate = 1, rotSpd = 0, rotMult = 0.1, rotCap = 4.5, frict = 0.032;
  double playerOn = 0, move = 1, horizontal = 1, vertical = 1;
  // trackPos is a fraction, 0 at minX and leftY and 1 at maxX and rightY. trackSize is the track's
  // length in pixels, and 0 stops the sliding.
  double minX = 0, maxX = 0, leftY = 0, rightY = 0, trackPos = 0, trackSize = 0;
  double spdMult = 0.15, spd = 0, spdCap = 4.5, pushSFX = engine::noone;
  double i = 0, j = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QLMR_VARS(platforms, platform, dist, angle, chains, rotate, rotSpd, rotMult, rotCap, frict, playerOn, move,
            horizontal, vertical, minX, maxX, leftY, rightY, trackPos, trackSize, spdMult, spd, spdCap, pushSFX, i, j,
            x1, y1, x2, y2)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_room_end() override;
  void ev_draw() override;
  void place_platform(engine::Instance& p, double k) const;
};

class objBetterBlockWheelPlatform : public objBetterMovingPlatform {
  QLMR_OBJECT(objBetterBlockWheelPlatform, objBetterMovingPlatform, 46)
 public:
  double ctrl = engine::noone;
  QLMR_VARS(ctrl)
  void ev_create() override;
  void ev_end_step() override;
};
