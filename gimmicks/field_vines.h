#pragma once
// Vines the Kid clings to. Their effects are carried out by the Kid's wall-jump
// handling, which tells them apart by object; an R vine stands on his right, an
// L vine on his left. White and black vines show which of the pair is usable.
#include "engine/engine.h"

#define QLMR_VINE(Cls, Index) \
  class Cls : public engine::Instance { QLMR_OBJECT(Cls, engine::Instance, Index) };
QLMR_VINE(objWalljumpR, 256)
QLMR_VINE(objWalljumpL, 257)
QLMR_VINE(objRedVineR, 15140)
QLMR_VINE(objRedVineL, 15141)
QLMR_VINE(objIceVineR, 15142)
QLMR_VINE(objIceVineL, 15143)
QLMR_VINE(objBlueVineR, 15144)
QLMR_VINE(objBlueVineL, 15145)
QLMR_VINE(objYellowVineR, 15146)
QLMR_VINE(objYellowVineL, 152)
QLMR_VINE(objPurpleVineR, 15147)
QLMR_VINE(objPurpleVineL, 15148)
#undef QLMR_VINE

// `a` is 1 while the vine is shown unusable (dim and still).
#define QLMR_PAIR_VINE(Cls, Index)             \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    double a = 0;                              \
    QLMR_VARS(a)                               \
    void ev_create() override;                 \
    void ev_step() override;                   \
  };
QLMR_PAIR_VINE(objWhiteVineR, 15149)
QLMR_PAIR_VINE(objWhiteVineL, 15150)
QLMR_PAIR_VINE(objBlackVineR, 15151)
QLMR_PAIR_VINE(objBlackVineL, 15152)
#undef QLMR_PAIR_VINE

#define QLMR_FIRE_VINE(Cls, Index)             \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    void ev_create() override;                 \
  };
QLMR_FIRE_VINE(objFireVineR, 15153)
QLMR_FIRE_VINE(objFireVineL, 15154)
#undef QLMR_FIRE_VINE

// A flame of the fire vines' trail; burns out after one pass of its frames.
class objFirePart : public engine::Instance {
  QLMR_OBJECT(objFirePart, engine::Instance, 15155)
 public:
  void ev_create() override;
  void ev_animation_end() override;
};
