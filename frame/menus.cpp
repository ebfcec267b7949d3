// The classic title, save-file, options and binding menus and their rooms.
#include "frame/menus.h"

#include <cmath>

#include "assets/ids/frame.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/links.h"
#include "frame/objWorld.h"
#include "frame/save.h"
#include "frame/scripts.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"

using namespace engine;

namespace {
void menu_sound() { audio_play_sound(static_cast<int>(global.menuSound), 0, false); }
bool pressed(const Binding& b) { return scrButtonCheckPressed(b); }
// Looked up by name, so the result can be negative; callers test it before drawing.
int kid_sprite() { return frameAsset("sprPlayerIdle"); }
}  // namespace

// ---- Title -------------------------------------------------------------------------------------

void objTitleMenu::ev_step() {
  if (pressed(global.menuAcceptButton)) room_goto(rMenu);
}

QLMR_REGISTER(objTitleMenu, d.depth = 0;);

// ---- Save-file menu ----------------------------------------------------------------------------

void objDifficultyMenu::ev_create() {
  difSelect = 0;
  // The cursor returns to the slot it was on when the options were opened; going back to the title
  // resets it to 0.
  select = global.menuSelectPrev[0];
  select2 = 0;
  xSeperation = 239;
  str = {"Save 1", "Save 2", "Save 3"};
  warnText = 0;
  warnSelect = 1;
  appleIndex = playerIndex = 0;
  exists.assign(3, 0);
  unreadable.assign(3, 0);
  death.assign(3, 0);
  time.assign(3, 0);
  difficulty.assign(3, 0);
  clear.assign(3, 0);
  // Indexed by item first and slot second, the other way round from what the slot loop suggests.
  boss.assign(8, std::vector<double>(3, 0));
  timeStr.assign(3, "");
  for (int i = 0; i < 3; ++i) {
    // File names count slots from 1, the arrays from 0.
    std::string name = frameSaveName(i + 1);
    unreadable[i] = frameSlotState(name) == SlotState::Unreadable ? 1 : 0;
    if (file_exists(name)) {
      exists[i] = 1;
      std::string text;
      read_file(data_path(name), text);
      // Only the first line is decoded, and cutting at either character copes with both kinds of
      // line ending.
      size_t eol = text.find_first_of("\r\n");
      if (eol != std::string::npos) text.resize(eol);
      double m = frameDecodeSaveMap(text);
      // A negative handle means the text did not decode. The slot still counts as existing and
      // shows zeros. A valid map belongs to this loop and is destroyed once its values are copied
      // out.
      if (m >= 0) {
        death[i] = frameMapNumber(m, "death", 0);
        time[i] = frameMapNumber(m, "time", 0);
        difficulty[i] = frameMapNumber(m, "difficulty", 0);
        for (int j = 0; j < 8; ++j) boss[j][i] = frameMapNumber(m, "saveBossItem[" + std::to_string(j) + "]", 0);
        clear[i] = frameMapNumber(m, "saveGameClear", 0);
        ds_map_destroy(m);
      }
    }
    timeStr[i] = formatTime(time[i]);
  }
}

