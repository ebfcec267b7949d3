// The title's options page and its two binding pages. All three are a list of rows in
// panels with a bobbing arrow and two key hints (MenuList); they hand over to one
// another through alarm 0, 20 steps after the key press.
#include <cmath>

#include "assets/ids/frame.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/menus/menu_common.h"
#include "hub/menus/menus.h"

using namespace engine;
using menus::button_name;
using menus::snd;

namespace {
// lerp as the menus write it.
double mix(double a, double b, double t) { return a + (b - a) * t; }
// Settings are stored as numbers; whatever counts as true becomes 0, and the rest becomes 1.
void flip(double& g) { g = truth(g) ? 0 : 1; }
}  // namespace

// ---- The shared list --------------------------------------------------------------------------

void MenuList::dump_vars(VarSink& s) const {
  // The names in the string pair with the arguments by position, so both have to be changed
  // together.
  detail::put_fields(s, "select, canSelect, switchMenu, goBack, drawAlpha, arrowPosY, yScroll, moveTimer", select,
                     canSelect, switchMenu, goBack, drawAlpha, arrowPosY, yScroll, moveTimer);
}

// Sets up the state shared by the three pages, and has to run before the other list methods. The
// first argument supplies the labels, the second the row selected at the start.
void MenuList::list_create(std::vector<std::string> rows, double first) {
  select = first;
  canSelect = switchMenu = goBack = timer = 0;
  xSelector = 150;
  ySelector = 80;
  xSeperation = 650;
  ySeperation = 70;
  strSelect = std::move(rows);
  // Counted from strSelect, because rows has just been moved from.
  optionsNum = static_cast<double>(strSelect.size());
  moveTimer = 0;
  moveTimerDelay = 25;
  moveTimerRepeatSpd = 5;
  // The lowest y the arrow may reach, here 280. Rows 0 to 2 sit above it at 80, 150 and 220; from
  // row 3, at 290, the list scrolls instead.
  yArrowLimit = 4 * ySeperation;
  yScroll = 0;
  // Rows are fully visible between y = 70 and y = 500 and fade out over thresholdSpace, 70 pixels,
  // beyond each end.
  topFade = ySeperation;
  bottomFade = ySelector + 6 * ySeperation;
  thresholdSpace = ySeperation;
  drawAlpha = arrowAlpha = 0;
  arrowXScale = arrowYScale = 1;
  arrowPosX = xSelector;
  // May lie below the arrow's limit when the page opens on a late row. The arrow is still
  // transparent then, and the first list_arrow call caps it.
  arrowPosY = ySelector + ySeperation * select;
  holderAlpha = 0;
  holderMaxAlpha = 0.4;
  holder_h_pad = 0;
  holder_h_final_pad = 40;
  holder_v_pad = 24;
  holder_y_correction = 6;
  holder_corner_rad = 24;
  holder_color = make_colour_rgb(20, 24, 46);
  text_col = make_colour_rgb(223, 224, 232);
  outline_size = 2;
  navigation_text_alpha = 0;
  navigation_text_y = display_get_gui_height() - 24;
  navigation_text_travel = 0;
  navigation_text_travel_distance = 64;
}

// Advances the fades and tells the caller whether input may be handled. Pages call it first in
// their step, since it also has to run while input is blocked.
bool MenuList::list_fades() {
  if (rlt(drawAlpha, 1) && !truth(switchMenu)) {
    drawAlpha += 0.075;
    // At 0.075 a step this is reached on the 14th step, so key presses during the fade in are
    // ignored.
    if (rge(drawAlpha, 1)) canSelect = 1;
  }
  if (truth(switchMenu) && rgt(drawAlpha, 0)) {
    // Leaving fades the rows out in about 14 steps, which fits in the 20 steps before the alarm.
    // Meanwhile the arrow is stretched to double width and flattened to nothing in 5.
    canSelect = 0;
    drawAlpha -= 0.075;
    arrowXScale = std::min(arrowXScale + 0.2, 2.0);
    arrowYScale = std::max(arrowYScale - 0.2, 0.0);
  }
  if (truth(canSelect)) {
    holder_h_pad = mix(holder_h_pad, holder_h_final_pad, 0.1);
    holderAlpha = mix(holderAlpha, holderMaxAlpha, 0.05);
    navigation_text_alpha = std::min(navigation_text_alpha + 0.05, 1.0);
    navigation_text_travel = mix(navigation_text_travel, navigation_text_travel_distance, 0.2);
  } else if (truth(switchMenu)) {
    holderAlpha = mix(holderAlpha, 0, 0.2);
    navigation_text_alpha = std::max(navigation_text_alpha - 0.05, 0.0);
  }
  return truth(canSelect);
}

