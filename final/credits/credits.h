#pragma once
// The credits room: the floors' backgrounds and film bars behind it, a platform
// that rises for a tower of stage blocks, one walker per stage carrying its block
// in on a rope, confetti, the rolling credits text, the closing zoom-out over the
// tower and the way back to the reception.
#include <string>
#include <vector>

#include "engine/engine.h"

class objCreditsBGController : public engine::Instance {
  QLMR_OBJECT(objCreditsBGController, engine::Instance, 52040)
 public:
  double t = 0, black_bars = 1, bar_anim_length = 50, bar_scroll_min_speed = 0.5, bar_scroll_max_speed = 8,
         bar_scroll_speed = 8, bar_y = -96, bar_rise_distance = 48, bar_render_x = 0, bar_length = 32,
         bar_height = 96, overlay_alpha = 1, bg_fade_interval = 2000, bg_fade_index = 0, bg_amnt = 6;
  std::vector<double> bg_sprite, bg_x, bg_y, bg_x_spd, bg_y_spd, bg_alpha, bg_fade;
  QLMR_VARS(t, black_bars, bar_scroll_speed, bar_y, bar_render_x, overlay_alpha, bg_fade_index, bg_x, bg_y, bg_alpha,
            bg_fade, bar_anim_length, bar_scroll_min_speed, bar_scroll_max_speed, bar_rise_distance, bar_length,
            bar_height, bg_fade_interval, bg_amnt, bg_sprite, bg_x_spd, bg_y_spd)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_draw_gui() override;
};

class objCreditsPlatform : public engine::Instance {
  QLMR_OBJECT(objCreditsPlatform, engine::Instance, 52041)
 public:
  double up = 0, t = 0, rise_dur = 150, target_y = 7680, shakeX = 3.5;
  QLMR_VARS(up, t, shakeX, rise_dur, target_y)
  void ev_create() override;
  void ev_step() override;
};

class objCreditsConfetti : public engine::Instance {
  QLMR_OBJECT(objCreditsConfetti, engine::Instance, 52042)
 public:
  double rot_speed = 0, fade_out = 0;
  QLMR_VARS(rot_speed, fade_out)
  void ev_create() override;
  void ev_step() override;
};

// Part of the credits' set, though nothing places or makes one.
class objCreditsStar : public engine::Instance {
  QLMR_OBJECT(objCreditsStar, engine::Instance, 52043)
 public:
  void ev_create() override;
  void ev_outside_room() override;
};

// Holding S runs the credits ten times as fast.
class objSkipForwardTime : public engine::Instance {
  QLMR_OBJECT(objSkipForwardTime, engine::Instance, 52044)
 public:
  void ev_step() override;
  void ev_room_end() override;
};

class objCreditsBlock : public engine::Instance {
  QLMR_OBJECT(objCreditsBlock, engine::Instance, 52045)
 public:
  std::string state = "swinging", maker, stageName;
  double index = 0, assignsprite = 0, fade_in_name = 0, maker_alpha = 0, hue = 0;
  QLMR_VARS(state, maker, stageName, index, assignsprite, fade_in_name, maker_alpha, hue)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_draw() override;

 private:
  void settle(bool on_blocks);
};

class objCreditsDude : public engine::Instance {
  QLMR_OBJECT(objCreditsDude, engine::Instance, 52046)
 public:
  double myBlock = engine::noone, idx = 0, t = 0, targX = 176, target_x_dur = 150, angle = -90, magnitude = 35,
         rope_len = 64, X = 0, Y = 0, addY = 96, addY_spd = 0, addY_accel = -0.1, dropped = 0;
  QLMR_VARS(myBlock, idx, t, angle, magnitude, X, Y, addY, dropped, targX, target_x_dur, rope_len, addY_spd, addY_accel)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_outside_room() override;
  void ev_draw() override;
};

class objCreditsController : public engine::Instance {
  QLMR_OBJECT(objCreditsController, engine::Instance, 52047)
 public:
  double t = 0, remaining = -1, sprites = -1, spent = 0, zoom = 0, fade_in_text_index = -1, fade_in_text_alpha = 0,
         fade_in_text_active = 0, fade_out = 0, fade_out_alpha = 0, credits_line_list = -1, credits_y_offset = 900,
         credits_scroll_spd = 0, credits_y = 0, credits_current_font = -1, cam_scroll_spd = 0.5,
         cam_dist_per_block = 150, cam_scrolled_dist = 100, can_drop_block = 1, zoom_out_dur = 310, zoom_out_t = 0,
         d = engine::noone, walkers = 0;
  std::string maker = "oops", stageName = "oops";
  std::vector<std::string> fade_in_text{"Quillmarch 2", "A game made by over 40 individuals!"};
  QLMR_VARS(t, spent, zoom, fade_in_text_index, fade_in_text_alpha, fade_in_text_active, fade_out, fade_out_alpha,
            credits_y_offset, credits_scroll_spd, cam_scrolled_dist, can_drop_block, zoom_out_t, walkers, maker,
            stageName, remaining, sprites, credits_line_list, credits_y, credits_current_font, cam_scroll_spd,
            cam_dist_per_block, zoom_out_dur, d, fade_in_text)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
  void ev_draw_gui() override;
  void ev_room_end() override;
  void ev_destroy() override;
};

// The credits text's lines, from the file shipped beside the program; a missing
// or unreadable file reads as none (with one debug line).
std::vector<std::string> creditsReadLines(const std::string& name);
// The walker's sprite for a contest stage.
int creditsStageSprite(double stage);
