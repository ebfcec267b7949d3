/*
 * Declares a sign that reveals its text letter by letter and an arrow that moves up and down, both
 * animated from their own step counters.
 */
#pragma once
// The talking signs that teach the grapple, and the boss room's marker arrows.
#include <string>

#include "engine/engine.h"

class objDravelSign : public engine::Instance {
  QLMR_OBJECT(objDravelSign, engine::Instance, 41070)
 public:
  // displayed_text is the part of text typed so far, and current_letter is its length; they grow
  // and are cleared together.
  std::string text = "Null", displayed_text;
  double current_letter = 0, timer = 0, player_is_near = 0, activation_distance = 32, talking = 0;
  // The sound and font are -1 here and become usable once ev_create has assigned them.
  double letter_delay = 3, letter_sfx = -1, text_font = -1, text_sep = -1, text_width = 200;
  double text_col1 = 8836513, text_col2 = 7193671, text_color = 8836513;
  double draw_y = 0, draw_scale = 1, bounce_timer = 0, bounce_length = 30;
  QLMR_VARS(text, displayed_text, current_letter, timer, player_is_near, activation_distance, talking, letter_delay,
            letter_sfx, text_font, text_sep, text_width, text_col1, text_col2, text_color, draw_y, draw_scale,
            bounce_timer, bounce_length)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};

class objDravelArrow : public engine::Instance {
  QLMR_OBJECT(objDravelArrow, engine::Instance, 41071)
 public:
  double t = 0;
  QLMR_VARS(t)
  void ev_create() override { t = 0; }
  void ev_step() override;
};