// Moves the arrow towards the selected row. It swings up to 10 pixels to the left, once in 45
// steps, as the absolute sine repeats after 180 degrees at 4 a step.
void MenuList::list_arrow() {
  timer += 1;
  double target = ySelector + ySeperation * select;
  if (rlt(arrowAlpha, 1)) arrowAlpha += 0.05;
  arrowPosX = xSelector - 24 - std::fabs(dsin(timer * 4) * 10);
  arrowPosY = std::min(mix(arrowPosY, target, 0.2), yArrowLimit);
  // Past the limit the scroll takes up what the arrow can't. For row 8 the target is 80 + 560 =
  // 640, so the list scrolls by 360 and the row is drawn at 280, level with the arrow.
  yScroll = rlt(target, yArrowLimit) ? mix(yScroll, 0, 0.2) : mix(yScroll, target - yArrowLimit, 0.2);
}

void MenuList::list_move() {
  // Up and down held together cancel out and count as no key, which also restarts the repeat
  // delay.
  double dir = double(scrButtonCheck(global.menuDownButton)) - double(scrButtonCheck(global.menuUpButton));
  if (req(dir, 0)) {
    moveTimer = 0;
    return;
  }
  moveTimer += 1;
  // A held key moves at once, then on its 25th step and every fifth after that.
  if (req(moveTimer, 1) || (req(std::fmod(moveTimer, moveTimerRepeatSpd), 0) && rge(moveTimer, moveTimerDelay))) {
    select += dir;
    snd(sndMirvoMenuSwitchOption);
    // Wraps at both ends: up from the first row goes to the last, and down from the last goes to
    // the first.
    if (rlt(select, 0)) select = optionsNum - 1;
    if (rgt(select, optionsNum - 1)) select = 0;
  }
}

// Starts the way out and leaves the rest to the page's ev_alarm, which reads goBack to choose
// where to go. A negative sound plays nothing. Clearing canSelect at once keeps the selection
// unchanged until the alarm reads it.
void MenuList::list_leave(int sound, bool back) {
  if (sound >= 0) snd(sound);
  scrSaveConfig();
  // Has to be longer than the fade in list_fades, or the next page would appear over rows still
  // visible.
  alarm[0] = 20;
  switchMenu = 1;
  if (back) goBack = 1;
  canSelect = 0;
}

// Draws a panel for each row and lets the callback draw the label and value over it. The callback
// gets the row's alpha already set, but the font is set just once before the loop, so changing it
// there would affect the rows that follow.
void MenuList::list_draw(const std::function<void(int row, double y)>& value, const std::string& accept_hint) {
  draw_set_font(fMenuLobby12);
  const int holder = static_cast<int>(holder_color), text = static_cast<int>(text_col);
  for (int i = 0; i < static_cast<int>(optionsNum); ++i) {
    double yy = ySelector + ySeperation * i - yScroll, box_y = yy - holder_y_correction;
    // With the values from list_create this is yy / 70: 1 at y = 70, 0.5 at 35 and 0 at the top of
    // the screen. The bottom factor is 1 up to 500 and 0 from 570.
    double top = clamp((yy + thresholdSpace - topFade) / thresholdSpace, 0, 1);
    double bottom = clamp((bottomFade + thresholdSpace - yy) / thresholdSpace, 0, 1);
    draw_set_colour(holder);
    draw_set_alpha(holderAlpha * top * bottom);
    draw_roundrect_ext(xSelector - holder_h_pad, box_y - holder_v_pad, xSeperation + holder_h_pad,
                       box_y + holder_v_pad, holder_corner_rad, holder_corner_rad, false);
    draw_set_alpha(drawAlpha * top * bottom);
    value(i, yy);
  }
  draw_sprite_ext(sprMirvoPauseContentArrow, 0, arrowPosX, arrowPosY, arrowXScale, arrowYScale, 0, c_white,
                  arrowAlpha);
  draw_set_font(fLobbySmall24);
  draw_set_alpha(navigation_text_alpha);
  // The travel runs from 0 to 64, so the hint slides from x = -32 to 32. The other one mirrors it
  // at the right edge.
  scrDrawTextSquareOutline(navigation_text_travel - 32, navigation_text_y,
                           "Press [" + button_name(global.menuAcceptButton) + "] " + accept_hint, text, holder, 2, 0,
                           2);
  scrDrawTextSquareOutline(display_get_gui_width() - navigation_text_travel + 32, navigation_text_y,
                           "Press [" + button_name(global.menuBackButton) + "] to go back", text, holder, 2, 2, 2);
  draw_set_alpha(1);
}

