#pragma once
// The Yoshi stage's boss: floats up and down on the right, sends a ring of 250
// spinning motorcycle men every 400 steps and a gun shot every 20 steps after
// each ring's 100-step pause. Nine bullet hits, each followed by 150 steps in
// which bullets pass. Its corpse is a block; a thrown or left Yoshi touching
// it turns it into the warp out.
#include "engine/engine.h"
#include "gimmicks/field_yoshi.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/grurm/riding.h"

class objGribBossMoment : public objPlayerKiller {
  QLMR_OBJECT(objGribBossMoment, objPlayerKiller, 31440)
 public:
  double hp = 9;
  double iframes = 0;
  bool ringThisStep = false;
  QLMR_VARS(hp, iframes, ringThisStep)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void col_objBlock(objBlock& block);
  void col_objBullet(objBullet& bullet);
};

class objGribBossMotor : public objPlayerKiller {
  QLMR_OBJECT(objGribBossMotor, objPlayerKiller, 31441)
 public:
  void ev_step() override;
  void ev_outside_room() override;
};

// The gun shots kill even a rider, a step after he loses Yoshi, as the killer
// block they are made from does.
class objGribBossShotty : public objGribInstaYoshiMurder {
  QLMR_OBJECT(objGribBossShotty, objGribInstaYoshiMurder, 31442)
 public:
  void ev_create() override;
  void ev_step() override;
};

// Aimed at the Kid, five at a time, on every hit.
class objGribBossShotty2 : public objGribInstaYoshiMurder {
  QLMR_OBJECT(objGribBossShotty2, objGribInstaYoshiMurder, 31443)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objGribBossDEAD : public objBlock {
  QLMR_OBJECT(objGribBossDEAD, objBlock, 31444)
 public:
  void col_objYoshiLost(objYoshiLost& yoshi);
  void col_objYoshiDead(objYoshiDead& yoshi);

 private:
  void openWarp(engine::Instance& yoshi);
};
