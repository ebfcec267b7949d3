#pragma once
// The opening screens and the title's menus: the animated backdrop, the volume
// check, the intro with its credit cards, the title menu with its logo, the
// save-file menu and the options and binding pages.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "hub/menus/save_summary.h"

// The drifting, glowing backdrop of the three opening rooms.
class objMirvoMenuBG : public engine::Instance {
  QLMR_OBJECT(objMirvoMenuBG, engine::Instance, 17000)
 public:
  double pause_BG_col1 = 0, pause_BG_col2 = 0, dark_alpha = 0.4, current_color = 0, delayed_color = 0,
         delay_amount = 40, color_timer = 0, color_timer_spd = 0.5, BG_x = 0, BG_y = 0, scroll_hspd = 0.5,
         scroll_vspd = 0.5, BG_grid_size = 20, BG_chunk_size = 128;
  QLMR_VARS(pause_BG_col1, pause_BG_col2, dark_alpha, current_color, delayed_color, color_timer, BG_x, BG_y,
            delay_amount, color_timer_spd, scroll_hspd, scroll_vspd, BG_grid_size, BG_chunk_size)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// The first screen: a metronome test of the master volume, then on to the intro.
class objMirvoVolumeChecker : public engine::Instance {
  QLMR_OBJECT(objMirvoVolumeChecker, engine::Instance, 17001)
 public:
  double overlay_alpha = 1, overlay_fade_spd = 0.025, flash_alpha = 0, flash_colour = 0, flash_fade = 0.005,
         col1 = 0, col2 = 0, col_timer = 0, volume_check = 0, passed = 0, tempo_timer = 1, tempo = 25,
         metronome_clicks = -1, draw_scale = 1, lerp_spd = 0.15, second_icon_alpha = 0, second_icon_scale = 1,
         text_alpha = 0, text_travel = 0, text_max_tavel = 32, text_v_pad = 24, text_y = 584,
         volume_bar_segments = 10, volume_bar_alpha = 0, volume_bar_x = 280, volume_bar_y = 364, vol_timer = 0,
         arrow_wiggle = 0, arrow_wiggle_amnt = 16;
  QLMR_VARS(overlay_alpha, flash_alpha, col_timer, volume_check, passed, tempo_timer, metronome_clicks, draw_scale,
            second_icon_alpha, second_icon_scale, text_alpha, text_travel, volume_bar_alpha, vol_timer, arrow_wiggle,
            overlay_fade_spd, flash_colour, flash_fade, col1, col2, tempo, lerp_spd, text_max_tavel, text_v_pad, text_y,
            volume_bar_segments, volume_bar_x, volume_bar_y, arrow_wiggle_amnt)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// The intro's 821-step timeline: credit cards, the makers' screen, the logo in chunks.
class objMirvoMenuIntroSequence : public engine::Instance {
  QLMR_OBJECT(objMirvoMenuIntroSequence, engine::Instance, 17002)
 public:
  double timer = 0, overlay_alpha = 1, overlay_fading_spd = 0.05, overlay_color = 0, letter_alpha = 0,
         letter_color = 0, letter_index = 0, letter_lerp_spd = 0.35;
  std::vector<double> letter_active, letter_x, letter_y, letter_xscale, letter_yscale;
  QLMR_VARS(timer, overlay_alpha, overlay_color, letter_alpha, letter_index, letter_active, letter_xscale,
            letter_yscale, overlay_fading_spd, letter_color, letter_lerp_spd, letter_x, letter_y)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// One credit card of the intro: a header and up to ten names that slide past each other.
class objMirvoMenuFeaturedCreators : public engine::Instance {
  QLMR_OBJECT(objMirvoMenuFeaturedCreators, engine::Instance, 17003)
 public:
  double time_until_active = 1, active_time = 100, max_names = 10, timer = 0, alpha = 0, header_col = 0,
         name_col = 0, outline_col = 0, text_sep = 16, name_sep = 4, travel_amnt = 48, sep_amnt = 0, fade_time = 20;
  int header_font = -1, name_font = -1;
  std::string header_text;
  std::vector<std::string> name_text;
  QLMR_VARS(time_until_active, active_time, timer, alpha, travel_amnt, header_text, name_text, max_names, header_col,
            name_col, outline_col, text_sep, name_sep, sep_amnt, fade_time, header_font, name_font)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// The intro's last card: every stage maker's handle, one every third step, in four columns.
class objMirvoMenuAllContribitors : public engine::Instance {
  QLMR_OBJECT(objMirvoMenuAllContribitors, engine::Instance, 17004)
 public:
  double name = -1, timer = 0, alpha = 1, header_alpha = 0, delay_between_names = 3, dev_amnt = 0, time_alive = 0,
         header_col = 0, name_col = 0, outline_col = 0, name_x_start = 128, name_y_start = 96, names_per_row = 4,
         name_h_sep = 184, name_v_sep = 45, lerp_spd = 0.1, current_name_index = 0;
  int header_font = -1, name_font = -1;
  std::string header_name;
  std::vector<double> name_revealed, name_travel, name_alpha;
  QLMR_VARS(name, timer, alpha, header_alpha, dev_amnt, time_alive, current_name_index, name_revealed,
            delay_between_names, header_col, name_col, outline_col, name_x_start, name_y_start, names_per_row,
            name_h_sep, name_v_sep, lerp_spd, header_font, name_font, header_name, name_travel, name_alpha)
  void ev_create() override;
  void ev_destroy() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_room_end() override;
};

// The stage makers' handles as the stage table names them, in table order, each once.
std::vector<std::string> menuStageMakerHandles();

// The title menu: "Options", "Play Game", "Quit Game" under the logo.
class objNewTitleMenu : public engine::Instance {
  QLMR_OBJECT(objNewTitleMenu, engine::Instance, 17005)
 public:
  double timer = 0, intro_length = 60, select_index = 1, can_interact = 0, quiting_game = 0, logo_obj = -4,
         logo_new_y_pos = 200, overlay_alpha = 1, overlay_color = 0, option_alpha = 0, option_x = 400,
         option_y_start = 400, option_y_final = 450, option_y = 400, option_start_sep = 100, option_final_sep = 200,
         option_sep = 100, text_selected_col = 0, unselected_text_col1 = 0, unselected_text_col2 = 0,
         unselected_text_col = 0, text_ease_length = 20, text_ease_timer = 0, select_string_scale = 1,
         text_box_col = 0, text_box_h_padding = 20, text_box_v_padding = 10, text_box_curve = 32,
         text_box_width = 0, text_box_height = 0, text_box_outline_size = 0, text_box_max_outline_size = 4;
  int text_font = -1;
  std::vector<std::string> select_string;
  QLMR_VARS(timer, select_index, can_interact, quiting_game, logo_obj, overlay_alpha, overlay_color, option_alpha,
            option_y, option_sep, text_box_outline_size, select_string_scale, intro_length, logo_new_y_pos, option_x,
            option_y_start, option_y_final, option_start_sep, option_final_sep, text_selected_col, unselected_text_col1,
            unselected_text_col2, unselected_text_col, text_ease_length, text_ease_timer, text_box_col,
            text_box_h_padding, text_box_v_padding, text_box_curve, text_box_width, text_box_height,
            text_box_max_outline_size, text_font, select_string)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};

// The game's logo on the title, with white triangles drifting inside its letters.
class objMirvoMenuGameLogo : public engine::Instance {
  QLMR_OBJECT(objMirvoMenuGameLogo, engine::Instance, 17006)
 public:
  double triangle_frequency = 8, timer = 0, part_opacity = 0.1, drop_shadow_dist = 10;
  QLMR_VARS(triangle_frequency, timer, part_opacity, drop_shadow_dist)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

// A falling, spinning triangle that only the logo draws, through its letters.
class objMirvoMenuTrianglePart : public engine::Instance {
  QLMR_OBJECT(objMirvoMenuTrianglePart, engine::Instance, 17007)
 public:
  double rotation_spd = 0;
  QLMR_VARS(rotation_spd)
  void ev_create() override;
  void ev_step() override;
  void ev_outside_room() override;
};

// The four save slots in a two-by-two grid: continue, start anew or erase.
class objNewSaveFileMenu : public engine::Instance {
  QLMR_OBJECT(objNewSaveFileMenu, engine::Instance, 17008)
 public:
  double timer = 0, intro_animation_length = 20, active = 0, close_ui = 0, save_index = 0, content_fade_length = 30,
         content_fade_timer = -1, load_game = 0, default_difficulty = 0, draw_alpha = 0, overlay_alpha = 0,
         fade_in_overlay = 0, fade_in_overlay_spd = 0.02, overlay_opacity_trigger = 1.4;
  std::vector<double> option_index, sub_menu_index, goto_sub_menu, content_alpha;
  int header_font = -1, save_file_font = -1, time_deaths_font = -1, box_content_font = -1;
  std::string header_text;
  double header_x = 400, header_y = 32, white_col = 0, sky_col = 0, pink_col = 0, yellow_col = 0, dark_col = 0,
         red_col = 0, gradient_col = 0, gradient_col_clear = 0, gradient_spd = 1;
  double box_anchor_x = 400, box_anchor_y = 332, box_w = 300, box_h = 170, box_corner_rad = 60, box_pad_h = 0,
         box_pad_v = 0, box_pad_h_start = 160, box_pad_v_start = 96, box_pad_h_end = 192, box_pad_v_end = 128,
         selection_box_w = 300, selection_box_h = 170, selection_box_start_w = 300, selection_box_start_h = 170,
         selection_box_end_w = 300, selection_box_end_h = 250, selection_box_anim_timer = 0,
         selection_box_anim_length = 25, top_bottom_info_pad = 9, bottom_info_h_pad = 100,
         clears_secrets_x_dist = 120, clears_secrets_icons_x_dist = 16, clears_secrets_y_dist = 26,
         completion_ring_x_dist = 75, completion_ring_anim_timer = 0, completion_ring_anim_length = 30,
         stars_pad = 32, stars_y_dist = -40, arrow_wiggle = 0, arrow_wiggle_amnt = 8;
  // The slots' summaries, as read when the menu opened.
  std::vector<double> save_exists, save_unreadable, save_time_raw, save_stages_cleared, save_secrets_found,
      save_stars_found, save_clear, save_completion_target, save_completion;
  std::vector<std::string> save_deaths, save_time;
  QLMR_VARS(timer, active, close_ui, save_index, content_fade_timer, load_game, draw_alpha, overlay_alpha,
            fade_in_overlay, option_index, sub_menu_index, goto_sub_menu, content_alpha, box_pad_h, box_pad_v,
            selection_box_h, save_exists, save_deaths, save_time, save_stages_cleared, save_secrets_found,
            save_stars_found, save_clear, save_completion_target, save_completion, intro_animation_length,
            content_fade_length, default_difficulty, fade_in_overlay_spd, overlay_opacity_trigger, header_font,
            save_file_font, time_deaths_font, box_content_font, header_text, header_x, header_y, white_col, sky_col,
            pink_col, yellow_col, dark_col, red_col, gradient_col, gradient_col_clear, gradient_spd, box_anchor_x,
            box_anchor_y, box_w, box_h, box_corner_rad, box_pad_h_start, box_pad_v_start, box_pad_h_end, box_pad_v_end,
            selection_box_w, selection_box_start_w, selection_box_start_h, selection_box_end_w, selection_box_end_h,
            selection_box_anim_timer, selection_box_anim_length, top_bottom_info_pad, bottom_info_h_pad,
            clears_secrets_x_dist, clears_secrets_icons_x_dist, clears_secrets_y_dist, completion_ring_x_dist,
            completion_ring_anim_timer, completion_ring_anim_length, stars_pad, stars_y_dist, arrow_wiggle,
            arrow_wiggle_amnt, save_time_raw, save_unreadable)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
  void ev_draw() override;

