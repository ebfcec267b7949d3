// The save-file menu: four slot boxes with their summaries, and the choice to
// continue a slot, start anew in it or erase it first.
#include <algorithm>
#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/menus.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "hub/menus/menu_common.h"
#include "hub/menus/menus.h"

using namespace engine;
using menus::snd;

namespace {
// The values are ordered by depth, because going back subtracts one from the current sub-menu:
// kErase (2) returns to kContinueOrNew (1), which returns to kSummary (0). Renumbering them would
// break the back button.
constexpr double kSummary = 0, kContinueOrNew = 1, kErase = 2;

// An empty slot's stand-ins ("//://://", "///") read as dashes, a clock with no time yet.
std::string dashes(std::string s) {
  // "//://://" becomes "--:--:--" and "///" becomes "---". A real time or death count holds no
  // slash and passes through unchanged.
  std::replace(s.begin(), s.end(), '/', '-');
  return s;
}
}  // namespace

void objNewSaveFileMenu::ev_create() {
  timer = 0;
  intro_animation_length = 20;
  // Input stays locked until ev_step sets active at the end of the intro. Every press of back or
  // accept clears it again, and whatever that press starts must either set it back or leave the
  // menu.
  active = close_ui = save_index = 0;
  option_index.assign(4, 0);
  sub_menu_index.assign(4, kSummary);
  // -1 means no sub-menu change is pending. 0 could not serve, as it is kSummary, a valid target.
  goto_sub_menu.assign(4, -1);
  content_alpha.assign(4, 1);
  content_fade_length = 30;
  content_fade_timer = -1;
  load_game = 0;
  default_difficulty = 0;
  draw_alpha = overlay_alpha = fade_in_overlay = 0;
  fade_in_overlay_spd = 0.02;
  // The overlay gains 0.02 a step, so it is fully black after 50 steps and reaches 1.4 after 70.
  // The 20 steps past full opacity hold the screen black before the game is started or loaded.
  overlay_opacity_trigger = 1.4;
  header_font = fMenuLobby12;
  header_text = "Choose a Save File";
  header_x = room_width / 2;
  header_y = 32;
  white_col = make_colour_rgb(223, 224, 232);
  sky_col = make_colour_rgb(90, 184, 206);
  pink_col = make_colour_rgb(156, 42, 112);
  yellow_col = make_colour_rgb(240, 187, 65);
  dark_col = make_colour_rgb(20, 24, 46);
  red_col = make_colour_rgb(213, 48, 77);
  gradient_col = sky_col;
  gradient_col_clear = yellow_col;
  gradient_spd = 1;
  box_anchor_x = room_width / 2;
  box_anchor_y = room_height / 2 + 28;
  box_w = 300;
  box_h = 170;
  box_corner_rad = 60;
  box_pad_h = box_pad_v = 0;
  box_pad_h_start = 160;
  box_pad_v_start = 96;
  // The boxes slide outward during the intro and end with centres 384 apart across and 256 apart
  // down. The selected box grows to a height of 250, so it still clears its neighbour in the same
  // column.
  box_pad_h_end = 192;
  box_pad_v_end = 128;
  selection_box_w = selection_box_start_w = selection_box_end_w = box_w;
  selection_box_h = selection_box_start_h = box_h;
  // Start and end widths are equal, so only the height animates, from 170 to 250. The extra 80
  // shows as a 40 pixel band above and below the slot box, where the slot number, time and deaths
  // are drawn.
  selection_box_end_h = box_h + 80;
  selection_box_anim_timer = 0;
  selection_box_anim_length = 25;
  top_bottom_info_pad = 9;
  bottom_info_h_pad = 100;
  save_file_font = fMenuLobby12;
  time_deaths_font = fLobbySmall24;
  clears_secrets_x_dist = 120;
  clears_secrets_icons_x_dist = 16;
  clears_secrets_y_dist = 26;
  completion_ring_x_dist = 75;
  completion_ring_anim_timer = 0;
  completion_ring_anim_length = 30;
  box_content_font = fMenuLobby12;
  stars_pad = 32;
  stars_y_dist = -40;
  arrow_wiggle = 0;
  arrow_wiggle_amnt = 8;
  save_exists.assign(4, 0);
  save_unreadable.assign(4, 0);
  save_deaths.assign(4, "///");
  save_time.assign(4, "//://://");
  save_time_raw.assign(4, 0);
  save_stages_cleared.assign(4, 0);
  save_secrets_found.assign(4, 0);
  save_stars_found.assign(4, 0);
  save_clear.assign(4, 0);
  save_completion_target.assign(4, 0);
  save_completion.assign(4, 0);
  // Slots count from 0 in these arrays but from 1 in file names and global.savenum. The files are
  // summarised only here, so code that later finds a slot changed has to correct the arrays
  // itself.
  for (size_t i = 0; i < 4; ++i) {
    SaveSummary s = menuReadSlotSummary(frameSaveName(static_cast<double>(i + 1)));
    save_exists[i] = s.exists ? 1 : 0;
    save_unreadable[i] = s.unreadable ? 1 : 0;
    save_deaths[i] = s.deaths;
    save_time[i] = s.time;
    save_time_raw[i] = s.time_raw;
    save_stages_cleared[i] = s.stages_cleared;
    save_secrets_found[i] = s.secrets_found;
    save_stars_found[i] = s.stars_found;
    save_clear[i] = s.clear;
    save_completion_target[i] = s.completion_target;
  }
}

