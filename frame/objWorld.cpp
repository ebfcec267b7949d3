// The world controller: creation, game start and end, alarms, gamepads, the step
// (clocks, restart, function keys), room start and the music fades and pause toggle.
#include "frame/objWorld.h"

#include <cstdint>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "gimmicks/objBetterBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
// A name that matches no room gives a negative number, which is ruled out before the comparison
// with the current room.
bool in_room(const char* name) {
  int r = frameRoom(name);
  return r >= 0 && room == r;
}
// Every instance of a kind given by name (nothing when the kind does not exist).
void with_kind(const char* name, const std::function<void(Instance&)>& fn) {
  int o = frameObject(name);
  if (o >= 0) with(o, fn);
}
// Does nothing when the kind is unknown or has no instance, so callers can list kinds without
// checking them first.
void destroy_kind(const char* name) {
  int o = frameObject(name);
  if (o >= 0 && instance_exists(o)) with(o, [](Instance& i) { i.instance_destroy(); });
}
}  // namespace

// ---- Creation, game start, game end ------------------------------------------------

void objWorld::ev_create() {
  // The controller is persistent, so entering a room that places another one would leave two; the
  // extra one removes itself. There is no return here, so it still runs through the assignments
  // below.
  if (instance_number(object_index) > 1) instance_destroy();
  // The layout follows the real GUI size. With 800 by 608, the navigation text lands at 608 - 72 -
  // 16 = 520 and the options' bottom threshold at 608 - 72 - 60 = 476. Several values build on
  // earlier ones, such as pause_bar_rise_distance and pause_options_seperation, so those must be
  // assigned before the lines that use them.
  double w = display_get_gui_width(), h = display_get_gui_height();
  pause_stage_total_secrets = pause_stage_secrets_found = 0;
  pause_timer = pause_anim_timer = 0;
  pause_anim_timer_length = 20;
  pause_anim_progress = pause_input_delay = 0;
  pause_music_fade_time = 500;
  pause_music_volume = 0.4;
  pause_option_input_timer = 0;
  pause_option_repeat_input_delay = 25;
  pause_option_move_intervals = 5;
  pause_option_vol_timer = 0;
  pause_top_option_num = -1;
  pause_top_option_text = {"Resume", "Cosmetics", "Options", "Exit"};
  pause_top_option_selected = pause_top_option_theta = 0;
  pause_top_option_anim_spd = 20;
  pause_top_option_text_angle = 0;
  pause_top_option_text_scale = 1;
  pause_top_option_arrow_move = pause_surf_blur_intensity = 0;
  pause_surf_blur_max_intensity = 6;
  pause_bar_scroll_speed = pause_bar_scroll_min_speed = 0.5;
  pause_bar_scroll_max_speed = 8;
  pause_bar_y = -96;
  pause_bar_rise_distance = 72;
  pause_bar_render_x = 0;
  pause_bar_length = 32;
  pause_bar_height = 96;
  pause_right_stats_alpha = 1;
  pause_right_stats_add_alpha = 0.1;
  pause_right_stats_change_freq = 150;
  pause_BG_alpha = 0;
  pause_BG_max_alpha = 0.3;
  pause_BG_x = pause_BG_y = 0;
  pause_BG_scroll_h_speed = pause_BG_scroll_v_speed = 0.6;
  pause_BG_col = 16777215;
  pause_BG_col1 = 13547610;
  pause_BG_col2 = 7350940;
  pause_sprite_x = w / 2;
  pause_sprite_y = h / 2;
  pause_sprite_alpha = pause_navigation_text_alpha = pause_navigation_text_travel = 0;
  pause_navigation_text_travel_distance = 64;
  pause_navigation_text_y = h - pause_bar_rise_distance - 16;
  pause_fade_spd = 0.15;
  pause_black_overlay_alpha = pause_cosmetics_alpha = pause_options_alpha = 0;
  pause_options_keyboard_alpha = pause_options_controller_alpha = pause_exit_alpha = pause_exit_hub_alpha = 0;
  pause_options_keybind_menu = pause_exit_menu = 0;
  pause_cosmetic_index = 0;
  pause_cosmetic_max_index = 20;
  pause_cosmetic_image_index = 0;
  pause_cosmetic_image_index_spd = 0.2;
  pause_cosmetic_slot_cursor_index = 0;
  pause_cosmetic_slot_cursor_index_spd = 0.3;
  pause_cosmetic_slot_cursor_scale = 1;
  pause_cosmetic_slot_sep = 64;
  pause_cosmetic_x = 100;
  pause_cosmetic_hat_y = 180;
  pause_cosmetic_pet_y = 430;
  pause_cosmetic_tiles_per_line = 5;
  pause_cosmetic_kid_x = w - 240;
  pause_cosmetic_kid_y = h / 2;
  pause_options_index = 0;
  pause_options_seperation = 48;
  pause_options_scroll_spd = 0.15;
  pause_options_upper_threshold = pause_bar_rise_distance + 16;
  pause_options_bottom_threshold = h - pause_bar_rise_distance - 60;
  pause_options_threshold_space = 32;
  pause_options_x = 150;
  pause_options_y = 150;
  pause_options_w = w - 150;
  pause_options_target_y = pause_options_keyboard_target_y = pause_options_controller_target_y = pause_options_y;
  // The ninth row, "Controller Options", is offered so the controller page can be reached.
  pause_options_max_index = 9;
  pause_options_keyboard_index = 0;
  pause_options_keyboard_max_index = 10;
  pause_options_controller_index = 0;
  pause_options_controller_max_index = 10;
  pause_options_volume_bars = 10;
  pause_options_volume_bar_sep = 16;
  pause_options_reset_keybinds_mix = 0;
  pause_options_reset_col = 15261919;
  pause_exit_index = 0;
  pause_exit_max_index = 3;
  pause_exit_x = w / 2 - 80;
  pause_exit_y = h / 2 - 40;
  pause_exit_cursor_x = pause_exit_x - 32;
  pause_exit_cursor_y = pause_exit_y;
  pause_exit_text = {"Exit to Title", "Quit Game", "Exit Stage"};
  pause_exit_protocol = -1;
  pause_exit_hub_index = 0;
  pause_exit_hub_max_index = 2;
  pause_exit_hub_protocol = -1;
  pause_exit_hub_title = "Exit the stage?##Your save point will be lost,#but saved secret items#will be kept.";
  pause_exit_hub_title_exit = "Exit the game?";
  pause_exit_hub_title_title = "Go back to the title screen?";
  pause_exit_hub_x = w / 2 - 40;
  pause_exit_hub_y = h / 2 + 20;
  pause_exit_hub_cursor_x = pause_exit_hub_x - 32;
  pause_exit_hub_cursor_y = pause_exit_hub_y;
  pause_exit_hub_title_x = w / 2;
  pause_exit_hub_title_y = pause_exit_hub_y - pause_options_seperation;
  pause_exit_hub_text = {"Nope", "Yeah"};
  fenkor_exit_index = 0;
  // The check keeps this to one instance even when a second controller runs its create event.
  if (!instance_exists<objImprovedSmoothingMode>()) instance_create<objImprovedSmoothingMode>(0, 0);
}

