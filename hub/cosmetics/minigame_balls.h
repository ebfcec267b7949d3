/*
 * Declares the minigame's instances as plain state plus event overrides, with minigameScoreText as
 * the one free function. Every field is a double, flags included, which hold 0 or 1. The initial
 * values here are mostly set again in ev_create, so a changed default has to be changed in both
 * places.
 */
#pragma once
// What flies and stings on the minigame floor: the ordinary ball, the golden
// ball, the spiky ball and the floor spikes, the points text they leave and the
// confetti of a new best.
#include "engine/engine.h"

class objMirvoMinigameBall : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameBall, engine::Instance, 20030)
 public:
  // player_touched and wall_touched latch on the first kick and on the first bounce after it, so
  // each sets alarm 0 only once. aim_assist_amnt runs from 0 (no help) to 1 (fixed angles).
  double active = 0, shrink = 0, brightness = 125, glow_alpha = 0, glow_t = 0, collision_spd_mult = 0.5, max_spd = 10,
         aim_assist_amnt = 0.5, player_touched = 0, wall_touched = 0, points_on_destroy = 0,
         collision_cooldown_t = 0;
  QLMR_VARS(active, shrink, brightness, glow_alpha, glow_t, collision_spd_mult, max_spd, aim_assist_amnt,
            player_touched, wall_touched, points_on_destroy, collision_cooldown_t)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_destroy() override;
  // Leaving the room pays nothing, since points_on_destroy is set only right before a scoring
  // destroy.
  void ev_outside_room() override { instance_destroy(); }
  void ev_draw() override;
};

class objMirvoMinigameGoldenBall : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameGoldenBall, engine::Instance, 20031)
 public:
  // points_on_collision is paid per hit, points_on_destroy once at the end. slow_down is set by
  // user event 0 and isn't cleared again.
  double active = 0, shrink = 0, brightness = 125, glow_alpha = 0, points_on_destroy = 0, collision_cooldown_t = 0,
         halo_alpha = 0, halo_angle = 0, max_spd = 9, on_hit_spd = 7, slow_down = 0, points_on_collision = 10;
  QLMR_VARS(active, shrink, brightness, glow_alpha, points_on_destroy, collision_cooldown_t, halo_alpha, halo_angle,
            max_spd, on_hit_spd, slow_down, points_on_collision)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_destroy() override;
  void ev_outside_room() override { instance_destroy(); }
  void ev_draw() override;
};

class objMirvoMinigameSpikyBall : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameSpikyBall, engine::Instance, 20032)
 public:
  // points_on_collision is negative because it is added to the score, not subtracted.
  double active = 0, shrink = 0, brightness = 125, max_spd = 9, points_on_collision = -10;
  QLMR_VARS(active, shrink, brightness, max_spd, points_on_collision)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override { instance_destroy(); }
  void ev_draw() override;
};

class objMirvoMinigameSpike : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameSpike, engine::Instance, 20033)
 public:
  // target_y is recomputed from active each step, so raising or sinking a spike means changing
  // active only.
  double active = 0, target_y = 0, point_penalty = -10;
  QLMR_VARS(active, target_y, point_penalty)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objMirvoMinigameBallScoreText : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameBallScoreText, engine::Instance, 20034)
 public:
  // text_scale_t counts up to text_scale_dur and then stops, leaving text_scale at its last value.
  double text_score = 0, text_scale = 1, text_scale_dur = 30, text_scale_t = 0, fade_out = 0;
  QLMR_VARS(text_score, text_scale, text_scale_dur, text_scale_t, fade_out)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};

class objMirvoMinigameConfetti : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameConfetti, engine::Instance, 20035)
 public:
  // rot_speed is drawn once per piece, so each keeps its own spin in degrees a step.
  double rot_speed = 0, fade_out = 0;
  QLMR_VARS(rot_speed, fade_out)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
};

// Creates the floating points text at (x, y).
void minigameScoreText(double x, double y, double points);
