/*
 * Keeps the whole state of a dialog box in fields that other code can set. ev_create writes them
 * all again, so a custom name, voice, colour or timing has to be set after creation. ev_step then
 * advances the state through line and ease.
 */
#pragma once
// The one dialog box: grows open at the top of the screen, types each line
// letter by letter, waits for jump, and after the last line shrinks away.
#include <string>

#include "engine/engine.h"
#include "frame/scripts.h"

class objMirvoDialogBox : public engine::Instance {
  QLMR_OBJECT(objMirvoDialogBox, engine::Instance, 18030)
 public:
  // Handle of the list the box owns, one entry per line of dialog; -1 means no list.
  double dialog_list = -1;
  std::string npc_name = "NPC Name goes here";
  double letter_sfx = -1;
  Binding confirm_button{};
  // dialog_index stays -1 until the box is fully open, and current_letter counts the letters typed
  // so far.
  double dialog_index = -1, timer = 0, current_letter = 0;
  std::string displayed_text;
  double box_center_x = 400, box_center_y = 100, box_width = 0, box_height = 0;
  double box_target_width = 500, box_target_height = 150, box_add_bottom_height = 0, box_alpha = 0;
  double box_color = 3020820, box_animation_length = 20, box_animation_timer = 0;
  // text_width is 500 - 2 * 20 = 460, worked out once in ev_create, so a new box width or padding
  // needs a new text_width too.
  double text_padding = 20, text_sep = -1, text_width = 460;
  double text_font = -1, text_color = 15269877, npc_name_color = 12100687;
  double can_talk = 0, talking = 0, end_reached = 0;
  double letter_delay = 2, letter_sfx_delay = 4, delay_between_dialogs = 10;
  QLMR_VARS(dialog_list, npc_name, letter_sfx, dialog_index, timer, current_letter, displayed_text, box_center_x,
            box_center_y, box_width, box_height, box_target_width, box_target_height, box_add_bottom_height,
            box_alpha, box_color, box_animation_length, box_animation_timer, text_padding, text_sep, text_width,
            text_font, text_color, npc_name_color, can_talk, talking, end_reached, letter_delay, letter_sfx_delay,
            delay_between_dialogs)

  void ev_create() override;
  void ev_destroy() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objMirvoDialogBox)
  void ev_draw_gui() override;

 private:
  std::string line(double index) const;
  void ease();
};
