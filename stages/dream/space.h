#pragma once
// The space rooms' own pieces: the starry overlay drifting in front of
// everything, the pale spike set, and the trigger that drops save points.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objDulvaBackground : public engine::Instance {
  QLMR_OBJECT(objDulvaBackground, engine::Instance, 25970)
 public:
  double xx = 0, yy = 0, w = 0, h = 0;
  QLMR_VARS(xx, yy, w, h)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

#define QLMR_DULVA_SPIKE(Cls, Index) \
  class Cls : public objPlayerKiller { QLMR_OBJECT(Cls, objPlayerKiller, Index) };
QLMR_DULVA_SPIKE(objDulvaSpikeUp, 25971)
QLMR_DULVA_SPIKE(objDulvaSpikeDown, 25972)
QLMR_DULVA_SPIKE(objDulvaSpikeLeft, 25973)
QLMR_DULVA_SPIKE(objDulvaSpikeRight, 25974)
#undef QLMR_DULVA_SPIKE

// Sets every save point falling.
class objDurbi_BonkersNoSavey : public engine::Instance {
  QLMR_OBJECT(objDurbi_BonkersNoSavey, engine::Instance, 25975)
 public:
  void col_objPlayer(objPlayer& other);
};

// A still picture, no events; the star room sets its depth per instance.
class objEbboMario : public engine::Instance {
  QLMR_OBJECT(objEbboMario, engine::Instance, 25976)
};
