#pragma once
// The Yoshi stage's talking signs: stand on one and press up, and it plays its
// voice clip and shows its line in red until the Kid steps off. The tutorial
// signs speak for numbers 1 to 14, the boss's sign (made at its death, twice
// the size) for 15.
#include <string>

#include "engine/engine.h"

#define QLMR_GRIBO_SIGN(Cls, Index)           \
  class Cls : public engine::Instance {       \
    QLMR_OBJECT(Cls, engine::Instance, Index) \
   public:                                    \
    std::string signText;                     \
    double idd = 0; /* picks the clip */      \
    double showText = 0;                      \
    QLMR_VARS(signText, idd, showText)        \
    void ev_create() override;                \
    void ev_step() override;                  \
    void ev_draw() override;                  \
  };
QLMR_GRIBO_SIGN(objGriboTutorialSign, 31430)
QLMR_GRIBO_SIGN(objGriboBossSign, 31431)
#undef QLMR_GRIBO_SIGN