void objDifficultyMenu::ev_step() {
  // One fifteenth of a frame per step over two frames makes a 30-step loop; the player sprite's
  // four frames take 20 steps.
  appleIndex = std::fmod(appleIndex + 0.0666666666666667, 2);
  playerIndex = std::fmod(playerIndex + 0.2, 4);
  // Taken before the input is handled. The branches that move `select` do not use s, so it matches
  // the slot being acted on. `select` stays within 0 to 2, which makes s a valid index.
  int s = static_cast<int>(select);
  if (pressed(global.menuOptionsButton)) {
    global.menuSelectPrev[0] = select;
    // Leaving at once keeps another button pressed in the same step from also acting on the menu.
    room_goto(rOptions);
    return;
  }
  auto new_game = [this, s] {
    // On failure no global here has been touched and the menu stays as it was. Later lines assume
    // the new game has begun, so this must come first.
    if (!frameStartNewGame(s + 1)) return;
    global.gameStarted = 1;
    global.autosave = 1;
    global.difficulty = select2;
    room_goto(static_cast<int>(global.startRoom));
  };
  // The menu has three states: choosing a slot while difSelect is 0, choosing a difficulty once it
  // is 1, and confirming an overwrite while warnText is 1 as well. Back leads one state up.
  if (req(difSelect, 0)) {
    if (pressed(global.menuLeftButton)) {
      menu_sound();
      select -= 1;
      if (rlt(select, 0)) select = 2;
    } else if (pressed(global.menuRightButton)) {
      menu_sound();
      select += 1;
      if (rgt(select, 2)) select = 0;
    } else if (pressed(global.menuBackButton)) {
      global.menuSelectPrev[0] = 0;
      room_goto(rTitle);
    } else if (pressed(global.menuAcceptButton)) {
      // In mode 0 the difficulty is picked by walking into a warp in its own room, so the slot
      // number must be stored before leaving. Other modes pick it here.
      if (req(global.menuMode, 0)) {
        global.savenum = select + 1;
        room_goto(rDifficultySelect);
      } else {
        difSelect = 1;
        // -1 stands for loading the game and is offered just for a slot with a file, where it is
        // also the first choice.
        select2 = truth(exists[s]) ? -1 : 0;
      }
    }
  } else if (req(warnText, 0)) {
    bool has = truth(exists[s]);
    if (pressed(global.menuLeftButton)) {
      menu_sound();
      select2 -= 1;
      // With a save the choices run from -1 to 3, without one from 0 to 3. Going left from 0
      // therefore reaches the load entry in the first case and wraps to 3 in the second.
      if ((req(select2, -1) && !has) || rlt(select2, -1)) select2 = 3;
    } else if (pressed(global.menuRightButton)) {
      menu_sound();
      select2 += 1;
      if (rgt(select2, 3)) select2 = has ? -1 : 0;
    } else if (pressed(global.menuBackButton)) {
      difSelect = 0;
    } else if (pressed(global.menuAcceptButton)) {
      global.savenum = select + 1;
      if (req(select2, -1)) {
        // The slots were read when the menu was created, so the file is looked for again; if it
        // has gone, nothing happens. savenum has to be set by now, as it picks the name.
        if (file_exists(frameSaveName(global.savenum))) scrLoadGame(true);
      } else if (has) {
        // An existing save is not replaced until the prompt is answered. The prompt opens on Yes,
        // so a second accept confirms.
        warnText = 1;
        warnSelect = 1;
      } else {
        new_game();
      }
    }
  } else {
    if (pressed(global.menuLeftButton) || pressed(global.menuRightButton)) {
      menu_sound();
      // With two answers, left and right do the same thing.
      warnSelect = truth(warnSelect) ? 0 : 1;
    } else if (pressed(global.menuBackButton)) {
      warnText = 0;
    } else if (pressed(global.menuAcceptButton)) {
      if (truth(warnSelect))
        new_game();
      else
        warnText = 0;
    }
  }
}

