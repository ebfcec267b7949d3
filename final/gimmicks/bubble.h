#pragma once
// The capture bubble: swallows the Kid on touch, is steered with the arrows,
// bounces off walls, drifts in propeller wind and pops after a while, on a
// killer or on a jump. Beside it, the one-time jump prompt and its two strips.
#include "engine/engine.h"

class objPlayer;
class objPlayerKiller;

class objMirvoBubble : public engine::Instance {
  QLMR_OBJECT(objMirvoBubble, engine::Instance, 47010)
 public:
  double active = 0, t = 0, duration = 250, jump_cooldown = 20;
  double x_spd = 0, y_spd = 0, acceleration = 0.4, deceleration = 0.25, max_speed = 4.5;
  double wind_accel_x = 0, wind_accel_y = 0, wind_max_accel_x = 6, wind_max_accel_y = 6, wind_decel = 0.5;
  double player_start_x = 0, player_start_y = 0, player_x = 0, player_y = 0, player_xscale = 1;
  double draw_xscale = 1, draw_yscale = 1, boing_spd = 40, boing_amnt = 0;
  QLMR_VARS(active, t, duration, jump_cooldown, x_spd, y_spd, acceleration, deceleration, max_speed, wind_accel_x,
            wind_accel_y, wind_max_accel_x, wind_max_accel_y, wind_decel, player_start_x, player_start_y, player_x,
            player_y, player_xscale, draw_xscale, draw_yscale, boing_spd, boing_amnt)
  void ev_create() override;
  void ev_destroy() override;
  void ev_end_step() override;
  void ev_draw() override;
  void col_killer(objPlayerKiller& other);
  void col_player(objPlayer& other);

 private:
  void bounce(double& pos, double spd, double& axis_spd, bool horizontal);
};

// A propeller's wind on a bubble: the bubble clamps and decays it itself.
void scrMirvoBubbleAddWind(engine::Instance& bubble, double ax, double ay);

class objMirvoBubbleJumpSign : public engine::Instance {
  QLMR_OBJECT(objMirvoBubbleJumpSign, engine::Instance, 47011)
 public:
  double active = 0, t = 0, anim_dur = 40, target_alpha = 1, target_scale = 2;
  QLMR_VARS(active, t, anim_dur, target_alpha, target_scale)
  void ev_create() override;
  void ev_step() override;
};

// Invisible strips: the lower one shows the prompt, the upper one hides it.
class objMirvoBubbleActivateSign : public engine::Instance {
  QLMR_OBJECT(objMirvoBubbleActivateSign, engine::Instance, 47012)
 public:
  void col_player(objPlayer& other);
};

class objMirvoBubbleDeactivateSign : public engine::Instance {
  QLMR_OBJECT(objMirvoBubbleDeactivateSign, engine::Instance, 47013)
 public:
  void ev_create() override;
  void col_player(objPlayer& other);
};
