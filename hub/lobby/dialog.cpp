/*
 * Runs a dialog box as a state machine stepped by ev_step: it eases open, types the lines of
 * dialog_list, waits for the confirm button after each, then eases shut and destroys itself once
 * dialog_index reaches the list size. can_talk, talking and alarm 0 carry the state from step to
 * step, and ev_draw_gui turns it into a picture. An empty list makes the box open and close again
 * without text.
 */
#include "hub/lobby/dialog.h"

#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/lobby.h"
#include "frame/globals.h"

using namespace engine;

namespace {
void playOnce(int snd) { audio_play_sound(snd, 0, false); }
}  // namespace

void objMirvoDialogBox::ev_create() {
  dialog_list = ds_list_create();
  npc_name = "NPC Name goes here";
  letter_sfx = sndMirvoDialogSoundDefault;
  confirm_button = global.jumpButton;
  dialog_index = -1;
  timer = 0;
  current_letter = 0;
  displayed_text.clear();
  box_center_x = display_get_gui_width() / 2;
  box_center_y = 100;
  box_width = box_height = 0;
  box_target_width = 500;
  box_target_height = 150;
  box_add_bottom_height = 0;
  box_alpha = 0;
  box_color = 3020820;
  box_animation_length = 20;
  box_animation_timer = 0;
  text_padding = 20;
  text_sep = -1;
  text_width = box_target_width - 2 * text_padding;
  text_font = fLobbySmall24;
  text_color = 15269877;
  npc_name_color = 12100687;
  can_talk = talking = end_reached = 0;
  letter_delay = 2;
  letter_sfx_delay = 4;
  delay_between_dialogs = 10;
  playOnce(sndMirvoDialogStart);
}

// Resetting the handle to -1 lets this run twice, once from ev_room_end and once as the destroy
// event, without freeing a list that has since taken the same number.
void objMirvoDialogBox::ev_destroy() {
  if (ds_list_exists(dialog_list)) ds_list_destroy(dialog_list);
  dialog_list = -1;
}

// A box that goes with its room gets no destroy event; its list goes here.
void objMirvoDialogBox::ev_room_end() { ev_destroy(); }

std::string objMirvoDialogBox::line(double index) const {
  if (index < 0 || !ds_list_exists(dialog_list)) return {};
  return ds_list_find_value(dialog_list, index).str();
}

// Size and opacity depend on the timer alone, so counting it up opens the box and counting it down
// closes it.
void objMirvoDialogBox::ease() {
  const double t = box_animation_timer, L = box_animation_length;
  box_alpha = scrMirvoEaseOutSine(t, 0, 1, L);
  box_width = scrMirvoEaseOutSine(t, 0, box_target_width, L);
  box_height = scrMirvoEaseOutSine(t, 0, box_target_height, L);
}

void objMirvoDialogBox::ev_step() {
  const double size = ds_list_exists(dialog_list) ? ds_list_size(dialog_list) : 0;
  end_reached = dialog_index >= size ? 1 : 0;
  timer += 1;

  if (truth(can_talk)) {
    // A press during typing shows the whole line at once; a press after it moves on. Presses are
    // ignored while alarm 0 runs, so a line cannot be skipped during the pause between lines.
    if (scrButtonCheckPressed(confirm_button) && !truth(end_reached) && alarm[0] <= 0) {
      current_letter = 0;
      if (truth(talking)) {
        talking = 0;
        displayed_text = line(dialog_index);
      } else {
        alarm[0] = delay_between_dialogs;
        displayed_text.clear();
        dialog_index += 1;
        playOnce(sndMirvoDialogNext);
      }
    }
    // The font has to be set before measuring. With a height of 150 and padding of 20, text has 90
    // pixels of room, so text 120 high adds 30 at the bottom.
    draw_set_font(static_cast<int>(text_font));
    double h = string_height_ext(displayed_text, text_sep, text_width);
    double room_for_text = box_target_height - 3 * text_padding;
    box_add_bottom_height = h > room_for_text ? h - room_for_text : 0;
  } else if (box_animation_timer < box_animation_length) {
    box_animation_timer += 1;
    ease();
  } else {
    can_talk = 1;
    talking = 1;
    dialog_index += 1;
  }

  // Worked out again because the branches above may have moved dialog_index past the last line.
  end_reached = dialog_index >= size ? 1 : 0;

  if (!truth(end_reached) && truth(talking)) {
    const std::string cur = line(dialog_index);
    if (current_letter < string_length(cur)) {
      if (mod(timer, letter_delay) == 0) {
        // Raised before the read because string_char_at counts from 1.
        current_letter += 1;
        displayed_text += string_char_at(cur, current_letter);
      }
      if (mod(timer, letter_sfx_delay) == 0) {
        audio_stop_sound(letter_sfx);
        playOnce(static_cast<int>(letter_sfx));
      }
    } else {
      talking = 0;
    }
  }

  if (truth(end_reached)) {
    if (box_animation_timer > 0) {
      // The press that ended the list also armed alarm 0, which sets talking again during the
      // closing.
      talking = 0;
      // The timer is at full length only on the first closing step, so the sound plays once.
      if (req(box_animation_timer, box_animation_length)) playOnce(sndMirvoDialogEnd);
      box_animation_timer -= 1;
      ease();
    } else {
      instance_destroy();
    }
  }
}

void objMirvoDialogBox::ev_alarm(int n) {
  if (n == 0) talking = 1;
}

void objMirvoDialogBox::ev_draw_gui() {
  const double x1 = box_center_x - box_width / 2, y1 = box_center_y - box_height / 2;
  const double x2 = box_center_x + box_width / 2, y2 = box_center_y + box_height / 2 + box_add_bottom_height;
  draw_set_alpha(box_alpha);
  draw_set_colour(static_cast<int>(box_color));
  draw_roundrect_ext(x1, y1, x2, y2, 30, 30, false);
  draw_set_alpha(1);
  if (!truth(can_talk) || truth(end_reached)) return;
  draw_set_font(static_cast<int>(text_font));
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_colour(static_cast<int>(npc_name_color));
  draw_text(x1 + text_padding, y1 + text_padding - 4, npc_name);
  draw_set_colour(static_cast<int>(text_color));
  draw_text_ext(x1 + text_padding, y1 + 2 * text_padding + 4, displayed_text, text_sep, text_width);
  // Shown under the same conditions in which a press moves on to the next line.
  if (!truth(talking) && alarm[0] <= 0)
    draw_sprite(sprMirvoNPCDialogNextIcon, std::trunc(timer / 12), x2 - 16, y2 - 16);
}

QLMR_REGISTER(objMirvoDialogBox, d.depth = -50;);