void objDifficultyMenu::ev_draw() {
  static const char* const kDif[] = {"Medium", "Hard", "Very Hard", "Impossible"};
  static const char* const kChoice[] = {"< Load game >", "< Medium >", "< Hard >", "< Very Hard >", "< Impossible >"};
  for (int i = 0; i < 3; ++i) {
    double X = x + i * xSeperation;
    draw_set_colour(c_black);
    draw_set_halign(fa_left);
    draw_set_font(fDefault30);
    draw_text(X + 2, y, str[i]);
    draw_set_font(fDefault12);
    draw_text(X + 10, y + 70, "Deaths: " + string(death[i]));
    draw_text(X + 10, y + 90, "Time: " + timeStr[i]);
    draw_set_halign(fa_center);
    // The choice, the saved difficulty and the note for an empty slot share one spot at y + 49.
    // This flag lets the open choice keep it, so that texts do not overlap.
    bool drew = false;
    if (truth(difSelect) && req(i, select)) {
      drew = true;
      if (truth(warnText)) {
        draw_text(X + 63, y - 100, "Are you sure#you want to#overwrite this save?");
        draw_text(X + 65, y + 49, truth(warnSelect) ? "< Yes >" : "< No >");
      } else {
        // Shifted by one because select2 starts at -1 for loading: a select2 of 2 reads entry 3,
        // "< Very Hard >".
        int c = static_cast<int>(select2) + 1;
        if (c >= 0 && c <= 4) draw_text(X + 65, y + 49, kChoice[c]);
      }
    }
    if (truth(exists[i])) {
      // The file is read unchecked here: range first, then the cast.
      int d = difficulty[i] >= 0 && difficulty[i] <= 3 ? static_cast<int>(difficulty[i]) : -1;
      // The comparison also turns away fractions: a stored 1.5 is cast to 1, no longer matches,
      // and no name is drawn.
      if (!drew && d >= 0 && req(difficulty[i], d)) draw_text(X + 65, y + 49, kDif[d]);
      draw_set_font(fDefault24);
      if (truth(clear[i])) draw_text(X + 63, y + 215, "Clear!!");
      // Eight items in two rows of four: item 5 goes to column 1, row 1, which is X + 32, y + 160.
      for (int j = 0; j < 8; ++j)
        if (truth(boss[j][i])) draw_sprite(sprBossItem, -1, X + 32 * (j % 4), y + 128 + 32 * (j / 4));
    } else if (!drew) {
      draw_text(X + 65, y + 49, truth(unreadable[i]) ? "Unreadable" : "No Data");
    }
    if (req(i, select)) {
      int cherry = frameAsset("sprCherry");
      // The gap between 45 and 85 leaves room for the player sprite at 65.
      for (double cx : {5.0, 25.0, 45.0, 85.0, 105.0, 125.0})
        if (cherry >= 0) draw_sprite(cherry, appleIndex, X + cx, y + 310);
      if (kid_sprite() >= 0) draw_sprite(kid_sprite(), playerIndex, X + 65, y + 310);
    }
  }
  scrDrawButtonInfo(true);
}

QLMR_REGISTER(objDifficultyMenu, d.depth = 0;);

// ---- Options menu ------------------------------------------------------------------------------

void objOptionsMenu::ev_create() {
  // Set when a binding menu is opened, so coming back lands on the row it was opened from; leaving
  // for the save-file menu resets it.
  select = global.menuSelectPrev[1];
  xSelector = 124;
  ySelector = 132;
  xSeperation = 550;
  ySeperation = 48;
  optionsNum = 8;
  // Without controller support the last row is cut and the list starts 32 lower. The label stays
  // in strSelect, so loops must go by optionsNum. Since the cut row is the last one, the other row
  // numbers still fit the switch below.
  if (!truth(global.controllerEnabled)) {
    optionsNum = 7;
    ySelector = 164;
  }
  strSelect = {"Music",          "Volume Level",  "Screen Mode", "Smoothing Mode",
               "Reduce effects", "Vsync",         "Set Keyboard Controls", "Controller Options"};
  playerIndex = 0;
}