// The globals get their start values before the configuration is loaded, since the other order
// would overwrite the loaded settings. The key labels at the end read the global bindings, so they
// have to come after both calls.
void objWorld::ev_game_start() {
  instance_create<objBetterBlockCtrl>(0, 0);
  scrInitializeGlobals();
  scrLoadConfig();
  room_goto_next();
  pause_options = {"Music",  "Volume Level",   "Screen Mode",           "Smoothing Mode",   "Vsync",
                   "Reduce effects", "Death Sound", "Set Keyboard Controls", "Controller Options"};
  pause_setting_key = 0;
  pause_keybind = {"Left Button", "Right Button", "Up Button",      "Down Button", "Jump Button",
                   "Shoot Button", "Restart Button", "Skip Button", "Pause Button", "Reset Controls"};
  // The pointers stand in the same order as the first nine names in pause_keybind, so label i
  // always belongs to name i. Reordering one list alone would show keys beside the wrong actions.
  const Binding* b[9] = {&global.leftButton,  &global.rightButton, &global.upButton,
                         &global.downButton,  &global.jumpButton,  &global.shootButton,
                         &global.restartButton, &global.skipButton, &global.pauseButton};
  // Ten entries for nine bindings: the last row, "Reset Controls", has no key and stays blank, but
  // still needs an entry so that both lists have the same length.
  pause_keybind_key.assign(10, "");
  // Only entry 0 of each binding is turned into a label here.
  for (int i = 0; i < 9; ++i) pause_keybind_key[i] = scrGetKeybind((*b[i])[0]);
  pause_keybind_key[9] = "";
}

