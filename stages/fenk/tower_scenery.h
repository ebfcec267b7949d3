#pragma once
// What the tower shows around its shaft: the dark fills beyond its sides, the
// dark columns along its walls, the faint cloud overlay (all drawn against
// view 0, so they keep covering the screen through the snaps and the closing
// zoom), a drop shadow of the level and a bullet reskin that no room uses.
#include "engine/engine.h"

class objFenkOutside : public engine::Instance {
  QLMR_OBJECT(objFenkOutside, engine::Instance, 31130)
 public:
  // 0: left of x, 1: right of x, 2: above y.
  double type = 0;
  QLMR_VARS(type)
  void ev_draw() override;
};

class objFenkOutsideBlock : public engine::Instance {
  QLMR_OBJECT(objFenkOutsideBlock, engine::Instance, 31131)
 public:
  void ev_draw() override;
};

class objFenkClouds : public engine::Instance {
  QLMR_OBJECT(objFenkClouds, engine::Instance, 31132)
 public:
  void ev_draw() override;
};

class objFenkShadow : public engine::Instance {
  QLMR_OBJECT(objFenkShadow, engine::Instance, 31133)
 public:
  double surf = -1, surfW = 800, surfH = 608;
  QLMR_VARS(surf, surfW, surfH)
  void ev_create() override;
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override;
};

class objFenkBulletSpriteChanger : public engine::Instance {
  QLMR_OBJECT(objFenkBulletSpriteChanger, engine::Instance, 31134)
 public:
  void ev_end_step() override;
};
