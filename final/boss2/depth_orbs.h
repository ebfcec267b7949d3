#pragma once
// Orbs that hurt only where they reach the ship's plane: the curve orb slides
// from the boss to where the ship was, marks it and flies at the screen; the
// wave orb bobs through the plane as its wall crosses the room; the impact orb
// falls from deep in the tunnel onto its mark and bursts into flat orbs.
#include "final/boss2/hazards.h"

class objMirvoFB2P3DCurveOrb : public objMirvoPseudo3DHazard {
  QLMR_OBJECT(objMirvoFB2P3DCurveOrb, objMirvoPseudo3DHazard, 52014)
 public:
  double t = 0, launch_zspd = -15, snap_to_target_dur = 40, time_before_launch = 40, target_pos_x = 0,
         target_pos_y = 0, fade_out = 0;
  QLMR_VARS(t, target_pos_x, target_pos_y, fade_out, launch_zspd, snap_to_target_dur, time_before_launch)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
};

class objMirvoFB2P3DWaveOrb : public objMirvoPseudo3DHazard {
  QLMR_OBJECT(objMirvoFB2P3DWaveOrb, objMirvoPseudo3DHazard, 52015)
 public:
  double t = 0, fade_out = 0, total_dist = 0, initial_z_pos = 25, wave_freq = 100, wave_dist = 26, travel_dist = 0;
  QLMR_VARS(t, fade_out, total_dist, travel_dist, initial_z_pos, wave_freq, wave_dist)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override {}
};

class objMirvoFB2P3DImpactOrb : public objMirvoPseudo3DHazard {
  QLMR_OBJECT(objMirvoFB2P3DImpactOrb, objMirvoPseudo3DHazard, 52016)
 public:
  double fade_out = 0, projectile_count = 8, projectile_size = 20, projectile_speed = 3;
  QLMR_VARS(fade_out, projectile_count, projectile_size, projectile_speed)
  void ev_create() override;
  void ev_step() override;
  void ev_destroy() override;
};

double scrMirvoFB2P3DCurveOrb(double x, double y, double z, double tx, double ty);
double scrMirvoFB2P3DImpactOrb(double x, double y, double zspeed, double count);
double scrMirvoFB2P3DWaveOrbLine(double x, double y, double dir, double spd, double count, double spacing,
                                 double t_step, double travel_dist);
double scrMirvoFB2P3DWaveOrb(double x, double y, double unused, double dir, double spd);