void objWorld::ev_game_end() {
  surface_free(global.text_outline_surf);
  // A save still waiting after failures gets its last try.
  frameFlushSave();
}

void objWorld::ev_alarm(int n) {
  // Set by the fades in ev_user to run out when the gain reaches zero. The track is paused rather
  // than stopped, which lets restart_key resume it from where it was.
  if (n == 0) {
    audio_pause_sound(global.currentMusic);
  } else if (n == 1) {
    // The remembered position and size are put back only when the window is not full screen at the
    // moment the alarm fires.
    if (!window_get_fullscreen()) {
      window_set_position(global.windowXPrev, global.windowYPrev);
      window_set_size(global.windowWidthPrev, global.windowHeightPrev);
    }
  }
}

void objWorld::ev_async_system() {
  if (!truth(global.controllerEnabled)) return;
  Value type = ds_map_find_value(async_load, "event_type");
  Value pad = ds_map_find_value(async_load, "pad_index");
  show_debug_message("Controller Status = " + (type.is_string() ? type.str() : std::string()));
  show_debug_message("Pad Index = " + pad.str());  // "undefined" for an event without a pad
  // The newly found pad becomes the active one and switches the game to controller mode at once,
  // without the delay used in ev_step; the choice is then saved.
  if (type.is_string() && type.str() == "gamepad discovered") {
    double p = pad.real();
    gamepad_set_axis_deadzone(p, 0.2);
    gamepad_set_button_threshold(p, 0.3);
    global.controllerIndex = p;
    global.controllerMode = 1;
    scrSaveConfig();
  } else if (type.is_string() && type.str() == "gamepad lost") {
    // Index -1 means no pad, which also turns off the mode switching in ev_step. Unlike a
    // discovery, this is not written to the configuration.
    global.controllerIndex = -1;
    global.controllerMode = 0;
  }
}

// ---- Step ------------------------------------------------------------------------------

void objWorld::ev_begin_step() {
  // Being static, the name object is built once and not on every step.
  static FrameName tallimor{"rTallimorStage1"};
  int r = frameRoom(tallimor);
  // While the game is paused the pass is skipped, because ev_user has put the room's instances to
  // sleep and this would wake those near the view under the menu.
  if (r < 0 || room != r || truth(global.gamePaused)) return;
  instance_deactivate_all(true);
  // The rectangle begins 64 pixels left of and above view 0. For a view of 800 by 608 it leaves 64
  // on each side: 800 + 128 = 928 and 608 + 128 = 736. It must follow the deactivation, which
  // would otherwise undo it.
  instance_activate_region(view_xview[0] - 64, view_yview[0] - 64, 928, 736, true);
  scrTallimorActivate();
}

// The restart key; true when the step must end at once (the layout editor's restart).
bool objWorld::restart_key() {
  if (!scrButtonCheckPressed(global.restartButton)) return false;
  // Besides the paused state this also tests the menu's animation progress, so a restart stays
  // blocked after unpausing until the menu has fully faded out.
  if (in_room("rMirvoMyStage") || truth(global.gamePaused) || clearScreenIsUp() ||
      frameExists("objRuvoNoRestart") || rgt(pause_anim_progress, 0))
    return false;
  // The editor restarts without touching the save: leftovers of the death go first, then the old
  // player, and each objRuvoStart above y 192 makes a new one at an offset of 17 and 23. Returning
  // true makes ev_step leave out its clocks, function keys and pause_step for this step.
  if (in_room("rRuvoEditor")) {
    for (const char* k : {"objBlood", "objGameOver", "objMirvoGameOver", "objMirvoGameOverLobby"}) destroy_kind(k);
    if (instance_exists<objPlayer>()) with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    with_kind("objRuvoStart", [](Instance& s) {
      if (rlt(s.y, 192)) instance_create<objPlayer>(s.x + 17, s.y + 23);
    });
    return true;
  }
  audio_stop_sound(global.deathSound);
  audio_stop_sound(global.gameOverMusic);
  audio_resume_sound(global.currentMusic);
  // A fade still running has to be cancelled in full. The gain goes back to the value stored
  // before the fade, and alarm 0 is switched off, since it would otherwise pause the music just
  // resumed.
  if (truth(global.musicFading)) {
    global.musicFading = 0;
    audio_sound_gain(global.currentMusic, global.currentGain, 0);
    alarm[0] = -1;
  }
  scrSaveGame(false);
  scrLoadGame(false);
  return false;
}

