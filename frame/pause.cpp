// The pause menu's step: animation, moving values, navigation and the pages' input.
#include <cmath>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objPlayMusic.h"
#include "frame/objWorld.h"
#include "frame/scripts.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {
// Folds a cursor back by a single n, so a move may not be longer than the list. With n 10, 10
// becomes 0 and -1 becomes 9.
void wrap(double& cursor, double n) {
  if (rgt(cursor, n - 1)) cursor -= n;
  if (rlt(cursor, 0)) cursor += n;
}
// Both fades stop exactly on their end value. The page code waits for an alpha of 0 before it
// brings in the next page, so a fade must get there and not pass it.
void fade_in(double& a, double spd) { a = min(a + spd, 1); }
void fade_out(double& a, double spd) { a = max(a - spd, 0); }
void snd(int s) { audio_play_sound(s, 0, false); }
}  // namespace

// Raises a user event on each camera kind that exists: 1 for objStarCamera and objFenkCamera, 2
// for objMirvoStarStageCam. Kinds without an object index are skipped.
double scrSmartCamDeactivateObjects() {
  for (const auto& cam : {std::pair<const char*, int>{"objStarCamera", 1}, {"objMirvoStarStageCam", 2},
                          {"objFenkCamera", 1}}) {
    int o = frameObject(cam.first), ev = cam.second;
    if (o >= 0) with(o, [ev](Instance& c) { c.event_user(ev); });
  }
  return 0;
}

