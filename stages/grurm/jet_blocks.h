#pragma once
// Jet blocks: killers that, when shot, swallow the bullet and send a jet of
// water of their own size off in their direction at 2 pixels a step. Blue
// ones pour the water that keeps the second jump, green ones the water that
// eats through walls. The block stays unless its `destroy` is set.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

#define QLMR_JET_BLOCK(Cls, Index)            \
  class Cls : public objPlayerKiller {        \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)  \
   public:                                    \
    double destroy = 0;                       \
    double waterSpeed = 2;                    \
    QLMR_VARS(destroy, waterSpeed)            \
    void ev_create() override;                \
    void col_objBullet(objBullet& bullet);    \
  };
QLMR_JET_BLOCK(objGribPBDown, 31410)
QLMR_JET_BLOCK(objGribPBLeft, 31411)
QLMR_JET_BLOCK(objGribPBRight, 31412)
QLMR_JET_BLOCK(objGribPBUp, 31413)
QLMR_JET_BLOCK(objGribPGDown, 31414)
QLMR_JET_BLOCK(objGribPGLeft, 31415)
QLMR_JET_BLOCK(objGribPGRight, 31416)
QLMR_JET_BLOCK(objGribPGUp, 31417)
#undef QLMR_JET_BLOCK
