#pragma once
// The boss's thrown cane: it glides in, spins onto its aim (the Kid, or a
// random downward angle), shows an aiming line, shoots off and sticks in the
// first block it meets. It kills on touch for its whole life.
#include <cmath>

#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objMirvoFBPCane : public objPlayerKiller {
  QLMR_OBJECT(objMirvoFBPCane, objPlayerKiller, 50010)
 public:
  double target_player = 1, fade_in = 1, shot_spd = 10, spin_length = 60, stuck_length = 100, spawn_spd = 0,
         spawn_dir = 0, lock_in_place = 0, t = 0, start_angle = 0, target_angle = 0, spin_finished = 0, collided = 0,
         line_alpha = 0;
  QLMR_VARS(target_player, fade_in, shot_spd, spin_length, stuck_length, spawn_spd, spawn_dir, lock_in_place, t,
            start_angle, target_angle, spin_finished, collided, line_alpha)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_outside_room() override;
  void ev_animation_end() override;
  void ev_draw() override;
};

// Optional arguments after the first four; NaN for one not given.
struct FBPCaneArgs {
  double shot_spd = NAN, spin_length = NAN, stuck_length = NAN, spawn_spd = NAN, spawn_dir = NAN,
         lock_in_place = NAN;
};

double scrFBPCane(double x, double y, double target_player, double fade_in, const FBPCaneArgs& a = {});