// Works through one step in a fixed order: animation progress, the values drawn from it, input,
// then fades and scrolling. It does not return when the game is unpaused, because the closing
// animation still has to run back to zero. The pages get input only when the menu is fully open.
void objWorld::pause_step() {
  bool paused = truth(global.gamePaused);
  // 1-2: timer and the opening or closing animation.
  pause_timer += 1;
  if (paused) {
    if (rlt(pause_anim_timer, pause_anim_timer_length)) {
      pause_anim_timer += 1;
      pause_anim_progress = scrMirvoEaseOutSine(pause_anim_timer, 0, 1, pause_anim_timer_length);
      if (rge(pause_anim_progress, 1)) {
        pause_top_option_num = 0;
        pause_top_option_theta = 0;
      }
    }
  } else if (rgt(pause_anim_timer, 0)) {
    pause_anim_timer -= 1;
    pause_anim_progress = scrMirvoEaseOutSine(pause_anim_timer, 0, 1, pause_anim_timer_length);
    // The closing ends here, by counting the opening timer back to 0. All instances are activated
    // before the camera events are raised, since with does not reach deactivated instances.
    if (rle(pause_anim_progress, 0)) {
      pause_top_option_num = -1;
      if (surface_exists(global.pauseSurf)) surface_free(global.pauseSurf);
      instance_activate_all();
      scrSmartCamDeactivateObjects();
    }
  }
  // 3: values of the animation in between.
  if (rgt(pause_anim_timer, 0) && rlt(pause_anim_timer, pause_anim_timer_length)) {
    // These values follow the progress only while it is moving, which leaves pause_sprite_alpha
    // free for the page fades once the menu is open.
    double p = pause_anim_progress;
    pause_sprite_y = (display_get_gui_height() / 2 - 64) + 56 * p;
    pause_navigation_text_travel = pause_navigation_text_travel_distance * p;
    pause_surf_blur_intensity = std::ceil(pause_surf_blur_max_intensity * p);
    pause_BG_alpha = pause_BG_max_alpha * p;
    pause_bar_y = -pause_bar_height + pause_bar_rise_distance * p;
    pause_bar_scroll_speed = pause_bar_scroll_max_speed - (pause_bar_scroll_max_speed - pause_bar_scroll_min_speed) * p;
    if (paused) {
      pause_sprite_alpha = min(pause_sprite_alpha + 0.1, 1);
      pause_navigation_text_alpha = min(pause_navigation_text_alpha + pause_fade_spd, 1);
    } else {
      pause_sprite_alpha = max(pause_sprite_alpha - 0.1, 0);
      pause_navigation_text_alpha = max(pause_navigation_text_alpha - pause_fade_spd, 0);
    }
  }
  // 4-5: scrolling, colour and the statistics change-over.
  pause_bar_render_x = std::fmod(pause_bar_render_x + pause_bar_scroll_speed, pause_bar_length);
  pause_BG_x += pause_BG_scroll_h_speed;
  pause_BG_y += pause_BG_scroll_v_speed;
  // The tint swings between the two colours and back in 360 steps: timer 0 gives the first, 180
  // the second, 360 the first again.
  pause_BG_col = merge_colour(static_cast<int>(pause_BG_col1), static_cast<int>(pause_BG_col2),
                              std::fabs(dsin(pause_timer / 2)));
  // The change-over needs at least one crystal star. With a frequency of 300 the direction turns
  // at timer 299, 599 and so on, and the clamp holds the value at its end until the next turn.
  if (req(std::fmod(pause_timer + 1, pause_right_stats_change_freq), 0) && rgt(global.totalCrystalStarsFound, 0))
    pause_right_stats_add_alpha = -pause_right_stats_add_alpha;
  pause_right_stats_alpha = clamp(pause_right_stats_alpha + pause_right_stats_add_alpha, -1, 1);
  // 6: the menu inputs of this step.
  double hpress = static_cast<double>(scrButtonCheckPressed(global.menuRightButton)) -
                  static_cast<double>(scrButtonCheckPressed(global.menuLeftButton));
  double vpress = static_cast<double>(scrButtonCheckPressed(global.menuDownButton)) -
                  static_cast<double>(scrButtonCheckPressed(global.menuUpButton));
  bool accept = scrButtonCheckPressed(global.menuAcceptButton);
  bool back = scrButtonCheckPressed(global.menuBackButton) || scrButtonCheckPressed(global.pauseButton);
  bool open = paused && rge(pause_anim_progress, 1);
  // 7: the top row and the page with the focus.
  if (open) {
    pause_top_option_theta = min(pause_top_option_theta + pause_top_option_anim_spd, 180);
    double move = truth(pause_top_option_selected) ? 0 : hpress;
    pause_top_option_num += move;
    if (rne(move, 0)) {
      pause_top_option_theta = 0;
      snd(sndMirvoMenuSwitchOption);
    }
    if (rgt(pause_top_option_num, 3)) pause_top_option_num = 0;
    if (rlt(pause_top_option_num, 0)) pause_top_option_num = 3;
    pause_top_option_text_angle = dsin(pause_timer * 2) * 5;
    pause_top_option_text_scale = 1 + dsin(pause_timer) * 0.2;
    pause_top_option_arrow_move = std::fabs(dsin(pause_timer * 5) * 8);
    if (accept && !truth(pause_top_option_selected)) {
      if (req(pause_top_option_num, 0)) {
        event_user(2);
      } else {
        pause_top_option_selected = 1;
        // The press that opens a page must not act inside it as well. A delay of 1 blocks the page
        // in this step, drops to 0 further down, and lets it read input from the next step.
        pause_input_delay = 1;
        snd(sndMirvoPauseTopOption);
      }
    }
    if (truth(pause_top_option_selected)) {
      bool input = !rgt(pause_input_delay, 0.5);
      int entry = static_cast<int>(pause_top_option_num);
      if (entry == 1) {
        double before = pause_cosmetic_index;
        pause_cosmetic_index += hpress + vpress * pause_cosmetic_tiles_per_line;
        if (rne(pause_cosmetic_index, before)) snd(sndMirvoMenuSwitchOption);
        wrap(pause_cosmetic_index, pause_cosmetic_max_index);
        if (input) scrPauseCosmeticsInput(pause_cosmetic_index, accept, back);
      } else if (entry == 2) {
        double hheld = static_cast<double>(scrButtonCheck(global.menuRightButton)) -
                       static_cast<double>(scrButtonCheck(global.menuLeftButton));
        double vheld = static_cast<double>(scrButtonCheck(global.menuDownButton)) -
                       static_cast<double>(scrButtonCheck(global.menuUpButton));
        double volume_step = 0, vmove = 0;
        if (rne(hheld, 0) && req(pause_options_index, 1)) {
          pause_option_vol_timer += 1;
          double t = pause_option_vol_timer;
          // A held direction acts on its first step, pauses, then repeats on multiples of 4 from
          // 15 on: steps 1, 16, 20, 24. Letting go resets the count.
          if (req(t, 1) || (req(std::fmod(t, 4), 0) && rge(t, 15))) {
            volume_step = hheld;
            snd(sndMirvoMenuAwaitKeybind);
          }
        } else {
          pause_option_vol_timer = 0;
        }
        if (rne(vheld, 0)) {
          pause_option_input_timer += 1;
          double t = pause_option_input_timer;
          // The same repeat with adjustable numbers: interval 5 and delay 20 would move on steps
          // 1, 20 and 25.
          if (req(t, 1) || (req(std::fmod(t, pause_option_move_intervals), 0) && rge(t, pause_option_repeat_input_delay))) {
            vmove = vheld;
            snd(sndMirvoMenuSwitchOption);
          }
        } else {
          pause_option_input_timer = 0;
        }
        int page = static_cast<int>(pause_options_keybind_menu);
        if (req(pause_options_keybind_menu, 1)) {
          // While a key is awaited the row is frozen, so the new binding lands on the row that was
          // chosen.
          if (!truth(pause_setting_key)) pause_options_keyboard_index += vmove;
          wrap(pause_options_keyboard_index, pause_options_keyboard_max_index);
          if (input) scrPauseKeyboardInput(pause_options_keyboard_index, accept, back);
        } else if (req(pause_options_keybind_menu, 2)) {
          if (!truth(pause_setting_key)) pause_options_controller_index += vmove;
          wrap(pause_options_controller_index, pause_options_controller_max_index);
          if (input) scrPauseControllerInput(pause_options_controller_index, accept, back);
        } else {
          (void)page;
          double before = pause_options_index;
          pause_options_index += vmove;
          wrap(pause_options_index, pause_options_max_index);
          if (rne(vmove, 0)) {
            // Entering the volume row brings the music to full gain, and leaving it returns the
            // music to its pause level. The old index is kept because vmove alone does not tell
            // which row was left.
            if (req(pause_options_index, 1))
              audio_sound_gain(global.currentMusic, 1, pause_music_fade_time);
            else if (req(before, 1))
              audio_sound_gain(global.currentMusic, pause_music_volume, pause_music_fade_time);
          }
          if (input) scrPauseOptionsInput(pause_options_index, accept, back, volume_step);
        }
      } else if (entry == 3) {
        if (req(pause_exit_menu, 1)) {
          double before = pause_exit_hub_index;
          if (req(pause_exit_hub_protocol, -1)) pause_exit_hub_index += vpress;
          wrap(pause_exit_hub_index, pause_exit_hub_max_index);
          if (rne(pause_exit_hub_index, before)) snd(sndMirvoMenuSwitchOption);
          if (input) scrPauseExitHubInput(pause_exit_hub_index, accept, back);
        } else if (req(pause_exit_menu, 0)) {
          double before = pause_exit_index;
          if (req(pause_exit_protocol, -1)) pause_exit_index += vpress;
          wrap(pause_exit_index, req(global.stage, 42) ? pause_exit_max_index - 1 : pause_exit_max_index);
          if (rne(pause_exit_index, before)) snd(sndMirvoMenuSwitchOption);
          if (input) scrPauseExitInput(pause_exit_index, accept, back);
        }
      }
    }
  }
  // 8: the delay before a page reads input.
  pause_input_delay = max(pause_input_delay - 1, 0);
  // 9-10: page fades and list scrolling, or the top row coming back.
  if (truth(pause_top_option_selected)) {
    pause_sprite_alpha = max(pause_sprite_alpha - pause_fade_spd, 0);
    if (req(pause_sprite_alpha, 0)) {
      int entry = static_cast<int>(pause_top_option_num);
      double f = pause_fade_spd;
      if (entry == 1) {
        fade_in(pause_cosmetics_alpha, f);
        // Falls by 0.1 a step, so the 1.4 set on an accept is back at 1 after four steps.
        pause_cosmetic_slot_cursor_scale = max(pause_cosmetic_slot_cursor_scale - 0.1, 1);
      } else if (entry == 2) {
        pause_options_reset_keybinds_mix = max(pause_options_reset_keybinds_mix - 0.05, 0);
        pause_options_reset_col = merge_colour(15261919, 4172643, pause_options_reset_keybinds_mix);
        if (req(pause_options_keybind_menu, 1)) {
          // Pages take turns: the one shown fades to 0 first, and only then does the next fade in.
          // The exit pages below follow the same rule.
          if (req(pause_options_alpha, 0)) fade_in(pause_options_keyboard_alpha, f);
          else fade_out(pause_options_alpha, f);
        } else if (req(pause_options_keybind_menu, 2)) {
          if (req(pause_options_alpha, 0)) fade_in(pause_options_controller_alpha, f);
          else fade_out(pause_options_alpha, f);
        } else {
          if (req(pause_options_keyboard_alpha, 0) && req(pause_options_controller_alpha, 0)) {
            fade_in(pause_options_alpha, f);
          } else {
            fade_out(pause_options_keyboard_alpha, f);
            fade_out(pause_options_controller_alpha, f);
          }
        }
      } else if (entry == 3) {
        if (req(pause_exit_menu, 1)) {
          if (req(pause_exit_alpha, 0)) fade_in(pause_exit_hub_alpha, f);
          else fade_out(pause_exit_alpha, f);
        } else {
          if (req(pause_exit_hub_alpha, 0)) fade_in(pause_exit_alpha, f);
          else fade_out(pause_exit_hub_alpha, f);
        }
      }
    }
    double s = pause_options_scroll_spd, d = pause_options_seperation;
    // Each list slides so that the chosen row comes to pause_options_y, covering the share s of
    // the remaining gap per step. With a separation of 40, row 3 aims 120 above it. The exit pages
    // move the cursor down instead, hence the plus.
    pause_options_target_y = lerp(pause_options_target_y, pause_options_y - pause_options_index * d, s);
    pause_options_keyboard_target_y =
        lerp(pause_options_keyboard_target_y, pause_options_y - pause_options_keyboard_index * d, s);
    pause_options_controller_target_y =
        lerp(pause_options_controller_target_y, pause_options_y - pause_options_controller_index * d, s);
    pause_exit_cursor_y = lerp(pause_exit_cursor_y, pause_exit_y + pause_exit_index * d, s);
    pause_exit_hub_cursor_y = lerp(pause_exit_hub_cursor_y, pause_exit_hub_y + pause_exit_hub_index * d, s);
  } else if (open) {
    // The cursors go back to their first rows only when these three alphas are 0, so the jump is
    // not seen on those pages. Until then they fade out.
    if (req(pause_cosmetics_alpha, 0) && req(pause_options_alpha, 0) && req(pause_exit_alpha, 0)) {
      pause_sprite_alpha = min(pause_sprite_alpha + pause_fade_spd, 1);
      pause_cosmetic_index = 0;
      pause_exit_index = 0;
      pause_exit_cursor_y = pause_exit_y;
      pause_exit_hub_index = 0;
      pause_exit_hub_cursor_y = pause_exit_hub_y;
      pause_options_index = 0;
      pause_options_target_y = pause_options_y;
      pause_options_keyboard_index = 0;
      pause_options_keyboard_target_y = pause_options_y;
      pause_options_controller_index = 0;
      pause_options_controller_target_y = pause_options_y;
    } else {
      fade_out(pause_cosmetics_alpha, pause_fade_spd);
      fade_out(pause_options_alpha, pause_fade_spd);
      fade_out(pause_exit_alpha, pause_fade_spd);
    }
  }
}

