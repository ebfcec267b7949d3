#pragma once
// The boss's shield: a controller that makes a ring of orbs, turns it while
// more than two are left, then gathers the last ones into a pair or a single
// orb; and the orbs, which stop the Kid's bullets, take three hits, heal when
// left alone and burst into a ring of deadly orbs when broken.
#include <vector>

#include "engine/engine.h"

class objBullet;

class objMirvoFinalBossShieldOrbCircle : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossShieldOrbCircle, engine::Instance, 51002)
 public:
  double shield_orb_amnt = 5, available_orbs = 5, old_available_orbs = 5, rad = 0, rad_target = 64,
         rad_anim_dur = 15, initial_spd = -10, target_spd = -1, spd = -10, spd_change_dur = 50, t = 0,
         snap_to_pos_t = 0, snap_to_pos_dur = 20, dir = 0, orbs_set = 0;
  std::vector<double> orb, initial_orb_x, initial_orb_y;
  QLMR_VARS(shield_orb_amnt, available_orbs, old_available_orbs, rad, rad_target, initial_spd, target_spd, spd, t,
            snap_to_pos_t, dir, orbs_set, orb, rad_anim_dur, spd_change_dur, snap_to_pos_dur, initial_orb_x,
            initial_orb_y)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

class objMirvoFinalBossShieldOrb : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalBossShieldOrb, engine::Instance, 51003)
 public:
  double hp = 3, max_hp = 3, regen = 0, dur_before_regen = 80, regen_rate = 0.1, glow_t = 0, glow_alpha = 0;
  QLMR_VARS(hp, max_hp, regen, dur_before_regen, regen_rate, glow_t, glow_alpha)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
  void col_objBullet(objBullet& bullet);
};

double scrFBSpawnShieldOrbCircle(double x, double y, double count, double rad, double initial_spd, double target_spd);