// ---- Options ----------------------------------------------------------------------------------

namespace {
// The values are row numbers. They have to follow the order of the labels given to list_create,
// because select is compared with them directly.
enum OptionRow { kMusic, kVolume, kScreenMode, kSmoothing, kVsync, kReduceEffects, kDeathSound, kKeyboard, kController };
}

void objNewOptionsMenu::ev_create() {
  list_create({"Music", "Volume Level", "Screen Mode", "Smoothing Mode", "Vsync", "Reduce effects", "Death Sound",
               "Set Keyboard Controls", "Controller Options"},
              global.menuSelectPrev[1]);
  volTimer = 0;
  volume_bars_amnt = 10;
  volume_bar_sep = 16;
  // One step equals one segment of the bar: 100 / 10 = 10 points.
  volume_increase = 100 / volume_bars_amnt;
}

// Handles going back first, then the accept key, then the volume row. Toggles act on the globals
// at once and are saved when list_leave runs.
void objNewOptionsMenu::ev_step() {
  if (!list_fades()) return;
  list_arrow();
  list_move();
  // Escape, like Enter below, works beside the bound button, so the page can still be used after
  // an odd binding.
  if (scrButtonCheckPressed(global.menuBackButton) || keyboard_check_pressed(vk_escape)) {
    list_leave(sndMirvoMenuGoBack, true);
    // Leaving for the title forgets the row, so the next visit starts at the top.
    global.menuSelectPrev[1] = 0;
    return;
  }
  if (scrButtonCheckPressed(global.menuAcceptButton) || keyboard_check_pressed(vk_enter)) {
    // Accept does nothing on the volume row, so it stays silent there.
    if (!req(select, kVolume)) snd(sndMirvoMenuConfirm);
    switch (static_cast<int>(select)) {
      case kMusic: scrToggleMusic(); break;
      case kScreenMode:
        flip(global.fullscreenMode);
        window_set_fullscreen(truth(global.fullscreenMode));
        break;
      case kSmoothing: flip(global.smoothingMode); break;
      case kVsync:
        flip(global.vsyncMode);
        scrSetVsync();
        break;
      case kReduceEffects: flip(global.reduceEffects); break;
      case kDeathSound: flip(global.originalDeathSound); break;
      case kKeyboard:
      // The confirm sound has already been played above, hence the -1. No page is named here;
      // ev_alarm works it out from select.
      case kController: list_leave(-1, false); return;
      default: break;
    }
  }
  // Left and right matter on the volume row alone.
  if (!req(select, kVolume)) return;
  // Held: the first step, then every fourth from the sixteenth; right wins over left.
  auto repeat = [this] { return req(volTimer, 1) || (req(std::fmod(volTimer, 4), 0) && rge(volTimer, 15)); };
  if (scrButtonCheck(global.menuRightButton)) {
    volTimer += 1;
    // The limit is tested before the step, so holding right at 100 makes no sound. The timer still
    // counts while the key is held.
    if (rlt(global.volumeLevel, 100) && repeat()) {
      global.volumeLevel = clamp(global.volumeLevel + volume_increase, 0, 100);
      snd(sndMirvoMenuAwaitKeybind);
    }
    audio_master_gain(global.volumeLevel / 100);
  } else if (scrButtonCheck(global.menuLeftButton)) {
    volTimer += 1;
    if (rgt(global.volumeLevel, 0) && repeat()) {
      global.volumeLevel = clamp(global.volumeLevel - volume_increase, 0, 100);
      snd(sndMirvoMenuAwaitKeybind);
    }
    audio_master_gain(global.volumeLevel / 100);
  } else {
    volTimer = 0;
  }
}

// Runs after the fade out and performs the hand-over that list_leave started.
void objNewOptionsMenu::ev_alarm(int n) {
  if (n != 0) return;
  if (truth(goBack)) {
    // The title menu is not created here; an existing one just gets its input back.
    with<objNewTitleMenu>([](objNewTitleMenu& t) { t.can_interact = 1; });
    instance_destroy();
  } else if (req(select, kKeyboard)) {
    global.menuSelectPrev[1] = select;
    // The new page takes this one's position, and this one is then destroyed, so two lists don't
    // handle input together.
    instance_create<objNewKeyboardMenu>(x, y);
    instance_destroy();
  } else if (req(select, kController)) {
    global.menuSelectPrev[1] = select;
    instance_create<objNewControllerMenu>(x, y);
    instance_destroy();
  }
}