 private:
  void start_content_fade(int slot, double to);
  void draw_slot(int i, double cx, double cy);
};

// Shared by the options page and the two binding pages: a scrolling list of rows in
// panels, a bobbing arrow and two key hints, fading in and out the same way.
class MenuList : public engine::Instance {
 public:
  double select = 0, canSelect = 0, switchMenu = 0, goBack = 0, timer = 0, xSelector = 150, ySelector = 80,
         xSeperation = 650, ySeperation = 70, optionsNum = 0, moveTimer = 0, moveTimerDelay = 25,
         moveTimerRepeatSpd = 5, yArrowLimit = 280, yScroll = 0, topFade = 70, bottomFade = 500,
         thresholdSpace = 70, drawAlpha = 0, arrowAlpha = 0, arrowXScale = 1, arrowYScale = 1, arrowPosX = 150,
         arrowPosY = 80, holderAlpha = 0, holderMaxAlpha = 0.4, holder_h_pad = 0, holder_h_final_pad = 40,
         holder_v_pad = 24, holder_y_correction = 6, holder_corner_rad = 24, holder_color = 0, text_col = 0,
         outline_size = 2, navigation_text_alpha = 0, navigation_text_y = 584, navigation_text_travel = 0,
         navigation_text_travel_distance = 64;
  std::vector<std::string> strSelect;
  void dump_vars(engine::VarSink& s) const override;