void objOptionsMenu::ev_step() {
  playerIndex = std::fmod(playerIndex + 0.2, 4);
  auto toggle = [](double& g) { g = truth(g) ? 0 : 1; };
  if (pressed(global.menuUpButton)) {
    menu_sound();
    select -= 1;
    if (rlt(select, 0)) select = optionsNum - 1;
  } else if (pressed(global.menuDownButton)) {
    menu_sound();
    select += 1;
    if (rgt(select, optionsNum - 1)) select = 0;
  } else if (pressed(global.menuBackButton)) {
    // Settings are written on the way out, both here and before a binding menu opens.
    scrSaveConfig();
    global.menuSelectPrev[1] = 0;
    room_goto(rMenu);
    return;
  } else if (pressed(global.menuAcceptButton)) {
    // The cases are row numbers in strSelect, so reordering the labels means renumbering them. Row
    // 1, the volume, ignores accept and is handled below.
    switch (static_cast<int>(select)) {
      case 0: scrToggleMusic(); break;
      case 2:
        toggle(global.fullscreenMode);
        window_set_fullscreen(truth(global.fullscreenMode));
        break;
      case 3: toggle(global.smoothingMode); break;
      case 4: toggle(global.reduceEffects); break;
      case 5:
        toggle(global.vsyncMode);
        scrSetVsync();
        break;
      case 6:
      case 7:
        scrSaveConfig();
        global.menuSelectPrev[1] = select;
        if (static_cast<int>(select) == 6)
          instance_create<objKeyboardControlsMenu>(x, y);
        else
          instance_create<objControllerMenu>(x, y);
        // The successor is created first, at this menu's position, and the return keeps the rest
        // of the step from running for a menu that is gone.
        instance_destroy();
        return;
      default: break;
    }
  }
  if (req(select, 1)) {
    // This reads held buttons rather than presses, so the volume moves by 1 each step and crosses
    // its whole range in 100 steps. The gain expects a fraction, so 75 becomes 0.75.
    if (scrButtonCheck(global.menuRightButton)) {
      if (rlt(global.volumeLevel, 100)) global.volumeLevel += 1;
      audio_master_gain(global.volumeLevel / 100);
    } else if (scrButtonCheck(global.menuLeftButton)) {
      if (rgt(global.volumeLevel, 0)) global.volumeLevel -= 1;
      audio_master_gain(global.volumeLevel / 100);
    }
  }
}

void objOptionsMenu::ev_draw() {
  draw_set_colour(c_black);
  draw_set_font(fDefault30);
  draw_set_halign(fa_left);
  for (int i = 0; rlt(i, optionsNum); ++i) draw_text(xSelector, ySelector + ySeperation * i, strSelect[i]);
  draw_set_halign(fa_right);
  // Only the first six rows have a value, and these must follow the order of strSelect. The music
  // entry is reversed because its global stores the mute.
  std::string values[6] = {truth(global.muteMusic) ? "Off" : "On",
                           string(global.volumeLevel) + "%",
                           truth(global.fullscreenMode) ? "Fullscreen" : "Windowed",
                           truth(global.smoothingMode) ? "On" : "Off",
                           truth(global.reduceEffects) ? "On" : "Off",
                           truth(global.vsyncMode) ? "On" : "Off"};
  for (int r = 0; r < 6; ++r) draw_text(xSelector + xSeperation, ySelector + ySeperation * r, values[r]);
  if (kid_sprite() >= 0) draw_sprite(kid_sprite(), playerIndex, xSelector - 16, ySelector + ySeperation * select + 26);
  scrDrawButtonInfo(false);
}

QLMR_REGISTER(objOptionsMenu, d.depth = 0;);

// ---- Binding menus -------------------------------------------------------------------------------

namespace {
// Both binding menus rely on this order for their labels and default tables. The pointers lead to
// the live globals, so a write takes effect at once; slot 0 of a binding holds the key, slot 1 the
// controller button. Rows without a binding give null.
Binding* menu_binding(int row) {
  Binding* r[10] = {&global.leftButton, &global.rightButton,   &global.upButton,   &global.downButton,
                    &global.jumpButton, &global.shootButton,   &global.restartButton, &global.skipButton,
                    &global.suicideButton, &global.pauseButton};
  return row >= 0 && row < 10 ? r[row] : nullptr;
}

// Rows of a binding list, cursor, the capture note and the reset prompt.
void draw_binding_rows(double xs, double ys, double xsep, double ysep, const std::vector<std::string>& labels,
                       const std::vector<std::string>& values, double select, bool capturing, double prompt,
                       double player_index, const char* capture_text) {
  draw_set_colour(c_black);
  draw_set_font(fDefault24);
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    double y = ys + ysep * i + 32;
    draw_set_halign(fa_left);
    draw_text(xs, y, labels[i]);
    draw_set_halign(fa_right);
    if (req(i, select)) {
      int kid = frameAsset("sprPlayerIdle");
      if (kid >= 0) draw_sprite(kid, player_index, xs - 20, y + 20);
      if (capturing) draw_text(xs + xsep, y, capture_text);
    }
    // The prompt takes the place of the old value on the row being set. `values` must be at least
    // as long as `labels`.
    if (!(capturing && req(i, select))) draw_text(xs + xsep, y, values[i]);
    // The note goes on the last row, whose own value both menus leave empty, so nothing lies
    // beneath it.
    if (static_cast<int>(prompt) > 0 && i == static_cast<int>(labels.size()) - 1)
      draw_text(xs + xsep, y, "Controls reset!");
  }
}
}  // namespace

