#pragma once
// The sixth star level's lasting jump stars: like the ordinary jump stars, but
// the count they leave is kept in the globals, so a save, a restart and each
// room start of the Kid carry it on until the stage is left.
#include "engine/engine.h"
#include "gimmicks/field_stars.h"

#define QLMR_PERMA_STAR(Cls, Index)            \
  class Cls : public objJumpStar {             \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    QLMR_VARS(effect, xs, ys, aa)              \
    void ev_create() override;                 \
    void col_objPlayer(objPlayer& other);      \
    void ev_draw() override { draw_star(); }   \
  };
QLMR_PERMA_STAR(objPermaSingleJumpStar, 55030)
QLMR_PERMA_STAR(objPermaDoubleJumpStar, 55031)
QLMR_PERMA_STAR(objPermaTripleJumpStar, 55032)
#undef QLMR_PERMA_STAR
