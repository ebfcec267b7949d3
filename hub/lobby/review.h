/*
 * Holds the state that the panel's events share from opening to closing: the stage numbers select
 * the data, while active, intro_finished and fade_text decide which phase a step is in. The judge
 * lists run in parallel, so one index means the same judge in each of them. A book keeps its own
 * stage number and hands it to the panel it creates.
 */
#pragma once
// The judges' review panel over the hub, and the gallery's floating books that open it.
#include <string>
#include <vector>

#include "engine/engine.h"

class objMirvoStageReviewUI : public engine::Instance {
  QLMR_OBJECT(objMirvoStageReviewUI, engine::Instance, 18060)
 public:
  // stage_id counts from 1 and names the review file; new_stage_id counts from 0 and is the grid
  // row. A stage_id still at -1 when the alarm fires makes the panel destroy itself.
  double stage_id = -1, new_stage_id = -1;
  double arrays_initialized = 0, active = 1, intro_finished = 0;
  // UI_layer is the page asked for: -1 to close, 0 for the list, 1 for a review. review_index is
  // the page drawn, -1 for the list or else a judge, and catches up when the fade-out ends.
  double selection_index = 0, review_index = -1, UI_layer = 0, fade_text = 0, timer = 0;
  std::vector<std::string> judge_name{"Pemri", "Dulvanox", "Wexamond", "Quoxel", "Durbyno", "Jurm"};
  std::vector<double> judge_skip = std::vector<double>(6, 0.0);
  // Has to agree with the six entries of the lists and with review::kJudges, since readData loops
  // to a fixed 6.
  double judge_amnt = 6;
  std::vector<std::string> judge_rating = std::vector<std::string>(6), judge_difficulty = std::vector<std::string>(6);
  std::vector<std::vector<std::string>> judge_review = std::vector<std::vector<std::string>>(6);
  std::vector<double> judge_review_paragraphs = std::vector<double>(6, 0.0);
  std::string average_rating, average_difficulty;
  double text_col = 15269877;
  double overlay_pos = 0, overlay_spd = 0.6, overlay_alpha = 0, overlay_max_alpha = 0.6;
  double overlay_col1 = 13547610, overlay_col2 = 7350940, overlay_color = 13547610, overlay_color_amnt = 0;
  double box_color = 3020820, box_center_x = 400, box_center_y = 304, box_expansion_spd = 0.25;
  // The size grows from 0 to the maximum and shrinks back; the width alone decides when either
  // movement is finished.
  double box_width = 0, box_height = 0, box_max_width = 600, box_max_height = 500, box_curve = 40;
  double text_alpha = 0, text_fading_spd = 0.1, text_margin = 40, text_padding = 32, text_width = 520;
  double control_text_alpha = 0, control_text_fade_spd = 0.05, scroll_spd = 4;
  double arrow_wiggle = 0, arrow_wiggle_spd = 3, arrow_wiggle_amnt = 10;
  double review_surf = -4, review_surf_scroll_amnt = 0, max_scroll_amnt = 0;
  double review_window_width = 520, review_window_height = 292;
  QLMR_VARS(stage_id, new_stage_id, arrays_initialized, active, intro_finished, selection_index, review_index, UI_layer,
            fade_text, timer, judge_name, judge_skip, judge_amnt, judge_rating, judge_difficulty,
            judge_review_paragraphs, average_rating, average_difficulty, overlay_pos, overlay_alpha, overlay_color,
            overlay_color_amnt, box_width, box_height, text_alpha, control_text_alpha, arrow_wiggle, review_surf,
            review_surf_scroll_amnt, max_scroll_amnt, review_window_width, review_window_height, text_col, overlay_spd,
            overlay_max_alpha, overlay_col1, overlay_col2, box_color, box_center_x, box_center_y, box_expansion_spd,
            box_max_width, box_max_height, box_curve, text_fading_spd, text_margin, text_padding, text_width,
            control_text_fade_spd, scroll_spd, arrow_wiggle_spd, arrow_wiggle_amnt)

  void ev_create() override;
  void ev_destroy() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  // The panel is drawn in ev_draw_gui, in screen coordinates, so it does not move with the room's
  // view.
  QLMR_DRAWS_NOTHING(objMirvoStageReviewUI)
  void ev_draw_gui() override;

 private:
  void readData();
  void makeSurface();
};

// Floats in the gallery; up under it opens its stage's reviews.
class objMirvoReviewBook : public engine::Instance {
  QLMR_OBJECT(objMirvoReviewBook, engine::Instance, 18061)
 public:
  double stage_index = -1, stage = -1, timer = 0, colliding = 0, draw_y = 0;
  double arrow_x = 0, arrow_y = 0, arrow_image_index = 0;
  QLMR_VARS(stage_index, stage, timer, colliding, draw_y, arrow_x, arrow_y, arrow_image_index)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_end_step() override;
  void ev_animation_end() override;
  void ev_alarm(int n) override;
  void ev_draw() override;
};

// Opens the panel for stage `stage` (0 to 34), as the books and the stage doors do.
objMirvoStageReviewUI* openStageReviews(double stage);