void objKeyboardControlsMenu::refresh() {
  // One more entry than there are bindings: the eleventh, for the reset row, stays blank.
  strKey.assign(11, "");
  for (int i = 0; i < 10; ++i) strKey[i] = scrGetKeybind((*menu_binding(i))[0]);
}

void objKeyboardControlsMenu::ev_create() {
  select = 0;
  xSelector = 120;
  ySelector = 48;
  xSeperation = 560;
  ySeperation = 40;
  settingKey = resetPrompt = 0;
  strSelect = {"Left Button",  "Right Button",   "Up Button",   "Down Button",    "Jump Button", "Shoot Button",
               "Restart Button", "Skip Button", "Suicide Button", "Pause Button", "Reset Controls"};
  refresh();
  playerIndex = 0;
}

void objKeyboardControlsMenu::ev_alarm(int n) {
  // Ends the note that a reset shows for 60 steps.
  if (n == 0) resetPrompt = 0;
}

void objKeyboardControlsMenu::ev_step() {
  playerIndex = std::fmod(playerIndex + 0.2, 4);
  // While a key is awaited the navigation below is skipped, so the arrow keys can be bound too.
  // Accept sets this flag further down, so the press that started the capture is not taken as the
  // new key in that step.
  if (truth(settingKey)) {
    if (keyboard_check_pressed(vk_anykey)) {
      double k = keyboard_key;
      // Either shift key is stored as the general one, so the binding does not depend on the side
      // pressed.
      if (req(k, vk_lshift) || req(k, vk_rshift)) k = vk_shift;
      if (Binding* b = menu_binding(static_cast<int>(select))) (*b)[0] = k;
      // The capture ends here; a controller button ends it as well but leaves the old key in
      // place.
      settingKey = 0;
    } else if (rne(scrAnyControllerButton(), -1)) {
      settingKey = 0;
    }
  } else if (pressed(global.menuUpButton)) {
    menu_sound();
    select -= 1;
    if (rlt(select, 0)) select = 10;
  } else if (pressed(global.menuDownButton)) {
    menu_sound();
    select += 1;
    if (rgt(select, 10)) select = 0;
  } else if (pressed(global.menuBackButton)) {
    scrSaveConfig();
    instance_create<objOptionsMenu>(x, y);
    instance_destroy();
  } else if (pressed(global.menuAcceptButton)) {
    if (req(select, 10)) {
      static const double kReset[10] = {37, 39, 38, 40, 16, 90, 82, 83, 81, 80};
      // Slot 0 alone is rewritten, so controller buttons survive a keyboard reset. The table
      // follows the row order of menu_binding.
      for (int i = 0; i < 10; ++i) (*menu_binding(i))[0] = kReset[i];
      resetPrompt = 1;
      alarm[0] = 60;
    } else {
      settingKey = 1;
    }
  }
  // Runs after the input so that a new or reset key is shown in the same step.
  refresh();
}

void objKeyboardControlsMenu::ev_draw() {
  draw_binding_rows(xSelector, ySelector, xSeperation, ySeperation, strSelect, strKey, select, truth(settingKey),
                    resetPrompt, playerIndex, "Press the key to set");
  scrDrawButtonInfo(false);
}

QLMR_REGISTER(objKeyboardControlsMenu, d.depth = 0;);

