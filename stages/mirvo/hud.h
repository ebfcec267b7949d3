#pragma once
// What the stage shows over the field: the hint line, the health bar, and the
// two prompts (game over, restart) that end in a room restart.
#include <string>

#include "engine/engine.h"

class objMirvoControlDisplay : public engine::Instance {
  QLMR_OBJECT(objMirvoControlDisplay, engine::Instance, 23030)
 public:
  std::string jump_text, shoot_text;
  double jump_x = 8, shoot_x = 392, text_y = 296, slide_amnt = 0, slide_dist = 128;
  QLMR_VARS(jump_text, shoot_text, slide_amnt, jump_x, shoot_x, text_y, slide_dist)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objMirvoControlDisplay)
  void ev_draw_gui() override;
};

// The two prompts share their look and their choice; each row of differences is a field.
// The shared part is code only, never registered as a game object (index -1, as the
// engine's own base), so neither prompt has a parent.
class objMirvoPrompt : public engine::Instance {
  QLMR_OBJECT(objMirvoPrompt, engine::Instance, -1)
 public:
  double t = 0, opt_index = 0, option_selected = 0, overlay_alpha = 0, fade_alpha = 0, text_alpha = 0,
         text_x = 200, text_y = 88, text_y_start = 88, text_opt_ysep = 56, text_opt_xsep = 50,
         text_opt_xsep_start = 50, text_opt_x_travel = 32, text_opt_y_travel = 32, text_anim_duration = 50;
  QLMR_VARS(t, opt_index, option_selected, overlay_alpha, fade_alpha, text_alpha, text_y, text_opt_xsep, text_x,
            text_y_start, text_opt_ysep, text_opt_xsep_start, text_opt_x_travel, text_opt_y_travel, text_anim_duration)
  QLMR_DRAWS_NOTHING(objMirvoPrompt)
  void ev_draw_gui() override;

 protected:
  std::string question_, left_, right_;
  int title_sprite_ = -1;
  double go_alpha_ = 0, go_x_ = 200, go_y_ = 48;
  // Left and right with the move sound; returns whether the highlight moved.
  void chooseSide();
};

class objMirvoGameOver : public objMirvoPrompt {
  QLMR_OBJECT(objMirvoGameOver, objMirvoPrompt, 23031)
 public:
  double go_alpha = 0, go_x = 200, go_y = 48, go_y_start = 48, go_y_travel = 48, go_anim_duration = 50,
         anim_await_duration = 50;
  QLMR_VARS(go_alpha, go_y, go_x, go_y_start, go_y_travel, go_anim_duration, anim_await_duration)
  void ev_create() override;
  void ev_step() override;
};

class objMirvoRestartPrompt : public objMirvoPrompt {
  QLMR_OBJECT(objMirvoRestartPrompt, objMirvoPrompt, 23032)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objMirvoHealthBar : public engine::Instance {
  QLMR_OBJECT(objMirvoHealthBar, engine::Instance, 23033)
 public:
  double max_hp = 1, hp = 1, old_hp = 1, progress = 1;
  QLMR_VARS(max_hp, hp, old_hp, progress)
  void ev_create() override;
  void ev_step() override;
  void ev_draw_gui() override;
};