// Swaps a slot's content behind a fade that ev_step runs. The slot must be the selected one, since
// ev_step fades only the entry at save_index, and the caller clears active first because the end
// of the fade sets it again.
void objNewSaveFileMenu::start_content_fade(int slot, double to) {
  goto_sub_menu[static_cast<size_t>(slot)] = to;
  content_fade_timer = 0;
}

void objNewSaveFileMenu::ev_step() {
  timer += 1;
  // The test is for equality so that it fires on one step only. With "at least" it would set
  // active on every later step and undo the lock during fades and while closing.
  if (req(timer, intro_animation_length)) active = 1;
  const size_t s = static_cast<size_t>(save_index);
  if (req(active, 1)) {
    double h = double(scrButtonCheckPressed(global.menuRightButton)) - double(scrButtonCheckPressed(global.menuLeftButton));
    double v = double(scrButtonCheckPressed(global.menuDownButton)) - double(scrButtonCheckPressed(global.menuUpButton));
    bool back = scrButtonCheckPressed(global.menuBackButton) || keyboard_check_pressed(vk_escape);
    bool accept = scrButtonCheckPressed(global.menuAcceptButton) || keyboard_check_pressed(vk_enter);
    if (back) {
      active = 0;
      snd(sndMirvoMenuGoBack);
      if (rgt(sub_menu_index[s], 0))
        start_content_fade(static_cast<int>(s), sub_menu_index[s] - 1);
      else
        close_ui = 1;
    }
    if (accept) {
      active = 0;
      if (req(sub_menu_index[s], kSummary)) {
        // Accept on a summary has three outcomes: an existing save opens Continue / New Game, an
        // unreadable slot leaves the menu where it is, and an empty slot goes straight to a new
        // game with no erase question.
        if (req(save_exists[s], 1)) {
          snd(sndMirvoMenuConfirm);
          start_content_fade(static_cast<int>(s), kContinueOrNew);
        } else if (req(save_unreadable[s], 1)) {
          // Whatever stands there is the player's to sort out: no game starts over it.
          snd(sndMirvoMenuGoBack);
          frameStartNewGame(save_index + 1);
          // No fade starts on this path, so nothing else would unlock the input that accept has
          // just locked.
          active = 1;
        } else {
          event_user(0);
        }
      } else if (req(sub_menu_index[s], kContinueOrNew)) {
        // Option 0 is Continue, which loads. Option 1 is New Game, which first asks about erasing;
        // there the order is reversed in effect, as option 0 ("Nope") goes back and option 1
        // ("Yeah") starts the new game.
        if (req(option_index[s], 0)) {
          event_user(1);
        } else {
          snd(sndMirvoMenuConfirm);
          start_content_fade(static_cast<int>(s), kErase);
        }
      } else if (req(sub_menu_index[s], kErase)) {
        if (req(option_index[s], 1)) {
          event_user(0);
        } else {
          snd(sndMirvoMenuGoBack);
          start_content_fade(static_cast<int>(s), kContinueOrNew);
        }
      }
    }
    if (rne(h + v, 0)) {
      if (req(sub_menu_index[s], kSummary)) {
        snd(sndMirvoMenuSwitchOption);
        selection_box_anim_timer = 0;
        // Slots lie in a 2 by 2 grid numbered by row, so a column is worth 1 and a row 2. The move
        // is at most 3 either way, so one correction by 4 restores the range 0 to 3: right from 3
        // gives 4, then 0, and up from 0 gives -2, then 2.
        save_index += h + 2 * v;
        if (rgt(save_index, 3)) save_index -= 4;
        if (rlt(save_index, 0)) save_index += 4;
      } else if (rne(v, 0)) {
        snd(sndMirvoMenuSwitchOption);
        // With two options, up and down both switch to the other one: up from 0 gives -1, then 1.
        option_index[s] += v;
        if (rgt(option_index[s], 1)) option_index[s] -= 2;
        if (rlt(option_index[s], 0)) option_index[s] += 2;
      }
    }
  }
  if (req(close_ui, 1)) {
    draw_alpha -= 0.05;
    // draw_alpha stays at or below zero while the alarm counts, so the alarm is set only when it
    // isn't already running. Otherwise it would restart every step and never fire.
    if (rle(draw_alpha, 0) && !(alarm[0] > 0)) alarm[0] = 20;
  }
  if (rge(overlay_alpha, overlay_opacity_trigger)) {
    // The volume faded by ev_user comes back before the outcome is known, so the music is also
    // restored when the start fails and the menu stays.
    audio_sound_gain(global.currentMusic, 1, 100);
    global.savenum = save_index + 1;
    std::string file = frameSaveName(global.savenum);
    if (req(load_game, 1)) {
      // The file was seen when the menu opened but may have gone since, so it is checked again
      // just before loading.
      if (file_exists(file)) {
        scrLoadGame(true);
      } else {
        show_debug_message("File " + data_path(file) + " no longer exists");
        // Nothing to load: show the menu again with the slot empty.
        fade_in_overlay = 0;
        overlay_alpha = 0;
        save_exists[static_cast<size_t>(save_index)] = 0;
        sub_menu_index[static_cast<size_t>(save_index)] = kSummary;
        // Dropping the overlay, returning to the summary and unlocking input belong together:
        // without any one of them the player would face a black screen, a choice for a save that
        // is gone, or a dead menu.
        active = 1;
      }
    } else if (frameStartNewGame(global.savenum)) {
      global.gameStarted = 1;
      global.autosave = 1;
      global.difficulty = default_difficulty;
      room_goto(static_cast<int>(global.startRoom));
    } else {
      // The slot turned unreadable while the menu was open: the menu again, as it is now.
      fade_in_overlay = 0;
      overlay_alpha = 0;
      save_exists[static_cast<size_t>(save_index)] = 0;
      save_unreadable[static_cast<size_t>(save_index)] = 1;
      sub_menu_index[static_cast<size_t>(save_index)] = kSummary;
      active = 1;
    }
  }
  // The absolute sine swings from 0 to 1 and back every 180 steps, so both gradients pulse towards
  // pink without a jump.
  double g = std::fabs(dsin(timer * gradient_spd));
  gradient_col = merge_colour(static_cast<int>(sky_col), static_cast<int>(pink_col), g);
  gradient_col_clear = merge_colour(static_cast<int>(yellow_col), static_cast<int>(pink_col), g);
  // The last intro step is included so the eased values land exactly on their ends. draw_alpha is
  // not written after that, which lets the closing fade lower it.
  if (rle(timer, intro_animation_length)) {
    draw_alpha = scrMirvoEaseOutSine(timer, 0, 1, intro_animation_length);
    box_pad_h = scrMirvoEaseOutSine(timer, box_pad_h_start, box_pad_h_end, intro_animation_length);
    box_pad_v = scrMirvoEaseOutSine(timer, box_pad_v_start, box_pad_v_end, intro_animation_length);
  } else {
    if (rle(selection_box_anim_timer, selection_box_anim_length)) {
      selection_box_w = scrMirvoEaseOutElastic(selection_box_anim_timer, selection_box_start_w, selection_box_end_w,
                                               selection_box_anim_length);
      selection_box_h = scrMirvoEaseOutElastic(selection_box_anim_timer, selection_box_start_h, selection_box_end_h,
                                               selection_box_anim_length);
      selection_box_anim_timer += 1;
    }
    if (rle(completion_ring_anim_timer, completion_ring_anim_length)) {
      // The percentage counts up from 0 once after the intro, for all slots together, and is
      // rounded so the ring and its label show whole numbers.
      for (size_t i = 0; i < 4; ++i)
        save_completion[i] = engine::round(scrMirvoEaseOutSine(completion_ring_anim_timer, 0,
                                                               save_completion_target[i], completion_ring_anim_length));
      completion_ring_anim_timer += 1;
    }
  }
  arrow_wiggle = dsin(timer * 3) * arrow_wiggle_amnt;
  if (rne(content_fade_timer, -1) && !rgt(content_fade_timer, 360)) {
    const size_t sel = static_cast<size_t>(save_index);
    // Each step adds 12 degrees, so a fade takes 30 steps. The cosine falls from 1 to 0 at 90
    // degrees, is negative until 270 and is back at 1 by 360; draw_slot draws nothing while it is
    // not positive.
    content_fade_timer += 360 / content_fade_length;
    content_alpha[sel] = dcos(content_fade_timer);
    if (rge(content_fade_timer, 360)) {
      content_alpha[sel] = 1;
      content_fade_timer = -1;
      active = 1;
    } else if (rge(content_fade_timer, 180) && rne(goto_sub_menu[sel], -1)) {
      // The swap happens at 180 degrees, in the middle of the hidden stretch. Clearing the target
      // makes it happen once, so the option is not reset again on the steps that follow.
      sub_menu_index[sel] = goto_sub_menu[sel];
      option_index[sel] = 0;
      goto_sub_menu[sel] = -1;
    }
  }
  if (req(fade_in_overlay, 1)) overlay_alpha += fade_in_overlay_spd;
}

