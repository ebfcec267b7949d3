#pragma once
// Two projectiles of the boss's own attacks: the helix pair, an unseen
// carrier that races two deadly orbs across the room while they swing about
// its height in opposite phase; and the closing ring, fading orbs that spin
// down about a point, close in on it and end in one explosion.
#include <vector>

#include "engine/engine.h"

class objMirvoFBHelixOrbs : public engine::Instance {
  QLMR_OBJECT(objMirvoFBHelixOrbs, engine::Instance, 51009)
 public:
  double spd = 1, orb_size = 32, acceleration = 0.07, seperation = 64, wiggle_spd = 3.7, t = 0, orbs_spawned = 0;
  double orb[2] = {-4, -4};
  QLMR_VARS(spd, orb_size, acceleration, seperation, wiggle_spd, t, orbs_spawned, orb)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  QLMR_DRAWS_NOTHING(objMirvoFBHelixOrbs)
};

class objMirvoFBOrbShrinkingCircle : public engine::Instance {
  QLMR_OBJECT(objMirvoFBOrbShrinkingCircle, engine::Instance, 51010)
 public:
  double orb_amnt = 6, orb_size = 32, start_rad = 96, rad = 96, time_before_shrink = 50, shrink_length = 80,
         initial_spd = -10, target_spd = 0, spd = -10, spd_change_dur = 25, t = 0, magic_circle_angle = 0,
         magic_circle_alpha = 0, dir = 0, orbs_set = 0, projectile_count = 0;
  std::vector<double> orb;
  QLMR_VARS(orb_amnt, orb_size, start_rad, rad, time_before_shrink, shrink_length, initial_spd, target_spd, spd, t,
            magic_circle_alpha, dir, orbs_set, projectile_count, orb, spd_change_dur, magic_circle_angle)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
};

// Makes a closing ring at (x, y) and returns its id.
double scrFBPOrbShrinkingCircle(double x, double y, double orb_amnt, double orb_size, double start_rad,
                                double time_before_shrink, double shrink_length, double initial_spd,
                                double target_spd);
