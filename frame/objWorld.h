/*
 * Declares the single instance that runs the game around the rooms. Creation lays out the pause
 * menu, and the game start event fills the globals and label lists and moves on to the next room.
 * Each step then handles the pause toggle, restart and clocks before handing over to pause_step,
 * while ev_draw_gui paints the menu. The parts meet in global.gamePaused, flipped by user event 2,
 * and in pause_anim_progress, which blocks restarting and hides the room for as long as it is
 * above zero.
 */
#pragma once
// The persistent world controller: start-up, clocks, restart, function keys, room start,
// music fades and the pause menu with its pages.
#include <string>
#include <vector>

#include "engine/engine.h"

// Other events work on the same members as the menu pages, so the pages are methods of this class
// and need no separate state object.
class objWorld : public engine::Instance {
  QLMR_OBJECT(objWorld, engine::Instance, 0)
 public:
  // Pause menu state; the create event gives every one its start value.
  double pause_stage_total_secrets = 0, pause_stage_secrets_found = 0, pause_timer = 0, pause_anim_timer = 0,
         pause_anim_timer_length = 20, pause_anim_progress = 0, pause_input_delay = 0,
         pause_music_fade_time = 500, pause_music_volume = 0.4, pause_option_input_timer = 0,
         pause_option_repeat_input_delay = 25, pause_option_move_intervals = 5, pause_option_vol_timer = 0,
         pause_top_option_num = -1;
  // Holds "Resume", "Cosmetics", "Options" and "Exit" after creation, in the order in which they
  // are numbered from 0.
  std::vector<std::string> pause_top_option_text;
  // The positions here match a GUI of 800 by 608, for example pause_sprite_x at 800 / 2 = 400 and
  // pause_exit_y at 608 / 2 - 40 = 264. The create event works them out again from the real size,
  // so a change to the layout has to be made there to take effect. The members ending in max_index
  // for the options and binding pages equal the number of rows, not the last index: 9 options and
  // 10 binding rows.
  double pause_top_option_selected = 0, pause_top_option_theta = 0, pause_top_option_anim_spd = 20,
         pause_top_option_text_angle = 0, pause_top_option_text_scale = 1, pause_top_option_arrow_move = 0,
         pause_surf_blur_intensity = 0, pause_surf_blur_max_intensity = 6, pause_bar_scroll_speed = 0.5,
         pause_bar_scroll_min_speed = 0.5, pause_bar_scroll_max_speed = 8, pause_bar_y = -96,
         pause_bar_rise_distance = 72, pause_bar_render_x = 0, pause_bar_length = 32, pause_bar_height = 96,
         pause_right_stats_alpha = 1, pause_right_stats_add_alpha = 0.1, pause_right_stats_change_freq = 150,
         pause_BG_alpha = 0, pause_BG_max_alpha = 0.3, pause_BG_x = 0, pause_BG_y = 0,
         pause_BG_scroll_h_speed = 0.6, pause_BG_scroll_v_speed = 0.6, pause_BG_col = 16777215,
         pause_BG_col1 = 13547610, pause_BG_col2 = 7350940, pause_sprite_x = 400, pause_sprite_y = 304,
         pause_sprite_alpha = 0, pause_navigation_text_alpha = 0, pause_navigation_text_travel = 0,
         pause_navigation_text_travel_distance = 64, pause_navigation_text_y = 520, pause_fade_spd = 0.15,
         pause_black_overlay_alpha = 0, pause_cosmetics_alpha = 0, pause_options_alpha = 0,
         pause_options_keyboard_alpha = 0, pause_options_controller_alpha = 0, pause_exit_alpha = 0,
         pause_exit_hub_alpha = 0, pause_options_keybind_menu = 0, pause_exit_menu = 0,
         pause_cosmetic_index = 0, pause_cosmetic_max_index = 20, pause_cosmetic_image_index = 0,
         pause_cosmetic_image_index_spd = 0.2, pause_cosmetic_slot_cursor_index = 0,
         pause_cosmetic_slot_cursor_index_spd = 0.3, pause_cosmetic_slot_cursor_scale = 1,
         pause_cosmetic_slot_sep = 64, pause_cosmetic_x = 100, pause_cosmetic_hat_y = 180,
         pause_cosmetic_pet_y = 430, pause_cosmetic_tiles_per_line = 5, pause_cosmetic_kid_x = 560,
         pause_cosmetic_kid_y = 304, pause_options_index = 0, pause_options_seperation = 48,
         pause_options_scroll_spd = 0.15, pause_options_upper_threshold = 88,
         pause_options_bottom_threshold = 476, pause_options_threshold_space = 32, pause_options_x = 150,
         pause_options_y = 150, pause_options_w = 650, pause_options_target_y = 150,
         pause_options_keyboard_target_y = 150, pause_options_controller_target_y = 150,
         pause_options_max_index = 9, pause_options_keyboard_index = 0, pause_options_keyboard_max_index = 10,
         pause_options_controller_index = 0, pause_options_controller_max_index = 10,
         pause_options_volume_bars = 10, pause_options_volume_bar_sep = 16, pause_options_reset_keybinds_mix = 0,
         pause_options_reset_col = 15261919, pause_exit_index = 0, pause_exit_max_index = 3, pause_exit_x = 320,
         pause_exit_y = 264, pause_exit_cursor_x = 288, pause_exit_cursor_y = 264;
  // Three labels, to agree with pause_exit_max_index; adding one means raising that number too.
  std::vector<std::string> pause_exit_text;
  // Both protocol values start at -1, which lies outside the range of list positions, so 0 remains
  // free for a real choice.
  double pause_exit_protocol = -1, pause_exit_hub_index = 0, pause_exit_hub_max_index = 2,
         pause_exit_hub_protocol = -1;
  // One title for leaving the stage, one for quitting the game and one for returning to the title
  // screen; all three are empty until the create event.
  std::string pause_exit_hub_title, pause_exit_hub_title_exit, pause_exit_hub_title_title;
  // The cursor sits 32 to the left of the answers, 360 - 32 = 328, and the title one row of 48
  // above them, 324 - 48 = 276.
  double pause_exit_hub_x = 360, pause_exit_hub_y = 324, pause_exit_hub_cursor_x = 328,
         pause_exit_hub_cursor_y = 324, pause_exit_hub_title_x = 400, pause_exit_hub_title_y = 276;
  // "Nope" comes first, and pause_exit_hub_index starts at 0, its place in the list. Changing the
  // order would make "Yeah" the starting answer.
  std::vector<std::string> pause_exit_hub_text;
  double fenkor_exit_index = 0;
  // Set by the game start event.
  std::vector<std::string> pause_options, pause_keybind, pause_keybind_key;
  // Zero when the game starts, as the create event leaves it alone.
  double pause_setting_key = 0;
  double _star_pad = 36;

