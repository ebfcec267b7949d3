#pragma once
// Sheep blocks and sheep spikes in four colours: the Kid near a waiting block
// sets off every block and spike of its colour and group, which flash faster
// and faster and vanish.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "gimmicks/objPlayerKiller.h"

// State shared by all eight; `xp`, `yp` is the group key (the screen, or a
// number the room gives).
template <class Base>
class SheepPart : public Base {
 public:
  double io = 0;
  double xp = 0, yp = 0;
  void sheep_create();
  void sheep_animation_end();
};

#define QLMR_SHEEP_BLOCK(Cls, Index)           \
  class Cls : public SheepPart<objBlock> {     \
    QLMR_OBJECT(Cls, objBlock, Index)          \
   public:                                     \
    QLMR_VARS(io, xp, yp)                      \
    void ev_create() override;                 \
    void ev_begin_step() override;             \
    void ev_animation_end() override;          \
  };
#define QLMR_SHEEP_SPIKE(Cls, Index)                \
  class Cls : public SheepPart<objPlayerKiller> {   \
    QLMR_OBJECT(Cls, objPlayerKiller, Index)        \
   public:                                          \
    QLMR_VARS(io, xp, yp)                           \
    void ev_create() override;                      \
    void ev_animation_end() override;               \
  };
QLMR_SHEEP_BLOCK(objSheepBlockG, 15200)
QLMR_SHEEP_BLOCK(objSheepBlockR, 15201)
QLMR_SHEEP_BLOCK(objSheepBlockY, 15202)
QLMR_SHEEP_BLOCK(objSheepBlockB, 15203)
QLMR_SHEEP_SPIKE(objSheepSpikeG, 15204)
QLMR_SHEEP_SPIKE(objSheepSpikeR, 15205)
QLMR_SHEEP_SPIKE(objSheepSpikeY, 15206)
QLMR_SHEEP_SPIKE(objSheepSpikeB, 15207)
#undef QLMR_SHEEP_BLOCK
#undef QLMR_SHEEP_SPIKE
