#pragma once
// The laser city's spinning wheels: a hub with one, two or four laser arms
// turning at a constant rate; the arms' mask turns with the image.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

#define QLMR_BEDO_WHEEL(Cls, Index)          \
  class Cls : public objPlayerKiller {       \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
   public:                                   \
    double image_angle_speed = 0;            \
    QLMR_VARS(image_angle_speed)             \
    void ev_create() override;               \
    void ev_step() override;                 \
  };
QLMR_BEDO_WHEEL(objBedozSpiningLaz, 27230)
QLMR_BEDO_WHEEL(objBedozSpiningLazSoloHor, 27231)
QLMR_BEDO_WHEEL(objBedozSpiningLazSoloVer, 27232)
QLMR_BEDO_WHEEL(objBedozSpiningLazDuoHor, 27233)
QLMR_BEDO_WHEEL(objBedozSpiningLazDuoVer, 27234)
QLMR_BEDO_WHEEL(objBedozSpiningLazSomething, 27235)
#undef QLMR_BEDO_WHEEL
