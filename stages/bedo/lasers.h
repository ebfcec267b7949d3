#pragma once
// The laser city's laser sets: the lit kinds and the dark "Off" kinds swap
// whenever the Kid first touches a wall switch; the gapped laser wall and the
// laser floor are plain killers.
#include "engine/engine.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

#define QLMR_BEDO_LASER(Cls, Index)   \
  class Cls : public objLaser {       \
    QLMR_OBJECT(Cls, objLaser, Index) \
   public:                            \
    void ev_create() override;        \
  };
QLMR_BEDO_LASER(objBedozLazVer, 27210)
QLMR_BEDO_LASER(objBedozLazHor, 27211)
QLMR_BEDO_LASER(objBedozLazBlok, 27212)
QLMR_BEDO_LASER(objBedozLazVerOff, 27213)
QLMR_BEDO_LASER(objBedozLazHorOff, 27214)
QLMR_BEDO_LASER(objBedozLazBlokOff, 27215)
#undef QLMR_BEDO_LASER

// Every switch of the room shows the shared state: frame 0 as placed, 1 swapped.
class objBedozLazerSwitch : public engine::Instance {
  QLMR_OBJECT(objBedozLazerSwitch, engine::Instance, 27216)
 public:
  double collision = 0;  // 1 while the touch that flipped is still going on
  QLMR_VARS(collision)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& other);
  void ev_user(int n) override;
};

#define QLMR_BEDO_KILLER(Cls, Index)         \
  class Cls : public objPlayerKiller {       \
    QLMR_OBJECT(Cls, objPlayerKiller, Index) \
  };
QLMR_BEDO_KILLER(objBedozBbLazWall, 27217)
QLMR_BEDO_KILLER(objBedozFloorIsLavaBottom, 27218)
QLMR_BEDO_KILLER(objBedozFloorIsLavaTop, 27219)
#undef QLMR_BEDO_KILLER
