#pragma once
// The boulder trap: an unseen trigger sets a big boulder rolling left through
// walls; it kills, falls onto ground, smashes the breakable wall in its way and
// comes to rest as a solid slope at the stop marker.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "gimmicks/slopes.h"

class objPlayer;
class objBullet;
class objTavloBreakeableBlock2;

class objTavloTriggerBoulderTrap : public engine::Instance {
  QLMR_OBJECT(objTavloTriggerBoulderTrap, engine::Instance, 27030)
 public:
  void col_objPlayer(objPlayer& other);
};

// The marker the rolling boulder stops at and the falling leaves end on.
class objTavloDestroyLeaf_StopBoulder : public engine::Instance {
  QLMR_OBJECT(objTavloDestroyLeaf_StopBoulder, engine::Instance, 27033)
};

class objTavloBoulderTrap : public objPlayerKiller {
  QLMR_OBJECT(objTavloBoulderTrap, objPlayerKiller, 27031)
 public:
  double grav = 0.3, maxFallSpeed = 18, v = 0, rot = 0;
  QLMR_VARS(grav, maxFallSpeed, v, rot)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objTavloDestroyLeaf_StopBoulder(objTavloDestroyLeaf_StopBoulder& other);
  void col_objTavloBreakeableBlock2(objTavloBreakeableBlock2& other);
  void col_objBullet(objBullet& other);
};

class objTavloBoulderTrap2 : public objSlope {
  QLMR_OBJECT(objTavloBoulderTrap2, objSlope, 27032)
 public:
  void ev_create() override {}
  void col_objBullet(objBullet& other);
};