void objNewOptionsMenu::ev_draw_gui() {
  const int holder = static_cast<int>(holder_color), text = static_cast<int>(text_col);
  list_draw(
      [&](int i, double yy) {
        scrDrawTextSquareOutline(xSelector, yy, strSelect[i], text, holder, outline_size, 0, 1);
        auto on_off = [](double g) { return truth(g) ? "On" : "Off"; };
        // Stays null on rows without a text value: the volume row, which draws its bar instead,
        // and the two rows that open a binding page.
        const char* v = nullptr;
        switch (i) {
          // The setting stores the mute, so on and off are swapped compared with the other rows.
          case kMusic: v = truth(global.muteMusic) ? "Off" : "On"; break;
          case kVolume:
            // Starts the bar at 650 - 16 * 10 = 490, so its right end lines up with the x used for
            // the other values.
            scrMirvoDrawSegmentBar(xSeperation - volume_bar_sep * volume_bars_amnt, yy, volume_bar_sep,
                                   volume_bars_amnt, engine::round(global.volumeLevel / 10),
                                   sprMirvoPauseActiveVolumeBar, sprMirvoPauseInactiveVolumeBar);
            break;
          case kScreenMode: v = truth(global.fullscreenMode) ? "Fullscreen" : "Windowed"; break;
          case kSmoothing: v = on_off(global.smoothingMode); break;
          case kVsync: v = on_off(global.vsyncMode); break;
          case kReduceEffects: v = on_off(global.reduceEffects); break;
          case kDeathSound: v = truth(global.originalDeathSound) ? "Original" : "Refined"; break;
          default: break;
        }
        if (v) scrDrawTextSquareOutline(xSeperation, yy, v, text, holder, outline_size, 2, 1);
      },
      "to select");
}

QLMR_REGISTER(objNewOptionsMenu, d.depth = 0; d.visible = true;);

// ---- Binding pages ----------------------------------------------------------------------------

namespace {
// The nine actions with a row, then "Reset Controls"; the reset also restores the suicide binding.
struct BindRow {
  const char* label;
  // Points to the binding inside Globals. Each binding is indexed by half_, with 0 for the
  // keyboard and 1 for the controller, so one table serves both pages.
  Binding Globals::*binding;
  double key, button;  // the defaults a reset restores
};
// The position in this table is the row number on the page, and select indexes it directly. A new
// action also needs kBindCount and kResetRow raised.
const BindRow kBindRows[] = {
    {"Left Button", &Globals::leftButton, 37, 32783},      {"Right Button", &Globals::rightButton, 39, 32784},
    {"Up Button", &Globals::upButton, 38, 32781},          {"Down Button", &Globals::downButton, 40, 32782},
    {"Jump Button", &Globals::jumpButton, 16, 32769},      {"Shoot Button", &Globals::shootButton, 90, 32771},
    {"Restart Button", &Globals::restartButton, 82, 32772}, {"Skip Button", &Globals::skipButton, 83, 32770},
    {"Pause Button", &Globals::pauseButton, 27, 32778},
};
constexpr int kBindCount = 9, kResetRow = 9;
constexpr double kSuicideKey = 81, kSuicideButton = 32777;
}  // namespace

void BindingMenu::dump_vars(VarSink& s) const {
  MenuList::dump_vars(s);
  detail::put_fields(s, "settingKey, reset_keybinds_color_mix, strKey", settingKey, reset_keybinds_color_mix, strKey);
}

// Rebuilds the texts of the value column from the current bindings. The extra last entry stays
// empty, so that the reset row can be drawn like the others.
void BindingMenu::names() {
  strKey.assign(kBindCount + 1, "");
  for (int i = 0; i < kBindCount; ++i) {
    double v = (global.*kBindRows[i].binding)[static_cast<size_t>(half_)];
    strKey[static_cast<size_t>(i)] = half_ == 0 ? scrGetKeybind(v) : scrGetControllerBind(v);
  }
}

// half_ must be set before this runs, since names() reads it to pick the device.
void BindingMenu::ev_create() {
  std::vector<std::string> rows;
  for (const BindRow& r : kBindRows) rows.push_back(r.label);
  rows.push_back("Reset Controls");
  list_create(rows, 0);
  settingKey = 0;
  names();
  reset_keybinds_color_mix = 0;
  options_reset_col = make_colour_rgb(99, 171, 63);
  reset_keybinds_color = options_reset_col;
}