  // The names follow no declaration order, so search the whole list before adding a member, to
  // avoid entering it twice.
  QLMR_VARS(pause_stage_total_secrets, pause_stage_secrets_found, pause_timer, pause_anim_timer, pause_anim_progress,
            pause_input_delay, pause_option_input_timer, pause_option_vol_timer, pause_top_option_num,
            pause_top_option_selected, pause_top_option_theta, pause_surf_blur_intensity, pause_bar_y,
            pause_bar_render_x, pause_right_stats_alpha, pause_right_stats_add_alpha, pause_BG_alpha, pause_BG_col,
            pause_sprite_y, pause_sprite_alpha, pause_navigation_text_alpha, pause_navigation_text_travel,
            pause_black_overlay_alpha, pause_cosmetics_alpha, pause_options_alpha, pause_options_keyboard_alpha,
            pause_options_controller_alpha, pause_exit_alpha, pause_exit_hub_alpha, pause_options_keybind_menu,
            pause_exit_menu, pause_cosmetic_index, pause_cosmetic_slot_cursor_scale, pause_options_index,
            pause_options_target_y, pause_options_keyboard_index, pause_options_keyboard_target_y,
            pause_options_controller_index, pause_options_controller_target_y, pause_options_reset_keybinds_mix,
            pause_options_reset_col, pause_exit_index, pause_exit_cursor_y, pause_exit_hub_index,
            pause_exit_hub_protocol, pause_exit_hub_cursor_y, fenkor_exit_index, pause_setting_key, pause_keybind_key,
            pause_anim_timer_length, pause_music_fade_time, pause_music_volume, pause_option_repeat_input_delay,
            pause_option_move_intervals, pause_top_option_text, pause_top_option_anim_spd, pause_top_option_text_angle,
            pause_top_option_text_scale, pause_top_option_arrow_move, pause_surf_blur_max_intensity,
            pause_bar_scroll_speed, pause_bar_scroll_min_speed, pause_bar_scroll_max_speed, pause_bar_rise_distance,
            pause_bar_length, pause_bar_height, pause_right_stats_change_freq, pause_BG_max_alpha, pause_BG_x,
            pause_BG_y, pause_BG_scroll_h_speed, pause_BG_scroll_v_speed, pause_BG_col1, pause_BG_col2, pause_sprite_x,
            pause_navigation_text_travel_distance, pause_navigation_text_y, pause_fade_spd, pause_cosmetic_max_index,
            pause_cosmetic_image_index, pause_cosmetic_image_index_spd, pause_cosmetic_slot_cursor_index,
            pause_cosmetic_slot_cursor_index_spd, pause_cosmetic_slot_sep, pause_cosmetic_x, pause_cosmetic_hat_y,
            pause_cosmetic_pet_y, pause_cosmetic_tiles_per_line, pause_cosmetic_kid_x, pause_cosmetic_kid_y,
            pause_options_seperation, pause_options_scroll_spd, pause_options_upper_threshold,
            pause_options_bottom_threshold, pause_options_threshold_space, pause_options_x, pause_options_y,
            pause_options_w, pause_options_max_index, pause_options_keyboard_max_index,
            pause_options_controller_max_index, pause_options_volume_bars, pause_options_volume_bar_sep,
            pause_exit_max_index, pause_exit_x, pause_exit_y, pause_exit_cursor_x, pause_exit_text, pause_exit_protocol,
            pause_exit_hub_max_index, pause_exit_hub_title, pause_exit_hub_title_exit, pause_exit_hub_title_title,
            pause_exit_hub_x, pause_exit_hub_y, pause_exit_hub_cursor_x, pause_exit_hub_title_x, pause_exit_hub_title_y,
            pause_exit_hub_text, pause_options, pause_keybind, _star_pad)

