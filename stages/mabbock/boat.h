#pragma once
// The boat ride: the boat stays under the Kid, the cannon on its bow fires
// arcing cannonballs at 45 degrees, and in the long rooms an invisible
// scroller carries the view right at a pixel a step; its one-pixel outline
// (the screen's edges) kills the Kid and wakes the enemies it reaches.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objMabbockBoat : public objBetterBlock {
  QLMR_OBJECT(objMabbockBoat, objBetterBlock, 39020)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objMabbockCannon : public engine::Instance {
  QLMR_OBJECT(objMabbockCannon, engine::Instance, 39021)
 public:
  double fireRate = 40;     // steps since the last shot, up to maxFireRate
  double maxFireRate = 40;  // reload time
  QLMR_VARS(fireRate, maxFireRate)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMabbockScrollBoundary;

class objMabbockCannonball : public engine::Instance {
  QLMR_OBJECT(objMabbockCannonball, engine::Instance, 39022)
 public:
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
  void col_objMabbockScrollBoundary(objMabbockScrollBoundary& other);
};

class objMabbockScrollBoundary : public objPlayerKiller {
  QLMR_OBJECT(objMabbockScrollBoundary, objPlayerKiller, 39023)
 public:
  double distanceTravelled = 0, maxDistance = 0, destroyOnFinish = 0;
  QLMR_VARS(distanceTravelled, maxDistance, destroyOnFinish)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

// The exit sign; the boss room's starts hidden.
class objMabbockArrow : public engine::Instance {
  QLMR_OBJECT(objMabbockArrow, engine::Instance, 39024)
 public:
  void ev_create() override;
};

class objMabbockHugeShip : public engine::Instance {
  QLMR_OBJECT(objMabbockHugeShip, engine::Instance, 39025)
};
class objMabbockCloud : public engine::Instance {
  QLMR_OBJECT(objMabbockCloud, engine::Instance, 39026)
};
class objMabbockCloud2 : public engine::Instance {
  QLMR_OBJECT(objMabbockCloud2, engine::Instance, 39027)
};
class objMabbockCloud3 : public engine::Instance {
  QLMR_OBJECT(objMabbockCloud3, engine::Instance, 39028)
};
// Never placed.
class objMabbockAutoscrollCheckpoint : public engine::Instance {
  QLMR_OBJECT(objMabbockAutoscrollCheckpoint, engine::Instance, 39029)
};