// ---- Cosmetics page -------------------------------------------------------------------------

void objWorld::scrPauseCosmeticsInput(double index, bool accept, bool back) {
  // One index covers hats, then a no-hat slot, then pets, then a no-pet slot. With 10 hats and 5
  // pets, 0 to 9 are hats, 10 clears the hat, 11 to 15 are pets 0 to 4, and 16 clears the pet.
  double H = global.totalNumberOfHats, P = global.totalNumberOfPets;
  if (accept) {
    pause_cosmetic_slot_cursor_scale = 1.4;
    pause_cosmetic_slot_cursor_index = 0;
    if (rlt(index, H)) {
      if (truth(global.playerHat[static_cast<int>(index)])) {
        global.currentPlayerHat = index;
        snd(sndMirvoMenuConfirm);
      } else {
        snd(sndMirvoMenuError);
      }
    } else if (req(index, H)) {
      global.currentPlayerHat = -1;
      snd(sndMirvoMenuConfirm);
    }
    double p = index - (H + 1);
    if (rlt(H, index) && rlt(index, P + H + 1)) {
      if (truth(global.playerPet[static_cast<int>(p)])) {
        global.currentPlayerPet = p;
        snd(sndMirvoMenuConfirm);
      } else {
        snd(sndMirvoMenuError);
      }
    } else if (req(index, P + H + 1)) {
      global.currentPlayerPet = -1;
      snd(sndMirvoMenuConfirm);
    }
  }
  if (back) {
    scrSaveGame(false);
    snd(sndMirvoMenuGoBack);
    pause_top_option_selected = 0;
  }
}

