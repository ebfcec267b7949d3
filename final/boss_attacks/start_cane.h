#pragma once
// The opening canes: a spinning cane glides to a point, spins there for a set
// time and bursts into an attack (a ring or fountain of orbs, a ring of squish
// orbs; the warm-up's first cane a row of hover-beam orbs, a ring of ricochet
// orbs or a bubble). It kills on touch all the while.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFBPStartAttackCane2 : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPStartAttackCane2, objPlayerKiller, 50012)
 public:
  double attack_type = 0, spin_dur = 50, target_x = 0, target_y = 0, t = 0, spin_spd = -30, lerp_spd = 0.15;
  QLMR_VARS(attack_type, spin_dur, target_x, target_y, t, spin_spd, lerp_spd)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;

 protected:
  virtual void release();
};

class objMirvoFBPStartAttackCane : public objMirvoFBPStartAttackCane2 {
  QLMR_OBJECT(objMirvoFBPStartAttackCane, objMirvoFBPStartAttackCane2, 50013)
 public:
  void ev_create() override;

 protected:
  void release() override;
};

double scrFBPStartAttackCane2(double x, double y, double target_x, double target_y, double spin_dur,
                              double attack_type);