void objControllerMenu::refresh() {
  strButton.assign(12, "");
  strButton[0] = string(global.controllerIndex);
  // Row 0 holds the controller index, so the bindings sit one row lower than in menu_binding.
  for (int i = 1; i <= 10; ++i) strButton[i] = scrGetControllerBind((*menu_binding(i - 1))[1]);
  // Replaces the "-1" text written above, so this test must come after it.
  if (req(global.controllerIndex, -1)) strButton[0] = "Disabled";
}

void objControllerMenu::ev_create() {
  select = 0;
  xSelector = 120;
  ySelector = 24;
  xSeperation = 560;
  ySeperation = 40;
  settingButton = resetPrompt = 0;
  strSelect = {"Controller Index", "Left Button",    "Right Button", "Up Button",
               "Down Button",      "Jump Button",    "Shoot Button", "Restart Button",
               "Skip Button",      "Suicide Button", "Pause Button", "Reset Controls"};
  refresh();
  playerIndex = 0;
}

void objControllerMenu::ev_alarm(int n) {
  if (n == 0) resetPrompt = 0;
}

void objControllerMenu::ev_step() {
  playerIndex = std::fmod(playerIndex + 0.2, 4);
  if (truth(settingButton)) {
    double b = scrAnyControllerButton();
    if (rne(b, -1)) {
      // Row 5, the jump button, maps to binding 4. Rows 0 and 11 cannot get here, as accept does
      // not start a capture on them.
      if (Binding* bind = menu_binding(static_cast<int>(select) - 1)) (*bind)[1] = b;
      settingButton = 0;
    } else if (keyboard_check_pressed(vk_anykey)) {
      // A key press cancels the capture without a change, the mirror image of the keyboard menu.
      settingButton = 0;
    }
  } else {
    if (pressed(global.menuUpButton)) {
      menu_sound();
      select -= 1;
      if (rlt(select, 0)) select = 11;
    } else if (pressed(global.menuDownButton)) {
      menu_sound();
      select += 1;
      if (rgt(select, 11)) select = 0;
    } else if (pressed(global.menuBackButton)) {
      scrSaveConfig();
      instance_create<objOptionsMenu>(x, y);
      instance_destroy();
    } else if (pressed(global.menuAcceptButton)) {
      if (req(select, 11)) {
        static const double kReset[10] = {32783, 32784, 32781, 32782, 32769, 32771, 32772, 32770, 32777, 32778};
        // Slot 1 alone is rewritten; the keys and the chosen controller index stay as they are.
        for (int i = 0; i < 10; ++i) (*menu_binding(i))[1] = kReset[i];
        resetPrompt = 1;
        alarm[0] = 60;
      } else if (!req(select, 0)) {
        // Row 0 has nothing to capture, so accept does nothing there; left and right change it
        // instead.
        settingButton = 1;
      }
    }
    // Checked after the cursor has moved, so the row just reached is the one that counts. The
    // index cycles through -1 to 11, with -1 meaning disabled: right from 11 gives -1, and left
    // from -1 gives 11.
    if (!truth(settingButton) && req(select, 0)) {
      if (pressed(global.menuRightButton)) {
        global.controllerIndex += 1;
        if (rgt(global.controllerIndex, 11)) global.controllerIndex = -1;
      } else if (pressed(global.menuLeftButton)) {
        global.controllerIndex -= 1;
        if (rlt(global.controllerIndex, -1)) global.controllerIndex = 11;
      }
    }
  }
  refresh();
}