// Called while a row waits for its new binding. Input from the page's own device is stored; input
// from the other device plays the error sound and ends the wait with the old binding kept. With no
// input it goes on waiting.
void BindingMenu::wait_for_input() {
  const size_t h = static_cast<size_t>(half_);
  // -1 stands for no input, the same value scrAnyControllerButton is compared with.
  double got = -1;
  bool other_device = false;
  if (half_ == 0) {
    if (keyboard_check_pressed(vk_anykey)) {
      got = keyboard_key;
      // Both sided Shift keys are stored as the one Shift the game knows.
      if (req(got, vk_lshift) || req(got, vk_rshift)) got = vk_shift;
    } else {
      other_device = rne(scrAnyControllerButton(), -1);
    }
  } else {
    got = scrAnyControllerButton();
    // The keyboard is checked only when no controller button was found, so a button wins if both
    // come in the same step.
    if (req(got, -1)) other_device = keyboard_check_pressed(vk_anykey);
  }
  if (rne(got, -1)) {
    (global.*kBindRows[static_cast<size_t>(select)].binding)[h] = got;
    settingKey = 0;
    snd(sndMirvoMenuConfirm);
  } else if (other_device) {
    snd(sndMirvoMenuError);
    settingKey = 0;
  }
}

// While a row waits for input, moving, going back and accepting are all skipped, so Escape or the
// accept key can itself be bound on the keyboard page.
void BindingMenu::ev_step() {
  if (list_fades()) {
    list_arrow();
    if (!truth(settingKey)) {
      list_move();
      if (scrButtonCheckPressed(global.menuBackButton) || keyboard_check_pressed(vk_escape)) {
        list_leave(sndMirvoMenuGoBack, true);
        return;
      }
      if (scrButtonCheckPressed(global.menuAcceptButton) || keyboard_check_pressed(vk_enter)) {
        // The reset row never starts a wait, which keeps wait_for_input from indexing past the
        // last entry of kBindRows.
        if (req(select, kResetRow)) {
          const size_t h = static_cast<size_t>(half_);
          // Restores just the half that belongs to this page; the other device keeps its bindings.
          for (const BindRow& r : kBindRows) (global.*r.binding)[h] = half_ == 0 ? r.key : r.button;
          global.suicideButton[h] = half_ == 0 ? kSuicideKey : kSuicideButton;
          snd(sndMirvoMenuResetControls);
          reset_keybinds_color_mix = 1;
        } else {
          // Waiting starts with the next step, so the press that opened it is not taken as the new
          // binding.
          settingKey = 1;
          snd(sndMirvoMenuAwaitKeybind);
        }
      }
    } else {
      wait_for_input();
    }
  }
  // Runs after the input, so a new or reset binding shows in the same step.
  names();
  // Set to 1 by a reset, the mix falls by 0.05 a step, so the reset label turns green and returns
  // to the text colour in 20 steps.
  reset_keybinds_color_mix = std::max(reset_keybinds_color_mix - 0.05, 0.0);
  reset_keybinds_color =
      merge_colour(static_cast<int>(text_col), static_cast<int>(options_reset_col), reset_keybinds_color_mix);
}

// Going back is the one way off a binding page. The new options page selects the row stored in
// menuSelectPrev[1] before this page was opened.
void BindingMenu::ev_alarm(int n) {
  if (n != 0 || !truth(goBack)) return;
  instance_create<objNewOptionsMenu>(x, y);
  instance_destroy();
}

void BindingMenu::ev_draw_gui() {
  const int holder = static_cast<int>(holder_color), text = static_cast<int>(text_col);
  list_draw(
      [&](int i, double yy) {
        int label_col = i == kResetRow ? static_cast<int>(reset_keybinds_color) : text;
        scrDrawTextSquareOutline(xSelector, yy, strSelect[i], label_col, holder, outline_size, 0, 1);
        // The waiting text replaces the old binding on the selected row only; the binding itself
        // is unchanged until an input is accepted.
        std::string v = req(i, select) && truth(settingKey) ? std::string("Awaiting input") : strKey[i];
        scrDrawTextSquareOutline(xSeperation, yy, v, text, holder, outline_size, 2, 1);
      },
      "to set key");
}

QLMR_REGISTER(objNewKeyboardMenu, d.depth = 0; d.visible = true;);
QLMR_REGISTER(objNewControllerMenu, d.depth = 0; d.visible = true;);