// The pause menu, and over everything a notice about saving when there is one.
void objWorld::ev_draw_gui() {
  draw_pause_menu();
  frameDrawSaveNotice();
}

void objWorld::ev_step() {
  static FrameName camera{"objTallimorTransitionCamera"}, clearUI{"objStageClearUI"};
  frameSaveNoticeStep();
  // with() gathers a list first; nearly every room has no such camera.
  if (int o = frameObject(camera); o >= 0 && instance_exists(o))
    with(o, [](Instance& c) { scrSetTransitionCameraDontDeactivate(c, global.gamePaused); });
  // Counts steps within the current room, as ev_room_start sets it back to 0.
  global.count += 1;
  if (instance_exists<objPlayer>() && !instance_exists<objBetterBlockCtrl>()) {
    show_message("better block control object doesn't exist! this shold not happen");
    instance_activate_object(objBetterBlockCtrl::kIndex);
    instance_create<objBetterBlockCtrl>(0, 0);
  }
  // Switches between keyboard and controller mode after a delay. Input from the other device
  // starts the countdown, and input from the current one cancels it, so a stray press does not
  // flip the mode if the player carries on. A delay of -1 means no countdown is running.
  if (truth(global.controllerEnabled) && rne(global.controllerIndex, -1)) {
    bool key = keyboard_check_pressed(vk_anykey);
    if (truth(global.controllerMode)) {
      if (key) {
        // Starting only from -1 keeps repeated presses from extending the wait.
        if (req(global.controllerDelay, -1)) global.controllerDelay = global.controllerDelayLength;
      } else if (rne(scrAnyControllerButton(), -1)) {
        global.controllerDelay = -1;
      }
    } else {
      if (key) {
        global.controllerDelay = -1;
      } else if (rne(scrAnyControllerButton(), -1)) {
        if (req(global.controllerDelay, -1)) global.controllerDelay = global.controllerDelayLength;
      }
    }
    // The countdown also runs on the step that starts it. With a length of 3 it goes to 2, 1 and 0
    // over three steps, and the mode flips on the fourth.
    if (rne(global.controllerDelay, -1)) {
      if (req(global.controllerDelay, 0)) {
        global.controllerMode = truth(global.controllerMode) ? 0 : 1;
        global.controllerDelay = -1;
      } else {
        global.controllerDelay -= 1;
      }
    }
  }
  if (truth(global.gameStarted)) {
    // Each toggle in ev_user sets pauseDelay, so a new press counts only once it has run down. The
    // back button can close the menu but not open it, and neither button toggles while a top
    // option is selected, so that a page can use the press itself.
    if (rle(global.pauseDelay, 0)) {
      bool press = scrButtonCheckPressed(global.pauseButton) ||
                   (truth(global.gamePaused) && scrButtonCheckPressed(global.menuBackButton));
      if (press && !truth(pause_top_option_selected) && !clearScreenIsUp()) event_user(2);
    } else {
      global.pauseDelay -= 1;
    }
  }
  if (truth(global.gameStarted)) {
    if (!truth(global.gamePaused)) {
      if (restart_key()) return;
      // Microseconds pile up in timeMicro and only whole seconds move on to the clocks. From
      // 990000, a step of 20000 gives 1010000: one second is added and 10000 stays for the next
      // step. The remainder must be taken last, after the seconds are worked out, or that second
      // would be lost.
      if (truth(global.timeWhenDead) || instance_exists<objPlayer>()) {
        global.timeMicro += delta_time;
        double s = static_cast<double>(static_cast<int64_t>(global.timeMicro) / 1000000);
        global.time += s;
        int st = static_cast<int>(global.stage);
        // The stage clock stands still while the clear screen object exists, and a stage number
        // outside the table is skipped; the total and attempt clocks run on regardless.
        if (!frameExists(clearUI) && st >= 0 && st < static_cast<int>(global.stageTime.size()))
          global.stageTime[st] += s;
        global.attemptTime += s;
        global.timeMicro = std::fmod(global.timeMicro, 1000000);
      }
    }
    scrSetRoomCaption();
  }
  if (truth(global.debugVisuals)) {
    // Both values are written on every step, so turning one of the debug flags off brings back
    // full opacity or the plain colour.
    with<objPlayer>([](objPlayer& p) {
      p.image_alpha = truth(global.debugNoDeath) ? 0.7 : 1;
      p.image_blend = truth(global.debugInfJump) ? 16711680 : 16777215;
    });
  }
  if (keyboard_check_pressed(vk_f4) && !truth(global.gamePaused)) {
    global.fullscreenMode = truth(global.fullscreenMode) ? 0 : 1;
    window_set_fullscreen(truth(global.fullscreenMode));
    scrSaveConfig();
  }
  if (keyboard_check_pressed(vk_f5) && !truth(global.gamePaused)) scrResetWindowSize();
  if (keyboard_check(vk_control) && keyboard_check_pressed(77) && !truth(global.gamePaused)) {
    scrToggleMusic();
    scrSaveConfig();
  }
  // Called whether or not the game is paused, and after the toggle above, so the menu reacts to a
  // new pause state in the same step.
  pause_step();
  // The menu clears the window and shows its own copy of the frame: the room under it
  // need not be painted while it shows.
  draw_room_hidden(rgt(pause_anim_progress, 0));
}