void objControllerMenu::ev_draw() {
  draw_binding_rows(xSelector, ySelector, xSeperation, ySeperation, strSelect, strButton, select,
                    truth(settingButton), resetPrompt, playerIndex, "Press button to set");
  // With the controller disabled there is no device to name, so the line is left out.
  if (rne(global.controllerIndex, -1)) {
    draw_set_colour(128);
    draw_set_font(fDefault12);
    draw_set_halign(fa_left);
    std::string pad = gamepad_is_connected(global.controllerIndex)
                          ? std::string(gamepad_get_description(global.controllerIndex))
                          : std::string("None");
    // Placed below the twelve rows: 24 + 12 * 40 + 34 puts it at y = 538.
    draw_text(xSelector + 2, ySelector + 12 * ySeperation + 34, "Current controller: " + pad);
    // The drawing colour is shared state, so black is put back before the button hints are drawn.
    draw_set_colour(c_black);
  }
  scrDrawButtonInfo(false);
}

QLMR_REGISTER(objControllerMenu, d.depth = 0;);

// ---- Rooms ---------------------------------------------------------------------------------------

QLMR_ROOM(rInit) {
  r.width = 800;
  r.height = 608;
  r.speed = 50;
  // No other room in this file places an objWorld.
  r.place<objWorld>(0, 0);
}

QLMR_ROOM(rTitle) {
  r.width = 800;
  r.height = 608;
  r.place<objTitleMenu>(256, 416);
}

QLMR_ROOM(rMenu) {
  r.width = 800;
  r.height = 608;
  r.place<objDifficultyMenu>(96, 160);
}

QLMR_ROOM(rOptions) {
  r.width = 800;
  r.height = 608;
  r.colour = make_colour_rgb(128, 255, 255);
  r.views_enabled = true;
  r.views[0].visible = true;
  r.place<objOptionsMenu>(128, 128);
}

// A small walled stage whose warps start a new game at a difficulty or load the slot.
QLMR_ROOM(rDifficultySelect) {
  r.width = 800;
  r.height = 608;
  // Each character is a 32-pixel cell, so 25 columns and 19 rows fill the 800 by 608 room exactly.
  // A changed room size needs a changed grid.
  r.grid({"#########################",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#..........###..........#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#..###.............###..#",
          "#.......................#",
          "#.......................#",
          "#.......................#",
          "#.....###.......###.....#",
          "#.......................#",
          "#.......................#",
          "#########################"},
         {{'#', objBlock::kIndex}});
  // `dif` counts the four difficulties from 0 to 3 as the save-file menu does, but loading is 4
  // here and not -1.
  struct Warp {
    double x, y, dif;
    const char* name;
  };
  // Each position is one cell above a ledge in the grid, so moving a ledge means moving its warp.
  // The lambda copies w and does not depend on the loop variable.
  for (const Warp& w : {Warp{544, 448, 0, "Medium"}, Warp{224, 448, 4, "Load Game"}, Warp{640, 320, 1, "Hard"},
                        Warp{128, 320, 2, "Very Hard"}, Warp{384, 160, 3, "Impossible"}})
    r.place<objWarpStart>(w.x, w.y, [w](objWarpStart& s) {
      s.dif = w.dif;
      s.difName = w.name;
    });
  r.place<objPlayerStart>(384, 512);
  // Both spikes rest on the floor row, three cells to either side of the player's start.
  r.place<objSpikeUp>(288, 544);
  r.place<objSpikeUp>(480, 544);
}

// A farewell room that no warp names: one drawn ledge with a save, under an arch of cherries.
QLMR_ROOM(rEnd) {
  r.width = 800;
  r.height = 608;
  r.place<objBlock>(288, 384, [](objBlock& b) {
    // Seven cells of 32 pixels make a ledge from x = 288 to 512; the start and the save lie one
    // cell above it.
    b.image_xscale = 7;
    b.visible = true;
  });
  r.place<objPlayerStart>(320, 352);
  r.place<objSave>(384, 352);
  for (int i = 0; i < 30; ++i) {
    // Dividing by 29 rather than 30 puts a cherry on both ends of the half circle: i = 0 lands at
    // x = 624 and i = 29 at x = 176, both at y = 384. The sine is subtracted because y grows
    // downwards, so the arch rises to about y = 160.
    double a = 180.0 * i / 29;
    r.place<objCherry>(std::round(400 + 224 * dcos(a)), std::round(384 - 224 * dsin(a)));
  }
}