// ---- Options page -------------------------------------------------------------------------------

void objWorld::scrPauseOptionsInput(double index, bool accept, bool back, double horizontal) {
  if (accept) {
    // Row 1 is the volume: accept does nothing there, and the horizontal step changes it below.
    if (rne(index, 1)) snd(sndMirvoMenuConfirm);
    auto toggle = [](double& g) { g = truth(g) ? 0 : 1; };
    switch (static_cast<int>(index)) {
      case 0: scrPauseToggleMusic(); break;
      case 2:
        toggle(global.fullscreenMode);
        window_set_fullscreen(truth(global.fullscreenMode));
        break;
      case 3: toggle(global.smoothingMode); break;
      case 4:
        toggle(global.vsyncMode);
        scrSetVsync();
        break;
      case 5: toggle(global.reduceEffects); break;
      case 6: toggle(global.originalDeathSound); break;
      case 7:
      case 8:
        scrSaveConfig();
        // The labels are fetched before the page opens, and the delay keeps this same accept from
        // starting a rebind there.
        scrPauseGetKeybindsForDevice(static_cast<int>(index) == 8);
        pause_options_keybind_menu = static_cast<int>(index) == 8 ? 2 : 1;
        pause_input_delay = 1;
        break;
      default: break;
    }
  }
  if (req(index, 1)) {
    // With a bar step of 5, a level of 98 stops at 100, which gives a master gain of 1. A
    // horizontal of 0 leaves a level within the range as it is.
    global.volumeLevel = clamp(global.volumeLevel + horizontal * pause_options_volume_bars, 0, 100);
    audio_master_gain(global.volumeLevel / 100);
  }
  if (back) {
    scrSaveConfig();
    snd(sndMirvoMenuGoBack);
    audio_sound_gain(global.currentMusic, pause_music_volume, pause_music_fade_time);
    pause_top_option_selected = 0;
  }
}

