/*
 * Declares background drifters, the two spawners that create the plain ones, and an enemy with hit
 * points. Drifters carry a fade state, spawners a countdown and a chosen spot, and the enemy its
 * fight timers and trail. Two further ghost kinds inherit the plain ghost's drift and add a tint
 * and a bullet collision.
 */
#pragma once
// Background life: birds over the flooded rooms and ghosts sinking through the
// dark lighthouse, their spawners, and the red ghost that becomes a small boss
// when shot.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

// Fades in, holds, fades out: state 0, 1, 2.
class objDoxen_Bird : public engine::Instance {
  QLMR_OBJECT(objDoxen_Bird, engine::Instance, 40090)
 public:
  double state = 0;
  QLMR_VARS(state)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

class objDoxen_PlayerGhost : public engine::Instance {
  QLMR_OBJECT(objDoxen_PlayerGhost, engine::Instance, 40091)
 public:
  double state = 0;
  QLMR_VARS(state)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

// Keeps the inherited step and alarm, so it still fades out by itself when no bullet hits it.
class objDoxen_RedGhost : public objDoxen_PlayerGhost {
  QLMR_OBJECT(objDoxen_RedGhost, objDoxen_PlayerGhost, 40092)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& other);
};

// A hit uses up the bullet and puts an objDoxen_EnemyGhost in this ghost's place.
class objDoxen_SpawnerGhost : public objDoxen_PlayerGhost {
  QLMR_OBJECT(objDoxen_SpawnerGhost, objDoxen_PlayerGhost, 40093)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& other);
};

class objDoxen_BirdSpawner : public engine::Instance {
  QLMR_OBJECT(objDoxen_BirdSpawner, engine::Instance, 40094)
 public:
  // A spawnTimer of 0 means ready to roll; while it counts down, spawnX and spawnY hold the
  // current group's spot.
  double spawnTimer = 0, spawnX = 0, spawnY = 0;
  QLMR_VARS(spawnTimer, spawnX, spawnY)
  void ev_step() override;
};

class objDoxen_GhostSpawner : public engine::Instance {
  QLMR_OBJECT(objDoxen_GhostSpawner, engine::Instance, 40095)
 public:
  double spawnTimer = 0, spawnX = 0, spawnY = 0;
  QLMR_VARS(spawnTimer, spawnX, spawnY)
  void ev_step() override;
};

class objDoxen_EnemyGhost : public objPlayerKiller {
  QLMR_OBJECT(objDoxen_EnemyGhost, objPlayerKiller, 40096)
 public:
  // phase is 0 while following and 1 while charging.
  double iFrames = 0, iFramesMax = 50, hp_max = 5, hp = 5, phaseTimer = -30, phase = 0, trailTimer = 0,
         trailPeriod = 10, numTrailSprites = 4, nextTrail = 0;
  // One index across the five lists describes one trail copy, so they must keep equal lengths.
  std::vector<double> trailsX, trailsY, trailsXScale, trailsAlpha, trailsIndex;
  QLMR_VARS(iFrames, iFramesMax, hp_max, hp, phaseTimer, phase, trailTimer, trailPeriod, numTrailSprites, nextTrail,
            trailsX, trailsY, trailsXScale, trailsAlpha, trailsIndex)
  void ev_create() override;
  void ev_destroy() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objBullet(objBullet& other);
};