 protected:
  // The shared start values; `rows` labels, the cursor on `first`.
  void list_create(std::vector<std::string> rows, double first);
  // Fade-in, fade-out and the panels and hints; true while input is taken.
  bool list_fades();
  // The arrow's bob and glide and the list's scroll.
  void list_arrow();
  // Up and down with the key repeat.
  void list_move();
  // Rows with their panels, the values from `value` (drawn by it), the arrow and the hints.
  void list_draw(const std::function<void(int row, double y)>& value, const std::string& accept_hint);
  // Starts leaving: the key press's sound, the configuration written, alarm 0 in 20 steps.
  void list_leave(int sound, bool back);
};

// The title's settings page.
class objNewOptionsMenu : public MenuList {
  QLMR_OBJECT(objNewOptionsMenu, MenuList, 17009)
 public:
  double volTimer = 0, volume_bars_amnt = 10, volume_bar_sep = 16, volume_increase = 10;
  QLMR_VARS(select, canSelect, switchMenu, goBack, drawAlpha, arrowPosY, yScroll, volTimer, volume_bars_amnt,
            volume_bar_sep, volume_increase)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objNewOptionsMenu)
  void ev_draw_gui() override;
};

// One page of bindings: nine actions and "Reset Controls", keyboard or gamepad halves.
class BindingMenu : public MenuList {
 public:
  double settingKey = 0, reset_keybinds_color_mix = 0, options_reset_col = 0, reset_keybinds_color = 0;
  std::vector<std::string> strKey;
  void dump_vars(engine::VarSink& s) const override;
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(BindingMenu)
  void ev_draw_gui() override;

 protected:
  explicit BindingMenu(int half) : half_(half) {}
  // 0 the keyboard key of each binding, 1 its gamepad button.
  int half_;
  void names();
  // While waiting: binds what the own device gave, or cancels on the other device.
  void wait_for_input();
};

class objNewKeyboardMenu : public BindingMenu {
  QLMR_OBJECT(objNewKeyboardMenu, BindingMenu, 17010)
 public:
  objNewKeyboardMenu() : BindingMenu(0) {}
};

class objNewControllerMenu : public BindingMenu {
  QLMR_OBJECT(objNewControllerMenu, BindingMenu, 17011)
 public:
  objNewControllerMenu() : BindingMenu(1) {}
};