void objWorld::scrPauseToggleMusic() {
  bool was_muted = truth(global.muteMusic);
  global.muteMusic = was_muted ? 0 : 1;
  if (was_muted) {
    scrPlayRoomMusicObjects();
  } else {
    scrStopMusic();
    audio_stop_sound(global.gameOverMusic);
  }
}

// ---- Binding pages -------------------------------------------------------------------------------

namespace {
// The nine rebindable actions in row order, then the ten that a reset restores.
Binding* row_binding(int row) {
  // Pointers to the live globals let binding_input write through them. Row 9, the reset row, gets
  // nullptr, as does any other row out of range.
  Binding* rows[9] = {&global.leftButton,  &global.rightButton,   &global.upButton,
                      &global.downButton,  &global.jumpButton,    &global.shootButton,
                      &global.restartButton, &global.skipButton, &global.pauseButton};
  return row >= 0 && row < 9 ? rows[row] : nullptr;
}
void reset_bindings(bool gamepad) {
  Binding* b[10] = {&global.leftButton,    &global.rightButton, &global.upButton,     &global.downButton,
                    &global.jumpButton,    &global.shootButton, &global.restartButton, &global.skipButton,
                    &global.suicideButton, &global.pauseButton};
  // Both tables run in step with b, so a change of order must be made in all three. Slot 0 of a
  // binding is the keyboard, slot 1 the gamepad, and only the chosen device's slot is rewritten.
  static const double kKeys[10] = {37, 39, 38, 40, 16, 90, 82, 83, 81, 27};
  static const double kPads[10] = {32783, 32784, 32781, 32782, 32769, 32771, 32772, 32770, 32777, 32778};
  for (int i = 0; i < 10; ++i) (*b[i])[gamepad ? 1 : 0] = gamepad ? kPads[i] : kKeys[i];
}
}  // namespace

