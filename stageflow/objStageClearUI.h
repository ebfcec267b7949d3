/*
 * Declares the screen as one object whose public fields hold both the settings and the running
 * state of its animation. Two clocks matter: timer runs from creation and places each phase, while
 * stats_timer is reset between statistics and paces the count. The values to show are filled in
 * from outside the create event, through getCurrentStageInfo, and the drawing reads what the step
 * has worked out.
 */
#pragma once
// The stage-clear screen: rainbow rings, the title, the attempt's statistics
// counted up, and the way back to the hub.
#include <string>
#include <vector>

#include "engine/engine.h"

// Persistent, so it is created in the cleared stage and carried through rStageClear into the room
// after it.
class objStageClearUI : public engine::Instance {
  QLMR_OBJECT(objStageClearUI, engine::Instance, 16050)
 public:
  // Attempt statistics and their count-up.
  double stage_time = 0, stage_deaths = 0, stage_total_secrets = 0, stage_secrets_found = 0;
  // The numbers on screen. Each climbs to its stage_ counterpart and is capped there; a value
  // below its total is what tells countStep that work is left.
  double ui_stage_time = 0, ui_stage_deaths = 0, ui_stage_secrets_found = 0;
  // stats_timer holds back counting until it exceeds stats_count_delay; stats_incr_timer counts
  // the steps since the last increment.
  double stats_timer = 0, stats_incr_timer = 0, stats_count_delay = 20;
  // Steps between increments and the size of one. They are set anew by countStep before each
  // statStep, which has no other source for them.
  double _stat_frequency = 0, _stat_increment = 0;
  // Icons rest at scale 2, jump to the maximum on an increment and ease back in ev_step.
  double ui_time_icon_scale = 2, ui_deaths_icon_scale = 2, ui_secret_icon_scale = 2, ui_icon_max_scale = 2.3;
  int sfx_time_incr = -1, sfx_death_incr = -1, sfx_secret_incr = -1;
  // Layout and motion of the statistics.
  int stats_font = -1;
  double stats_x = 400, stats_y = 336, stats_icon_y = 288, stats_pad = 160;
  double stats_add_y = 0, stats_add_y_target = 32, stats_alpha = 0, stats_angle = 0;
  int text_col = 0, outline_col = 0;
  // Title.
  std::string sc_string = "STAGE CLEAR";
  double sc_string_size = 11;
  int sc_font = -1;
  // Durations are in steps and depend on each other: the title's delays and lengths must add up to
  // less than sc_time_until_stats_show.
  double sc_letter_outline_size = 7, sc_letter_delay = 5, sc_fade_delay = 10, sc_letter_anim_length = 40;
  double sc_sat_change_delay = 40, sc_letter_shine_anim_length = 30, sc_initial_sat = 150;
  double sc_letter_distance = 50, sc_time_until_stats_show = 180, sc_move_anim_length = 30;
  double sc_add_y_when_end = -128;
  // One entry per character of sc_string, sized in ev_create.
  std::vector<double> sc_letter_alpha, sc_letter_add_y, sc_letter_hue, sc_letter_sat;
  // Background, bars, prompt and closing.
  double timer = 0, bg_anim_length = 40, bg_size = 0, bg_target_size = 700;
  // shader_surf holds a surface owned by this object and freed in ev_destroy; -4 stands for none.
  double shader = -1, u_time = -1, shader_surf = -4, shader_timer = 0;
  double shader_timer_max_spd = 0.03, shader_timer_min_spd = 0.003, shader_timer_spd = 0.03;
  double bar_anim_length = 20, bar_height = 96, bar_length = 32, bar_rise_distance = 72, bar_y = -96;
  double bar_scroll_max_speed = 8, bar_scroll_min_speed = 0.5, bar_scroll_speed = 8, bar_render_x = 0;
  std::string continue_string;
  double continue_x = 400, continue_y = 464, continue_alpha = 0, continue_anim_length = 50;
  // warp_to_lobby turns 1 once, on the accepted press, and starts black_circle_timer.
  double warp_to_lobby = 0, black_circle_timer = 0, black_circle_size = 0, black_circle_target_size = 700;
  double black_circle_anim_length = 40, additional_time_before_warp = 50;
  int BGM = -1;
  // Lengths in seconds; totalLength has to stay the sum of the other two for the loop to join.
  double introLength = 7.388, loopLength = 29.531, totalLength = 36.919, fanfare = -1;

  QLMR_VARS(stage_time, stage_deaths, stage_total_secrets, stage_secrets_found, ui_stage_time, ui_stage_deaths,
            ui_stage_secrets_found, stats_timer, stats_incr_timer, _stat_frequency, _stat_increment, stats_add_y,
            stats_alpha, sc_letter_alpha, sc_letter_add_y, timer, bg_size, shader_timer_spd, bar_y, bar_render_x,
            continue_string, continue_alpha, warp_to_lobby, black_circle_timer, black_circle_size, fanfare,
            stats_count_delay, ui_time_icon_scale, ui_deaths_icon_scale, ui_secret_icon_scale, ui_icon_max_scale,
            sfx_time_incr, sfx_death_incr, sfx_secret_incr, stats_font, stats_x, stats_y, stats_icon_y, stats_pad,
            stats_add_y_target, stats_angle, text_col, outline_col, sc_string, sc_string_size, sc_font,
            sc_letter_outline_size, sc_letter_delay, sc_fade_delay, sc_letter_anim_length, sc_sat_change_delay,
            sc_letter_shine_anim_length, sc_initial_sat, sc_letter_distance, sc_time_until_stats_show,
            sc_move_anim_length, sc_add_y_when_end, sc_letter_hue, sc_letter_sat, bg_anim_length, bg_target_size,
            shader, u_time, shader_surf, shader_timer, shader_timer_max_spd, shader_timer_min_spd, bar_anim_length,
            bar_height, bar_length, bar_rise_distance, bar_scroll_max_speed, bar_scroll_min_speed, bar_scroll_speed,
            continue_x, continue_y, continue_anim_length, black_circle_target_size, black_circle_anim_length,
            additional_time_before_warp, BGM, introLength, loopLength, totalLength)

  void ev_create() override;
  void ev_step() override;
  // Alarm 0 is the exit, set by countStep.
  void ev_alarm(int n) override;
  void ev_room_start() override;
  void ev_destroy() override;
  QLMR_DRAWS_NOTHING(objStageClearUI)
  void ev_draw_gui() override;

  // Fills the four statistics from the attempt just finished.
  void getCurrentStageInfo();

 private:
  // Runs once per step after the statistics have faded in.
  void countStep();
  // One increment of a statistic: shown value, total, icon scale, sound.
  void statStep(double& v, double total, double& scale, int sound);
};

// Fills the statistics of a stage-clear screen (run with the screen as self).
void scrStageClearUIGetCurrentStageInfo(objStageClearUI& self);

// Hours, minutes and seconds of a time in whole seconds: 75 reads "0:01:15".
std::string stageClearTimeText(double t);
