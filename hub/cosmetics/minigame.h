#pragma once
// The minigame floor's machinery: the round controller with its launch
// timetable, the cannons, the score display and its clock, the best-score
// board, the arena zoom, the start button, the lock wall, the point fields,
// the arena walls and the target.
#include <vector>

#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"

class objPlayer;

class objMirvoMinigameCannonController : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameCannonController, engine::Instance, 20010)
 public:
  double t = 0, active = 0, cannon_amnt = 5, ball_counter = 0, golden_ball_reward = 100, high_score_achieved = 0,
         player_speed = 5, clear_text_t = 0, clear_text_scale_dur = 30, clear_text_scale = 0, clear_text_alpha = 1,
         clear_text_fade_in = 0, clear_text_fade_out = 0;
  std::vector<double> cannon;  // the cannon instances' ids, left to right
  QLMR_VARS(t, active, cannon_amnt, cannon, ball_counter, golden_ball_reward, high_score_achieved, player_speed,
            clear_text_t, clear_text_scale_dur, clear_text_scale, clear_text_alpha, clear_text_fade_in,
            clear_text_fade_out)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objMirvoMinigameCannonController)
  void ev_draw_gui() override;

 private:
  void start_round();
  void finish_round();
  void reset_floor();
};

// Leaves a launch command on cannon `c` of the controller; the cannon fires at its step.
void scrMirvoLaunchBall(objMirvoMinigameCannonController& ctl, double c, double kind = 0);
double scrMirvoGetRandomCannonNum(objMirvoMinigameCannonController& ctl);

// The round's round-length in steps, shared by the controller and the clock.
inline constexpr double kMinigameRoundSteps = 3780;

class objMirvoMinigameCannon : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameCannon, engine::Instance, 20011)
 public:
  double shoot = 0, ball = 0, ball_spd = 7, ball_dir = 90;
  QLMR_VARS(shoot, ball, ball_spd, ball_dir)
  void ev_create() override;
  void ev_step() override;
  void ev_animation_end() override;
};

class objMirvoMinigameScoreUI : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameScoreUI, engine::Instance, 20012)
 public:
  double old_score = 0, fade_out = 0, t = 0, finish_t = kMinigameRoundSteps, clock_val = 0, clock_arrow_angle = 0,
         ui_x = 42, ui_y = -50, ui_target_y = 90, ui_scale = 1;
  QLMR_VARS(old_score, fade_out, t, finish_t, clock_val, clock_arrow_angle, ui_x, ui_y, ui_target_y, ui_scale)
  void ev_create() override;
  void ev_step() override;
  void ev_end_step() override;
  QLMR_DRAWS_NOTHING(objMirvoMinigameScoreUI)
  void ev_draw_gui() override;
};

class objMirvoMinigameHighscoreBoard : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameHighscoreBoard, engine::Instance, 20013)
 public:
  void ev_create() override { image_speed = 0.25; }
  void ev_draw() override;
};

class objMirvoMinigameCamZoomController : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameCamZoomController, engine::Instance, 20014)
 public:
  double zoom_out = 0, aspect_vertical = 0.76, min_zoom = 400, max_zoom = 672, zoom_t = 0, zoom_dur = 30;
  QLMR_VARS(zoom_out, aspect_vertical, min_zoom, max_zoom, zoom_t, zoom_dur)
  void ev_step() override;
};

class objMirvoMinigameCamZoomTrigger : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameCamZoomTrigger, engine::Instance, 20015)
 public:
  double zoom_out = 1;
  QLMR_VARS(zoom_out)
  void col_objPlayer(objPlayer& other);
};

class objMirvoMinigameButton : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameButton, engine::Instance, 20016)
 public:
  double pressed = 0, img_speed = 0, img_index = 0;
  QLMR_VARS(pressed, img_speed, img_index)
  void ev_create() override;
  void ev_step() override;
};

// Shuts the arena's entrance while a round runs, by taking its sprite as mask.
class objMirvoMinigameLockWall : public objBlock {
  QLMR_OBJECT(objMirvoMinigameLockWall, objBlock, 20017)
 public:
  void ev_create() override;
};

class objMirvoMinigamePointField : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigamePointField, engine::Instance, 20018)
 public:
  double points_rewarded = 1;
  QLMR_VARS(points_rewarded)
};

// The arena's floor, ceiling and back wall.
class objMirvoMinigameWall : public objMirvoBlockWithShadow {
  QLMR_OBJECT(objMirvoMinigameWall, objMirvoBlockWithShadow, 20019)
};

class objMirvoMinigameTarget : public engine::Instance {
  QLMR_OBJECT(objMirvoMinigameTarget, engine::Instance, 20020)
 public:
  double blue_glow = 0, red_glow = 0, yellow_glow = 0, text_x = 0, blue_y = 152, red_y = 64;
  QLMR_VARS(blue_glow, red_glow, yellow_glow, text_x, blue_y, red_y)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
