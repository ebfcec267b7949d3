#pragma once
// Coloured beams: gates that change the Kid's gravity, speed and jumps for as
// long as nothing changes them back.
#include "engine/engine.h"
#include "player/objPlayer.h"

#define QLMR_BEAM(Cls, Index)                  \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    void col_objPlayer(objPlayer& other);      \
  };
QLMR_BEAM(objPurpleBeam, 130)
QLMR_BEAM(objRedBeam, 133)
QLMR_BEAM(objGreenBeam, 134)
QLMR_BEAM(objBlueBeam, 15120)
QLMR_BEAM(objYellowBeam, 15121)
#undef QLMR_BEAM