// Runs 20 steps after the menu has faded out, and lets the title menu respond again before this
// instance goes.
void objNewSaveFileMenu::ev_alarm(int n) {
  if (n != 0) return;
  with<objNewTitleMenu>([](objNewTitleMenu& t) { t.can_interact = 1; });
  instance_destroy();
}

// The event number doubles as load_game: 0 starts a new game, 1 loads the slot. Only the fade
// begins here; ev_step acts once the overlay reaches its trigger. Other numbers are ignored.
void objNewSaveFileMenu::ev_user(int n) {
  if (n != 0 && n != 1) return;
  snd(sndMirvoVolumeCheckConfirm);
  audio_sound_gain(global.currentMusic, 0, 1000);
  fade_in_overlay = 1;
  load_game = n;
}

// ---- Drawing ----------------------------------------------------------------------------------

void objNewSaveFileMenu::ev_draw() {
  const int white = static_cast<int>(white_col), dark = static_cast<int>(dark_col);
  draw_set_font(header_font);
  scrDrawTextSquareOutline(header_x, header_y, header_text, white, dark, 2, 1, 0);
  int i = 0;
  // Rows are the outer loop, so i runs top left, top right, bottom left, bottom right, matching
  // the numbering that ev_step uses to move save_index.
  for (int yy : {-1, 1})
    for (int xx : {-1, 1}) {
      double cx = box_anchor_x + box_pad_h * xx, cy = box_anchor_y + box_pad_v * yy;
      const size_t k = static_cast<size_t>(i);
      draw_set_alpha(draw_alpha);
      int col = static_cast<int>(req(save_completion_target[k], 100) ? gradient_col_clear : gradient_col);
      // The highlight waits for the intro to end, as its growth starts only then. It is drawn
      // before the dark slot box, which covers its middle and leaves the bands above and below
      // visible.
      if (req(i, save_index) && rgt(timer, intro_animation_length)) {
        double top = cy - selection_box_h / 2, bottom = cy + selection_box_h / 2;
        draw_set_colour(col);
        draw_roundrect_ext(cx - selection_box_w / 2, top, cx + selection_box_w / 2, bottom, box_corner_rad,
                           box_corner_rad, false);
        draw_set_font(save_file_font);
        scrDrawTextSquareOutline(cx, top + top_bottom_info_pad, "Save " + string(i + 1), white, dark, 2, 1, 0);
        draw_set_font(time_deaths_font);
        double line = bottom - top_bottom_info_pad + 4;
        scrDrawTextSquareOutline(cx - bottom_info_h_pad, line, dashes(save_time[k]), white, dark, 2, 0, 2);
        draw_sprite_ext(sprMirvoMenuSaveTimeDeathIcons, 0, cx - bottom_info_h_pad - 8, bottom - top_bottom_info_pad, 1,
                        1, 0, c_white, draw_alpha);
        double dx = cx + bottom_info_h_pad + 30;
        scrDrawTextSquareOutline(dx, line, dashes(save_deaths[k]), white, dark, 2, 2, 2);
        // The count is right-aligned at dx, so its icon is placed by measuring the text. The width
        // must come from the same dashed string and the font set above, or the icon would overlap
        // or drift.
        draw_sprite_ext(sprMirvoMenuSaveTimeDeathIcons, 1, dx - 8 - string_width(dashes(save_deaths[k])),
                        bottom - top_bottom_info_pad, 1, 1, 0, c_white, draw_alpha);
      }
      draw_set_alpha(draw_alpha);
      draw_set_colour(dark);
      draw_roundrect_ext(cx - box_w / 2, cy - box_h / 2, cx + box_w / 2, cy + box_h / 2, box_corner_rad,
                         box_corner_rad, false);
      draw_slot(i, cx, cy);
      ++i;
    }
  // Drawn last so that it darkens the boxes and header too. Alpha is then put back to 1, since it
  // is shared drawing state that would carry over to whatever draws next.
  draw_set_alpha(overlay_alpha);
  draw_set_colour(c_black);
  draw_rectangle(-1, -1, room_width, room_height, false);
  draw_set_alpha(1);
}

