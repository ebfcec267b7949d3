#pragma once
// Sheep platforms and the light-blue spikes that launch them. A bullet that
// hits a launch spike becomes a sheep flying off in the spike's direction;
// the Kid within 2 pixels of a sheep starts its screen's flock vanishing.
// Sheep are moving blocks: the block controller carries, pushes and crushes.
#include "engine/engine.h"
#include "gimmicks/hazard_togglespikes.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objPasteloftSheep : public objBetterBlock {
  QLMR_OBJECT(objPasteloftSheep, objBetterBlock, 26200)
 public:
  double io = 0;
  double xp = 0, yp = 0;  // the screen it was made in, never updated
  QLMR_VARS(io, xp, yp)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_animation_end() override;
};

class objPasteloftSheepBig : public objBetterBlock {
  QLMR_OBJECT(objPasteloftSheepBig, objBetterBlock, 26201)
 public:
  double io = 0;
  double xp = 0, yp = 0;
  double pSize2x = 2, pSize2y = 2;
  QLMR_VARS(io, xp, yp, pSize2x, pSize2y)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_begin_step() override;
  void ev_animation_end() override;
};

class objPasteloftSheepSwaying : public objPasteloftSheep {
  QLMR_OBJECT(objPasteloftSheepSwaying, objPasteloftSheep, 26202)
 public:
  double pMag = 32, pPer = 150, pOff = 0, pHori = 0;
  QLMR_VARS(pMag, pPer, pOff, pHori)
  void ev_create() override;
  void ev_step() override;
};

// The launch spikes: one sheep per bullet, on the spike's cell.
class PastelLaunchSpike : public objPlayerKiller {
 public:
  using Parent = objPlayerKiller;
  double destroy = 0, waterSpeed = 2;
  double a = engine::noone;
  QLMR_VARS(destroy, waterSpeed, a)
  void ev_create() override;
  void col_objBullet(objBullet& other);

 protected:
  virtual void launch();
  double hs = 0, vs = 0;  // the spike's direction
};

#define QLMR_LAUNCH_SPIKE(Cls, Index, HS, VS)            \
  class Cls : public PastelLaunchSpike {                 \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)             \
   public:                                               \
    Cls() {                                              \
      hs = HS;                                           \
      vs = VS;                                           \
    }                                                    \
  };
QLMR_LAUNCH_SPIKE(objPLBUp, 26210, 0, -1)
QLMR_LAUNCH_SPIKE(objPLBDown, 26211, 0, 1)
QLMR_LAUNCH_SPIKE(objPLBLeft, 26212, -1, 0)
QLMR_LAUNCH_SPIKE(objPLBRight, 26213, 1, 0)
#undef QLMR_LAUNCH_SPIKE

class PastelBigLaunchSpike : public PastelLaunchSpike {
 public:
  using Parent = PastelLaunchSpike;
  double pSize = 2, pSize2x = 2, pSize2y = 2;
  QLMR_VARS(pSize, pSize2x, pSize2y)
  void ev_create() override;
  void ev_alarm(int n) override;
};

class objPLBDownBig : public PastelBigLaunchSpike {
  QLMR_OBJECT(objPLBDownBig, objPlayerKiller, 26214)
 public:
  objPLBDownBig() { vs = 1; }

 protected:
  void launch() override;
};

class objPLBRightBig : public PastelBigLaunchSpike {
  QLMR_OBJECT(objPLBRightBig, objPlayerKiller, 26215)
 public:
  objPLBRightBig() { hs = 1; }

 protected:
  void launch() override;
};

// A toggle spike that launches big sheep only once armed and while deadly.
class objPLBRightToggle : public objToggleSpike {
  QLMR_OBJECT(objPLBRightToggle, objToggleSpike, 26216)
 public:
  double destroy = 0, waterSpeed = 2, pSize2x = 2, pSize2y = 2, trigState = 0;
  double a = engine::noone;
  QLMR_VARS(destroy, waterSpeed, pSize2x, pSize2y, trigState, a)
  void ev_create() override;
  void col_objBullet(objBullet& other);
};
