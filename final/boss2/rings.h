#pragma once
// Ring controllers of the purple and red stars: the speed ring closes a turning
// circle of orbs on the room centre and bursts into squish orbs; the collapse
// ring spins three harmless orbs round the ship, widens, and sends each dashing
// through the centre as a squish orb.
#include <vector>

#include "engine/engine.h"

class objMirvoFB2PSpeedRing : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2PSpeedRing, engine::Instance, 52017)
 public:
  double orb_amnt = 10, orb_size = 48, start_rad = 700, rad = 700, shrink_length = 300, spd = 0, spin_dir = 1, t = 0,
         dir = 0, projectile_count = 12, fade_out = 0, orbs_set = 0;
  std::vector<double> orb;
  QLMR_VARS(orb_amnt, rad, shrink_length, spin_dir, t, dir, projectile_count, fade_out, orbs_set, orb, orb_size,
            start_rad, spd)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objMirvoFB2PCollapseRing : public engine::Instance {
  QLMR_OBJECT(objMirvoFB2PCollapseRing, engine::Instance, 52018)
 public:
  double orb_amnt = 3, orb_size = 48, start_rad = 150, expand_rad = 200, rad = 150, spin_dir = 1, start_angle = 400,
         target_angle = 0, spin_dur = 40, expand_dur = 20, is_expanding = 0, dash_orb_spd = 30,
         dash_orb_squish_amnt = 0.01, t = 0, dir = 0, fade_out = 0, orbs_set = 0;
  std::vector<double> orb;
  QLMR_VARS(orb_amnt, rad, spin_dir, start_angle, target_angle, is_expanding, t, dir, fade_out, orbs_set, orb, orb_size,
            start_rad, expand_rad, spin_dur, expand_dur, dash_orb_spd, dash_orb_squish_amnt)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_destroy() override;
  // Sets the spin sense, and the start and end angles that follow it.
  void set_spin(double sense);
};

double scrMirvoFB2PSpeedRing(double x, double y, double orb_amnt, double shrink_length, double spin_dir,
                             double projectile_count);
double scrMirvoFB2PCollapseRing(double x, double y, double orb_amnt, double spin_dir);