// Fills pause_keybind_key from one device's slots. The labels are copies, so this has to run after
// each change of a binding.
void objWorld::scrPauseGetKeybindsForDevice(bool gamepad) {
  pause_keybind_key.assign(10, "");
  for (int i = 0; i < 9; ++i) {
    const Binding& b = *row_binding(i);
    pause_keybind_key[i] = gamepad ? scrGetControllerBind(b[1]) : scrGetKeybind(b[0]);
  }
  pause_keybind_key[9] = "";
}

void objWorld::binding_input(bool gamepad, double row, bool accept, bool back) {
  // While a key is awaited the step ends here, so a key that is also accept or back can be bound
  // without doing its usual job on this page.
  if (truth(pause_setting_key)) {
    bool key = keyboard_check_pressed(vk_anykey);
    double pad = scrAnyControllerButton();
    // A press on the page's own device is taken; one on the other device only cancels the wait. If
    // both come together, the own device wins.
    bool own = gamepad ? rne(pad, -1) : key;
    bool other = gamepad ? key : rne(pad, -1);
    if (own) {
      double v = pad;
      if (!gamepad) {
        v = keyboard_key;
        if (req(v, vk_lshift) || req(v, vk_rshift)) v = vk_shift;
      }
      if (Binding* b = row_binding(static_cast<int>(row))) (*b)[gamepad ? 1 : 0] = v;
      pause_setting_key = 0;
      snd(sndMirvoMenuConfirm);
      scrPauseGetKeybindsForDevice(gamepad);
    } else if (other) {
      snd(sndMirvoMenuError);
      pause_setting_key = 0;
    }
    return;
  }
  if (accept) {
    if (req(row, 9)) {
      reset_bindings(gamepad);
      scrPauseGetKeybindsForDevice(gamepad);
      snd(sndMirvoMenuResetControls);
      pause_options_reset_keybinds_mix = 1;
    } else {
      // Only the wait is started here. The capture above has already been passed in this step, so
      // the accept press is not taken as the new binding.
      pause_setting_key = 1;
      snd(sndMirvoMenuAwaitKeybind);
    }
  }
  if (back) {
    scrSaveConfig();
    snd(sndMirvoMenuGoBack);
    pause_options_keybind_menu = 0;
  }
}