  void ev_create() override;
  // Fills the option and binding labels that the create event leaves empty.
  void ev_game_start() override;
  // Frees the text outline surface before the last attempt at saving.
  void ev_game_end() override;
  // Alarm 0 pauses the music at the end of a fade, and alarm 1 restores the window; other numbers
  // do nothing.
  void ev_alarm(int n) override;
  // Ignores events entirely while controllers are disabled in the globals.
  void ev_async_system() override;
  // Acts in one room only, where it limits the active instances to those around the view.
  void ev_begin_step() override;
  // Order matters here: the pause toggle comes before the restart check, so a press that opens the
  // menu already blocks a restart in the same step.
  void ev_step() override;
  // Resets per-room state, then cleans up sounds and particle types left by the previous room's
  // stage.
  void ev_room_start() override;
  // 0 and 1 start a short or long music fade, 2 toggles the pause, and other numbers are ignored.
  void ev_user(int n) override;
  QLMR_DRAWS_NOTHING(objWorld)
  void ev_draw_gui() override;
  // Called by ev_draw_gui ahead of the save notice, which therefore lies on top of the menu.
  void draw_pause_menu();

  // The pause menu's share of the step, and the pages' scripts (run as this instance).
  void pause_step();
  void scrPauseCosmeticsInput(double index, bool accept, bool back);
  void scrPauseCosmeticsDraw(int text_col, int outline_col);
  void scrPauseOptionsInput(double index, bool accept, bool back, double horizontal);
  void scrPauseOptionsDraw(int text_col, int outline_col);
  void scrPauseToggleMusic();
  void scrPauseGetKeybindsForDevice(bool gamepad);
  void scrPauseKeyboardInput(double row, bool accept, bool back);
  void scrPauseControllerInput(double row, bool accept, bool back);
  void scrPauseKeyboardDraw(int text_col, int outline_col);
  void scrPauseControllerDraw(int text_col, int outline_col);
  void scrPauseExitInput(double index, bool accept, bool back);
  void scrPauseExitHubInput(double index, bool accept, bool back);
  void scrPauseExitDraw(int text_col, int outline_col);
  void scrPauseExitHubDraw(int text_col, int outline_col);

 private:
  void binding_draw(bool gamepad, int text_col, int outline_col);
  void binding_input(bool gamepad, double row, bool accept, bool back);
  // Called by ev_step only in a started, unpaused game. A result of true means that the rest of
  // the step must not run; an ordinary restart from the save returns false and lets it go on.
  bool restart_key();
};

// Runs the culling cameras' activation pass after the pause menu has closed.
double scrSmartCamDeactivateObjects();