// ---- Room start --------------------------------------------------------------------------

void objWorld::ev_room_start() {
  global.infJump = 0;
  // A room with its own objPlayMusic starts its music from that object's room start event; the
  // lookup serves only rooms without one.
  if (!instance_exists<objPlayMusic>()) scrGetMusic();
  // The alarm lengths in ev_user count on this rate: 50 steps match one second.
  room_speed = 50;
  scrSetRoomCaption();
  global.dotkid = 0;
  global.playerV = 0;
  global.count = 0;
  with<objPlayer>([](objPlayer& p) { scrSetPlayerMask(p); });
  // With any other gravity value the inverted controls carry over into the new room.
  if (req(global.grav, 1)) global.invertControls = 0;
  static const char* const kGlitchRooms[] = {"DAVOKGray1", "DAVOKGray2", "DAVOKGray3",   "DAVOKGray4",
                                             "DAVOKGray5", "DAVOKEndGray", "DAVOKStartRed", "DAVOKRed5",
                                             "DAVOKRed4",  "DAVOKRed3",  "DAVOKRed2",    "DAVOKRed1",
                                             "DAVOKItem",  "GGroom"};
  for (const char* r : kGlitchRooms) {
    if (in_room(r)) {
      with_kind("objRoomChanger", [](Instance& w) { scrSetRoomChangerSmooth(w, 1); });
      break;
    }
  }
  if (!scrIsDravelRoom()) {
    for (const char* s : {"musGUKPowerOff", "musGUKDefaultSong", "musGUKBoss", "musGUKExit", "musGUKEnding",
                          "sndGUKBossIntro", "sndGUKBossOutro"}) {
      // A sound that does not exist gives a negative number and is passed over.
      int snd = frameAsset(s);
      if (snd >= 0 && audio_is_playing(snd)) audio_stop_sound(snd);
    }
  }
  // The particle types are destroyed before the list is cleared, because the list holds their ids
  // and clearing it first would leave nothing to destroy them by.
  if (!scrIsRuvoRoom() && ds_list_exists(global.ruvoPartTypes) && ds_list_size(global.ruvoPartTypes) > 0) {
    for (int i = 0; i < static_cast<int>(ds_list_size(global.ruvoPartTypes)); ++i)
      part_type_destroy(ds_list_find_value(global.ruvoPartTypes, i).real());
    ds_list_clear(global.ruvoPartTypes);
  }
  if (scrIsStarStage()) {
    // Both kinds are looked up before anything is touched; otherwise a missing replacement would
    // make the old instances vanish. Each new instance takes the position of the one it replaces.
    auto swap = [](const char* from, const char* to) {
      int f = frameObject(from), t = frameObject(to);
      if (f < 0 || t < 0) return;
      with(f, [t](Instance& i) {
        instance_create(i.x, i.y, t);
        i.instance_destroy();
      });
    };
    // These two rooms keep their plain objSave, while the blocker is swapped in every star stage
    // room.
    if (!in_room("rStarLevel1") && !in_room("rStarLevel3")) swap("objSave", "objSave_new");
    swap("objSaveBlocker", "objSaveBlocker_new");
  }
  int sheep = frameAsset("sndSheepBlock");
  if (sheep >= 0 && audio_is_playing(sheep)) audio_stop_sound(sheep);
}