void objNewSaveFileMenu::draw_slot(int i, double cx, double cy) {
  const size_t k = static_cast<size_t>(i);
  const int white = static_cast<int>(white_col), dark = static_cast<int>(dark_col), red = static_cast<int>(red_col);
  int col = static_cast<int>(req(save_completion_target[k], 100) ? gradient_col_clear : gradient_col);
  // Any star found moves the ring and counts down by 24 to make room for the star row above; with
  // none, s is 0 and they stay centred.
  const double pad = 4, s = sign(save_stars_found[k]) * 24, a = draw_alpha * content_alpha[k];
  if (rle(a, 0)) return;
  draw_set_alpha(a);
  if (req(sub_menu_index[k], kSummary)) {
    if (req(save_exists[k], 1)) {
      draw_set_font(box_content_font);
      scrDrawTextSquareOutline(cx + clears_secrets_x_dist, cy - clears_secrets_y_dist + s + 2 * pad,
                               string(save_stages_cleared[k]) + "/" + string(global.totalNumberOfStages), col, dark,
                               2, 2, 1);
      draw_sprite_ext(sprMirvoMenuClearCheckmark, 0, cx + clears_secrets_icons_x_dist + 4,
                      cy - clears_secrets_y_dist + s, 1, 1, 0, col, a);
      scrDrawTextSquareOutline(cx + clears_secrets_x_dist, cy + clears_secrets_y_dist + s + pad,
                               string(save_secrets_found[k]) + "/" + string(global.secretItemTotal), col, dark, 2, 2,
                               1);
      draw_sprite_ext(sprMirvoMenuSecretIcon, 0, cx + clears_secrets_icons_x_dist, cy + clears_secrets_y_dist + s, 1,
                      1, 0, col, a);
      double rx = cx - completion_ring_x_dist, ry = cy + s;
      // The whole ring is drawn at a third of the opacity as a track, then the completed share is
      // drawn over it as a slice, with 45 percent giving 0.45 of the circle.
      draw_sprite_ext(sprMirvoMenuSaveCompletionRing, 0, rx, ry, 1, 1, 0, col, draw_alpha / 3 * content_alpha[k]);
      scrMirvoDrawPieTexExt(rx, ry, save_completion[k] / 100, sprMirvoMenuSaveCompletionRing, 0, col, a);
      draw_set_alpha(a);
      scrDrawTextSquareOutline(rx + 2, ry + pad + 2, string(save_completion[k]) + "%", col, dark, 2, 1, 1);
      double row = cy + stars_y_dist;
      if (truth(save_clear[k])) {
        draw_sprite_ext(sprMirvoMenuSaveCrown, 0, cx, row, 1, 1, 0, col, a);
      } else {
        // A damaged file may claim any count: at most the stars the game has are drawn.
        double n = std::floor(clamp(save_stars_found[k], 0, global.totalNumberOfCrystalStars));
        // The row is centred on cx: three stars sit at -32, 0 and 32, two at -16 and 16. With a
        // count of 0 nothing is drawn.
        for (int j = 0; j < static_cast<int>(n); ++j)
          draw_sprite_ext(sprMirvoMenuSaveStar, 0, cx - (n - 1) * stars_pad / 2 + j * stars_pad, row, 1, 1, 0, col, a);
      }
    } else {
      draw_set_font(fMenuLobby18);
      scrDrawTextSquareOutline(cx + 4, cy + 2 * pad, req(save_unreadable[k], 1) ? "UNREADABLE" : "EMPTY", col, dark,
                               2, 1, 1);
    }
  } else {
    draw_set_font(fMenuLobby12);
    bool erase = req(sub_menu_index[k], kErase);
    // The erase question needs a title line, so its options start 20 lower than those of Continue
    // / New Game.
    double y1 = erase ? cy + 10 : cy - 10;
    const char* first = erase ? "Nope" : "Continue";
    const char* second = erase ? "Yeah" : "New Game";
    int other = erase ? red : col;
    if (erase) scrDrawTextSquareOutline(cx, cy - 50, "Erase File?", red, dark, 2, 1, 1);
    scrDrawTextSquareOutline(cx, y1, first, req(option_index[k], 0) ? white : other, dark, 2, 1, 1);
    scrDrawTextSquareOutline(cx, y1 + 36, second, req(option_index[k], 1) ? white : other, dark, 2, 1, 1);
    // The arrows use the same 36 pixel spacing as the two option lines, so the three values must
    // change together. The right arrow is the same sprite mirrored, and both wiggle outward and
    // inward in step.
    double ay = y1 + option_index[k] * 36;
    draw_sprite_ext(sprMirvoPauseContentArrow, 0, cx - 96 - arrow_wiggle, ay, 1, 1, 0, c_white, a);
    draw_sprite_ext(sprMirvoPauseContentArrow, 0, cx + 96 + arrow_wiggle, ay, -1, 1, 0, c_white, a);
  }
  draw_set_alpha(draw_alpha);
}

QLMR_REGISTER(objNewSaveFileMenu, d.depth = 0; d.visible = true;);
