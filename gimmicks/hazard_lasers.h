#pragma once
// Lasers kill while lit (`killer` 1), tested by each laser in its end step; a
// switch flips every laser of its own family in the room.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objLaser : public engine::Instance {
  QLMR_OBJECT(objLaser, engine::Instance, 15100)
 public:
  double killer = 0;
  QLMR_VARS(killer)
  void ev_create() override;
  void ev_end_step() override;
};

#define QLMR_LASER(Cls, Index)                 \
  class Cls : public objLaser {                \
    QLMR_OBJECT(Cls, objLaser, Index)          \
   public:                                     \
    void ev_create() override;                 \
  };
QLMR_LASER(objLaserOffH, 15101)
QLMR_LASER(objLaserOnH, 15102)
QLMR_LASER(objLaserOffV, 15103)
QLMR_LASER(objLaserOnV, 15104)
QLMR_LASER(objCLaserOffH, 15105)
QLMR_LASER(objCLaserOnH, 15106)
QLMR_LASER(objCLaserOffV, 15107)
QLMR_LASER(objCLaserOnV, 15108)
#undef QLMR_LASER

#define QLMR_LASER_SWITCH(Cls, Index)          \
  class Cls : public engine::Instance {        \
    QLMR_OBJECT(Cls, engine::Instance, Index)  \
   public:                                     \
    double collision = 0;                      \
    QLMR_VARS(collision)                       \
    void ev_create() override;                 \
    void ev_step() override;                   \
    void col_objBullet(objBullet& other);      \
    void col_objPlayer(objPlayer& other);      \
    void ev_user(int n) override;              \
  };
QLMR_LASER_SWITCH(objLaserSwitch, 15109)
QLMR_LASER_SWITCH(objCLaserSwitch, 15110)
#undef QLMR_LASER_SWITCH

namespace hazards {
// The ceiling lasers swapped (an "Off" one lit and deadly, an "On" one dark) or as named.
void swap_ceiling_lasers(bool inverted);
}  // namespace hazards
