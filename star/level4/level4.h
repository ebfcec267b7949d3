#pragma once
// The fourth star level's own pieces: the asteroid loop spawner, the area that
// takes the helmet away, the boxed-in bouncing spheres, the drawing-tool
// triggers and the rainbow overlay over apples and cherries.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;
class objHelmet_Kuvo;

class objStarStage4Asteroid : public engine::Instance {
  QLMR_OBJECT(objStarStage4Asteroid, engine::Instance, 55040)
 public:
  double index = 0;
  QLMR_VARS(index)
  void ev_create() override { index = 0; }
  void ev_room_start() override;
};

class objStarStage4HelmetDestroyer : public engine::Instance {
  QLMR_OBJECT(objStarStage4HelmetDestroyer, engine::Instance, 55041)
 public:
  void col_objHelmet_Kuvo(objHelmet_Kuvo& other);
};

// Where the time blocks' ticks can be heard: they sound only while one of
// these is in view.
class objStarBevuSoundMarker : public engine::Instance {
  QLMR_OBJECT(objStarBevuSoundMarker, engine::Instance, 55047)
};

// Only a shape the spheres bounce off.
class objStarStage4BounceBlock : public engine::Instance {
  QLMR_OBJECT(objStarStage4BounceBlock, engine::Instance, 55042)
};

class objStarStage4KuvoBounce : public objPlayerKiller {
  QLMR_OBJECT(objStarStage4KuvoBounce, objPlayerKiller, 55043)
 public:
  void ev_create() override;
  void col_objStarStage4BounceBlock(objStarStage4BounceBlock& other);
};

class objStarStage4VoppTrigger : public engine::Instance {
  QLMR_OBJECT(objStarStage4VoppTrigger, engine::Instance, 55044)
 public:
  double active = 0, w = 0;
  QLMR_VARS(active, w)
  void col_objPlayer(objPlayer& other);
};

// Never placed: a name the camera keeps awake.
class objStarStage4VoppActive : public engine::Instance {
  QLMR_OBJECT(objStarStage4VoppActive, engine::Instance, 55045)
};

class objStarStage4VoppRaimbow : public engine::Instance {
  QLMR_OBJECT(objStarStage4VoppRaimbow, engine::Instance, 55046)
 public:
  double surfW = 0, surfH = 0, surf = -1, step = 0;
  QLMR_VARS(surfW, surfH, step, surf)
  void ev_create() override;
  void ev_room_start() override;
  void ev_draw() override;
  void ev_destroy() override;
};