// ---- User events: music fades and the pause toggle -----------------------------------------

void objWorld::ev_user(int n) {
  // Event 0 fades over 1000 ms and event 1 over 5000 ms, with alarm 0 at 50 or 250 steps to end at
  // the same time. The gain is read before the fade begins, as restart_key needs the old level to
  // restore it.
  if (n == 0 || n == 1) {
    global.musicFading = 1;
    global.currentGain = audio_sound_get_gain(global.currentMusic);
    audio_sound_gain(global.currentMusic, 0, n == 0 ? 1000 : 5000);
    alarm[0] = n == 0 ? 50 : 250;
    return;
  }
  if (n != 2) return;
  // Closing drops the flag and brings the music back to full gain, but wakes no instances itself.
  // Clearing the input at the end keeps the press that closed the menu from reaching the game as
  // well.
  if (truth(global.gamePaused)) {
    global.gamePaused = 0;
    global.pauseDelay = global.pauseDelayLength;
    audio_sound_gain(global.currentMusic, 1, pause_music_fade_time);
    audio_play_sound(sndMirvoPauseDisable, 0, false);
    scrSaveConfig();
    // noPause blocks only the opening of the menu; a game already paused can still be closed
    // through the branch above.
    io_clear();
  } else if (!truth(global.noPause)) {
    global.gamePaused = 1;
    global.pauseDelay = global.pauseDelayLength;
    // Everything is put to sleep first, and then the few helpers that must keep running are woken
    // by kind; the reverse order would put them to sleep again.
    instance_deactivate_all(true);
    instance_activate_object(objImprovedSmoothingMode::kIndex);
    instance_activate_object(objBetterBlockCtrl::kIndex);
    instance_activate_object(objPlayMusic::kIndex);
    int intro = frameObject("objMirvoPlayMusicWithIntro");
    if (intro >= 0) instance_activate_object(intro);
    audio_sound_gain(global.currentMusic, pause_music_volume, pause_music_fade_time);
    audio_play_sound(sndMirvoPauseEnable, 0, false);
    // A copy of the current frame, at the size of the application surface, stands in for the room
    // while its instances sleep.
    global.pauseSurf = surface_create(surface_get_width(application_surface), surface_get_height(application_surface));
    surface_copy(global.pauseSurf, 0, 0, application_surface);
    pause_timer = 0;
    pause_right_stats_alpha = 1;
    pause_right_stats_add_alpha = 0.1;
    pause_stage_total_secrets = 0;
    pause_stage_secrets_found = 0;
    // Column 5 of the stage's row holds a list of secret item ids. Each id adds to the total, and
    // to the found count only when its saved flag is set: three ids with one flag set give 3 and
    // 1. An id outside the flag table counts as not found.
    if (rlt(global.stage, 35) && ds_grid_exists(global.stageData)) {
      Value lv = ds_grid_get(global.stageData, 5, global.stage);
      double L = lv.real();
      if (lv.is_real() && ds_list_exists(L)) {
        for (int i = 0; i < static_cast<int>(ds_list_size(L)); ++i) {
          pause_stage_total_secrets += 1;
          int id = static_cast<int>(ds_list_find_value(L, i).real());
          if (id >= 0 && id < static_cast<int>(global.saveSecretItem.size()) && truth(global.saveSecretItem[id]))
            pause_stage_secrets_found += 1;
        }
      }
    }
  }
  // ev_step already passed the old pause state to the camera earlier in the step, so it is told
  // again here once the flag has its final value.
  with_kind("objTallimorTransitionCamera",
            [](Instance& c) { scrSetTransitionCameraDontDeactivate(c, global.gamePaused); });
}

// Persistence carries the clocks and menu state from room to room.
QLMR_REGISTER(objWorld, d.persistent = true; d.depth = -1000000; d.visible = true; d.solid = false;);
