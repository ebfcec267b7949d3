#pragma once
// Sunfish Jones, the stage's boss: floats up and down behind its wall, fires
// seven slow shots that shed small ones up and down, then launches two homing
// missiles, and again. Fifteen cannonballs kill it; its body then bursts in
// explosions and the wall opens the way to the end room.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"
#include "stages/mabbock/boat.h"

class objMabbockSunfishJones : public engine::Instance {
  QLMR_OBJECT(objMabbockSunfishJones, engine::Instance, 39040)
 public:
  double bossHP = 15;
  double shootInterval = 120;  // steps until the next attack; counted down every step
  double launchRevo = 7;       // shot attacks left before the next missile attack
  double lanuchRevoMax = 7;    // the game's spelling
  double attackState = 0;      // 0 idle, 1 shot attack, 2 missile attack
  double a = engine::noone;    // the health bar, made by the room
  double unbarredHits = 0;     // hits counted while no bar was there to lower
  QLMR_VARS(bossHP, shootInterval, launchRevo, lanuchRevoMax, attackState, a, unbarredHits)
  void ev_create() override;
  void ev_step() override;
  void ev_animation_end() override;
  void ev_destroy() override;
  void col_objMabbockCannonball(objMabbockCannonball& other);
};

class objMabbockJonesShot : public objPlayerKiller {
  QLMR_OBJECT(objMabbockJonesShot, objPlayerKiller, 39041)
 public:
  double spawnTime = 0;  // steps to the next pair of small shots
  QLMR_VARS(spawnTime)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objMabbockJonesShotSmallUp : public objPlayerKiller {
  QLMR_OBJECT(objMabbockJonesShotSmallUp, objPlayerKiller, 39042)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

class objMabbockJonesShotSmallDown : public objPlayerKiller {
  QLMR_OBJECT(objMabbockJonesShotSmallDown, objPlayerKiller, 39043)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

// The invisible wall between the Kid's side and the boss; gone with the boss.
class objMabbockBossWall : public objBlock {
  QLMR_OBJECT(objMabbockBossWall, objBlock, 39044)
 public:
  void ev_step() override;
};

class objMabbockJonesMissile : public objPlayerKiller {
  QLMR_OBJECT(objMabbockJonesMissile, objPlayerKiller, 39045)
 public:
  double rotateAmount = 2.7, followTime = 500, slowTime = 60, slow = 1, hp = 3, iframes = 15;
  QLMR_VARS(rotateAmount, followTime, slowTime, slow, hp, iframes)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void col_objBullet(objBullet& other);
};

class objMabbockJonesDeath : public engine::Instance {
  QLMR_OBJECT(objMabbockJonesDeath, engine::Instance, 39046)
 public:
  double lifetime = 150, interval = 6, timer = 6;
  QLMR_VARS(lifetime, interval, timer)
  void ev_create() override;
  void ev_step() override;
};

// What the small and the big burst share; each is a root kind of its own.
class MabbockBurst : public engine::Instance {
 public:
  void ev_create() override;
  void ev_animation_end() override;
};

class objMabbockExplosion : public MabbockBurst {
  QLMR_OBJECT(objMabbockExplosion, engine::Instance, 39047)
};

class objMabbockBigExplosion : public MabbockBurst {
  QLMR_OBJECT(objMabbockBigExplosion, engine::Instance, 39048)
 public:
  void ev_create() override;
};

class objMabbockEndWords : public engine::Instance {
  QLMR_OBJECT(objMabbockEndWords, engine::Instance, 39049)
};