void objWorld::scrPauseKeyboardInput(double row, bool accept, bool back) { binding_input(false, row, accept, back); }
void objWorld::scrPauseControllerInput(double row, bool accept, bool back) { binding_input(true, row, accept, back); }

// ---- Exit pages -----------------------------------------------------------------------------------

void objWorld::scrPauseExitInput(double index, bool accept, bool back) {
  if (rne(pause_exit_protocol, -1)) return;
  if (accept) {
    int i = static_cast<int>(index);
    if (i >= 0 && i <= 2) {
      pause_exit_menu = 1;
      snd(sndMirvoMenuConfirm);
    }
    // The row is kept for the confirmation page, which has a cursor of its own and turns this
    // value into the exit code.
    fenkor_exit_index = index;
  }
  if (back) {
    snd(sndMirvoMenuGoBack);
    pause_top_option_selected = 0;
  }
}

void objWorld::scrPauseExitHubInput(double index, bool accept, bool back) {
  // Two phases: with -1 the page asks, row 0 meaning no and row 1 yes; with a code set it ignores
  // input and raises the black overlay until the exit runs.
  if (req(pause_exit_hub_protocol, -1)) {
    if (accept) {
      int i = static_cast<int>(index);
      if (i == 1) {
        // Row 0 becomes code 1, a restart; row 1 becomes 2, the end of the game; row 2 becomes 0,
        // leaving the stage.
        double code = -1;
        if (req(fenkor_exit_index, 0)) code = 1;
        else if (req(fenkor_exit_index, 1)) code = 2;
        else if (req(fenkor_exit_index, 2)) code = 0;
        if (rne(code, -1)) {
          pause_exit_hub_protocol = code;
          audio_sound_gain(global.currentMusic, 0, 1000);
          snd(sndMirvoExitGame);
        }
      } else if (i == 0) {
        back = true;
      }
    }
    if (back) {
      snd(sndMirvoMenuGoBack);
      pause_exit_menu = 0;
    }
    return;
  }
  // Grows once per call, so pause_step has to keep calling during the exit. From 0 it takes a
  // little over 70 steps to pass 1.8, and the last part of that is spent above 1.
  pause_black_overlay_alpha += 0.025;
  if (!rgt(pause_black_overlay_alpha, 1.8)) return;
  if (req(pause_exit_hub_protocol, 2)) {
    game_end();
  } else if (req(pause_exit_hub_protocol, 1)) {
    global.skipGameIntro = 1;
    scrSaveConfig();
    scrRestartGame();
  } else if (req(pause_exit_hub_protocol, 0)) {
    // The game goes on running after this exit, so the pause state is undone by hand, exit page,
    // overlay and code included.
    global.gamePaused = 0;
    global.pauseDelay = global.pauseDelayLength;
    audio_sound_gain(global.currentMusic, 1, pause_music_fade_time);
    scrSaveConfig();
    io_clear();
    pause_exit_menu = 0;
    pause_exit_hub_alpha = 0;
    pause_black_overlay_alpha = 0;
    pause_exit_hub_protocol = -1;
    // A timer of 1 makes the next pause_step count down to 0 and run the normal end of the
    // closing, which also sets pause_top_option_num to -1.
    pause_anim_timer = 1;
    pause_top_option_selected = 0;
    instance_activate_all();
    if (surface_exists(global.pauseSurf)) surface_free(global.pauseSurf);
    scrCheckForSavedSecrets();
    scrExitStage();
  }
}
