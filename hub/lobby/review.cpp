/*
 * Runs a modal panel that shows the judges' scores and written reviews of one stage, and the
 * floating books that open it. Creating the panel freezes the players; its alarm then loads scores
 * from the shared stage grid and text through review::read, and the step event handles input,
 * fades and the box size. Accept and back change UI_layer and start a fade, and the visible page
 * follows once the text has faded out. Whoever creates a panel must set both stage numbers at
 * once, before the alarm fires.
 */
#include "hub/lobby/review.h"

#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/lobby.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/lobby/review_reader.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

void playOnce(int snd) { audio_play_sound(snd, 0, false); }

// Surfaces taller than this are not made; longer text is cut there.
constexpr double kMaxSurfaceHeight = 8192;

// Ten steps of 0.1 add up to 0.9999999999999999 in doubles, so a plain comparison with 1 would
// miss the tenth step.
bool reached(double v, double target) { return v >= target - 1e-10; }

// Gives an empty string when the grid is absent or the row lies outside it. The column is not
// checked, so the grid must have the columns asked for, up to 19 here.
std::string cell(double col, double row) {
  if (!ds_grid_exists(global.stageData) || row < 0 || row >= ds_grid_height(global.stageData)) return {};
  return ds_grid_get(global.stageData, col, row).str();
}

}  // namespace

objMirvoStageReviewUI* openStageReviews(double stage) {
  auto* ui = instance_create<objMirvoStageReviewUI>(0, 0);
  // Set after creation because ev_create resets stage_id to -1. Stage 4 gives stage_id 5, which
  // picks reviews/stage5.txt, and new_stage_id 4, its row in the grid.
  ui->stage_id = stage + 1;
  ui->new_stage_id = stage;
  return ui;
}

// ---- Panel ------------------------------------------------------------------------

void objMirvoStageReviewUI::ev_create() {
  playOnce(sndMirvoReviewUIOpen);
  stage_id = -1;
  alarm[0] = 1;
  box_center_x = display_get_gui_width() / 2;
  box_center_y = display_get_gui_height() / 2;
  text_width = box_max_width - 2 * text_margin;
  review_window_width = text_width;
  // With the default sizes this is 500 - (80 + 128) = 292 pixels, the part of a review visible at
  // once.
  review_window_height = box_max_height - (2 * text_margin + 4 * text_padding);
  with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
}

// Also runs when the alarm gives up for lack of a stage, so the players are released on that path
// too. The flag is cleared outright, not counted, so a freeze set by something else would end here
// as well.
void objMirvoStageReviewUI::ev_destroy() {
  if (surface_exists(review_surf)) surface_free(review_surf);
  with<objPlayer>([](objPlayer& p) { p.frozen = 0; });
}

void objMirvoStageReviewUI::ev_alarm(int n) {
  if (n != 0) return;
  if (req(stage_id, -1)) {
    show_debug_message("no stage_id provided!");
    instance_destroy();
    return;
  }
  readData();
}

void objMirvoStageReviewUI::readData() {
  arrays_initialized = 1;
  const double row = new_stage_id;
  average_rating = "Average Rating: " + cell(7, row) + " / 10";
  // Read as a number rather than through cell so that it can be rounded down: 63.8 is shown as 63
  // / 100. A missing grid or row counts as 0.
  double diff = ds_grid_exists(global.stageData) && row >= 0 && row < ds_grid_height(global.stageData)
                    ? ds_grid_get(global.stageData, 6, row).real()
                    : 0;
  average_difficulty = "Average Difficulty: " + string(engine::floor(diff)) + " / 100";
  for (int i = 0; i < 6; ++i) {
    // Each judge has two columns, difficulty then rating: judge 0 uses 8 and 9, judge 5 uses 18
    // and 19.
    const double c = 8 + 2 * i;
    const std::string rating = cell(c + 1, row);
    judge_rating[i] = "Rating: " + rating + " / 10";
    judge_difficulty[i] = "Difficulty: " + cell(c, row) + " / 100";
    judge_review_paragraphs[i] = 0;
    judge_review[i].clear();
    judge_skip[i] = rating == "N/A" ? 1 : 0;
  }
  // With no judge rated there would be nothing to choose: show them all instead.
  bool anyRated = false;
  for (double s : judge_skip) anyRated = anyRated || !truth(s);
  // This also keeps the loop below inside the six entries and the selection loop in ev_step from
  // turning forever: both need at least one judge who is not skipped.
  if (!anyRated) judge_skip.assign(6, 0.0);
  while (truth(judge_skip[static_cast<size_t>(selection_index)])) selection_index += 1;

  review::Reviews r = review::read(stage_id);
  for (size_t i = 0; i < 6; ++i) {
    judge_review[i] = r.paragraphs[i];
    judge_review_paragraphs[i] = static_cast<double>(r.paragraphs[i].size());
  }
  // Six blocks have five separators between them. A missing file yields none, so it brings up this
  // message too.
  if (r.separators != judge_amnt - 1)
    show_message("Had unexpected number of judges in this text file: " + std::to_string(r.separators));
  // Replaces whatever the file held for the first judge, whose block is still parsed so that the
  // others keep their places.
  judge_review[0] = {"[No review]"};
  judge_review_paragraphs[0] = 1;
}

void objMirvoStageReviewUI::ev_step() {
  // Down and up pressed together cancel out. The pressed value moves the selection one entry per
  // press, the held one scrolls for as long as the button is down.
  const int v_pressed = (scrButtonCheckPressed(global.menuDownButton) ? 1 : 0) -
                        (scrButtonCheckPressed(global.menuUpButton) ? 1 : 0);
  const int v_held = (scrButtonCheck(global.menuDownButton) ? 1 : 0) - (scrButtonCheck(global.menuUpButton) ? 1 : 0);

  // Input waits for fully visible text. Accept or back starts a fade later in this same step,
  // which takes text_alpha below 1 and shuts out further presses until the new page is up.
  if (req(active, 1) && reached(text_alpha, 1) && truth(arrays_initialized)) {
    if (req(UI_layer, 0)) {
      // With nothing pressed this runs once and changes nothing. Going down from judge 5 gives 6,
      // which wraps to 0; if judge 0 is skipped, the loop goes on to 1.
      do {
        selection_index += v_pressed;
        if (selection_index >= judge_amnt) selection_index = 0;
        if (selection_index < 0) selection_index = judge_amnt - 1;
      } while (truth(judge_skip[static_cast<size_t>(selection_index)]) && v_pressed != 0);
      if (v_pressed != 0) playOnce(sndMirvoMenuSwitchOption);
    } else if (surface_exists(review_surf)) {
      // 500 pixels of text in a 292-pixel window leave 208 to scroll, 52 steps at 4 pixels each.
      // Shorter text gives zero or less and does not scroll.
      max_scroll_amnt = surface_get_height(review_surf) - review_window_height;
      if (max_scroll_amnt > 0)
        review_surf_scroll_amnt = clamp(review_surf_scroll_amnt + v_held * scroll_spd, 0, max_scroll_amnt);
    }
    if (scrButtonCheckPressed(global.menuAcceptButton) && UI_layer < 1) {
      playOnce(sndMirvoMenuConfirm);
      UI_layer += 1;
      fade_text = 1;
    }
    if (scrButtonCheckPressed(global.menuBackButton)) {
      playOnce(UI_layer > 0 ? sndMirvoMenuGoBack : sndMirvoReviewUIClose);
      UI_layer -= 1;
      fade_text = 1;
    }
  }

  timer += 1;
  overlay_pos += overlay_spd;
  overlay_color_amnt = std::fabs(dsin(timer / 2));
  overlay_color = merge_colour(static_cast<int>(overlay_col1), static_cast<int>(overlay_col2), overlay_color_amnt);
  arrow_wiggle = std::fabs(dsin(timer * arrow_wiggle_spd)) * arrow_wiggle_amnt;

  if (req(active, 1)) {
    if (!truth(intro_finished)) {
      overlay_alpha = engine::min(overlay_alpha + text_fading_spd / 2, overlay_max_alpha);
      control_text_alpha = engine::min(control_text_alpha + control_text_fade_spd, 1);
      box_width = lerp(box_width, box_max_width, box_expansion_spd);
      box_height = lerp(box_height, box_max_height, box_expansion_spd);
      // The box covers a quarter of the remaining gap each step and nears 600 without quite
      // landing on it, hence the rounding: after 25 steps it is about 599.55 wide and the text
      // begins to appear.
      if (req(engine::round(box_width), box_max_width)) {
        text_alpha = engine::min(text_alpha + text_fading_spd, 1);
        if (reached(text_alpha, 1)) intro_finished = 1;
      }
    } else if (truth(fade_text)) {
      text_alpha = engine::max(text_alpha - text_fading_spd, 0);
      if (text_alpha <= 1e-10) {
        fade_text = 0;
        // The surface holds the text of the judge who was selected when it was made, possibly
        // while the list was still on screen. If it were kept, the review page could show another
        // judge's text.
        if (surface_exists(review_surf)) surface_free(review_surf);
        review_surf = -4;
        if (req(UI_layer, -1)) {
          active = 0;
        } else if (req(UI_layer, 0)) {
          review_index = -1;
          review_surf_scroll_amnt = 0;
          max_scroll_amnt = 0;
        } else if (req(UI_layer, 1)) {
          review_index = selection_index;
        }
      }
    } else {
      text_alpha = engine::min(text_alpha + text_fading_spd, 1);
    }
  } else {
    overlay_alpha = engine::max(overlay_alpha - text_fading_spd / 2, 0);
    control_text_alpha = engine::max(control_text_alpha - control_text_fade_spd, 0);
    box_width = lerp(box_width, 0, box_expansion_spd);
    box_height = lerp(box_height, 0, box_expansion_spd);
    // The players stay frozen until the box has shrunk away, since it is ev_destroy that releases
    // them.
    if (req(engine::round(box_width), 0)) instance_destroy();
  }
}

// ---- Drawing ----------------------------------------------------------------------

void objMirvoStageReviewUI::makeSurface() {
  const auto& paras = judge_review[static_cast<size_t>(selection_index)];
  const double p = text_padding;
  // The font has to be set before measuring, because string_height_ext uses the current one.
  draw_set_font(fLobbySmall24);
  double h = 0;
  for (const std::string& s : paras) h += string_height_ext(s, -1, review_window_width) + p;
  review_surf = surface_create(review_window_width, engine::min(h, kMaxSurfaceHeight));
  if (!surface_set_target(review_surf)) return;
  draw_clear_alpha(0, 0);
  // Whole: the page's fade is applied when the surface is drawn.
  draw_set_alpha(1);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_colour(static_cast<int>(text_col));
  double y = 0;
  for (const std::string& s : paras) {
    if (y >= kMaxSurfaceHeight) break;
    draw_text_ext(0, y, s, -1, review_window_width);
    y += string_height_ext(s, -1, review_window_width) + p;
  }
  surface_reset_target();
}

void objMirvoStageReviewUI::ev_draw_gui() {
  if (!truth(arrays_initialized)) return;
  const size_t sel = static_cast<size_t>(selection_index);
  // Checked at each draw, so the text comes back after the surface was freed or lost. A judge
  // without paragraphs gets no surface, as its height would be zero.
  if (!surface_exists(review_surf) && req(active, 1) && judge_review_paragraphs[sel] > 0) makeSurface();

  const double cx = box_center_x, cy = box_center_y, m = text_margin, p = text_padding;
  // Text is laid out against the full box size, not the growing one; it stays invisible until the
  // box has opened.
  const double top = cy - box_max_height / 2, bottom = cy + box_max_height / 2;
  const double half_w = box_max_width / 2;

  const double a = overlay_alpha / 2;
  draw_sprite_tiled_ext(sprMirvoPauseUIBG, 0, overlay_pos, overlay_pos, 1, 1, static_cast<int>(overlay_color), a);
  draw_sprite_tiled_ext(sprMirvoPauseUIBG, 1, -overlay_pos, -overlay_pos, 1, 1, static_cast<int>(overlay_color), a);

  draw_set_colour(static_cast<int>(box_color));
  draw_roundrect_ext(cx - box_width / 2, cy - box_height / 2, cx + box_width / 2, cy + box_height / 2, box_curve,
                     box_curve, false);

  draw_set_alpha(text_alpha);
  draw_set_colour(static_cast<int>(text_col));
  draw_set_font(fLobbySmall24);
  const double hM = string_height("M");
  // Going by review_index rather than UI_layer keeps the old page up while it fades out.
  if (req(review_index, -1)) {
    draw_set_font(fMenuLobby12);
    draw_set_halign(fa_center);
    draw_set_valign(fa_top);
    draw_text(cx, top + m, "Choose a review");
    draw_set_font(fLobbySmall24);
    draw_set_halign(fa_left);
    const double x2 = cx - half_w + 2 * m, y2 = top + m + hM + p;
    draw_text(x2, y2, average_rating);
    draw_text(x2, y2 + p, average_difficulty);
    draw_text(x2, y2 + p + 288, "Note: reviews are based on the original#submitted versions of stages");
    draw_set_font(fMenuLobby12);
    draw_set_valign(fa_middle);
    // The first name listed lands 180 + 32 = 212 pixels below the box top. y grows only for judges
    // who are listed, so a skipped one leaves no gap.
    double y = top + 4.5 * m;
    for (size_t k = 0; k < 6; ++k) {
      if (truth(judge_skip[k])) continue;
      y += p;
      if (k == sel) {
        draw_set_colour(static_cast<int>(text_col));
        draw_sprite(sprMirvoReviewArrow, 0, x2 - p - arrow_wiggle, y - 5);
      } else {
        draw_set_colour(static_cast<int>(overlay_color));
      }
      draw_text(x2, y, judge_name[k] + "'s review");
    }
  } else {
    draw_set_font(fMenuLobby12);
    draw_set_halign(fa_center);
    draw_set_valign(fa_top);
    draw_text(cx, top + m, judge_name[sel] + "'s review");
    draw_set_font(fLobbySmall24);
    const double x1 = cx - half_w + m, y1 = top + m + hM + p;
    draw_set_halign(fa_left);
    draw_text(x1, y1, judge_rating[sel]);
    draw_set_halign(fa_right);
    draw_text(cx + half_w - m, y1, judge_difficulty[sel]);
    draw_set_halign(fa_left);
    if (judge_review_paragraphs[sel] > 0 && surface_exists(review_surf)) {
      draw_surface_part(review_surf, 0, review_surf_scroll_amnt, review_window_width,
                        engine::min(review_window_height, surface_get_height(review_surf)), x1, y1 + 2 * p);
      if (max_scroll_amnt > 0) {
        if (review_surf_scroll_amnt > 0)
          draw_sprite_ext(sprMirvoReviewArrow, 0, cx, y1 + 2 * p - p / 2 - arrow_wiggle, 1, 1, 90, -1, text_alpha);
        if (!req(review_surf_scroll_amnt, max_scroll_amnt))
          draw_sprite_ext(sprMirvoReviewArrow, 0, cx, bottom - p + arrow_wiggle, 1, 1, -90, -1, text_alpha);
      }
    }
  }

  const bool pad = truth(global.controllerMode);
  auto bind = [pad](const Binding& b) { return pad ? scrGetControllerBind(b[1]) : scrGetKeybind(b[0]); };
  // The hints slide in as they fade in: at the screen edge with alpha 0, 32 pixels from it with
  // alpha 1.
  const double dx = 32 * control_text_alpha, y = display_get_gui_height() - 16;
  draw_set_font(fLobbySmall24);
  draw_set_alpha(control_text_alpha);
  scrDrawTextSquareOutline(dx, y, "Press [" + bind(global.menuAcceptButton) + "] to select", 15269877, 3020820, 2, 0,
                           2);
  scrDrawTextSquareOutline(display_get_gui_width() - dx, y, "Press [" + bind(global.menuBackButton) + "] to cancel",
                           15269877, 3020820, 2, 2, 2);
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoStageReviewUI, d.depth = -111;);

// ---- Review books -----------------------------------------------------------------

void objMirvoReviewBook::ev_create() {
  stage_index = -1;
  timer = 0;
  colliding = 0;
  draw_y = y;
  arrow_x = x;
  arrow_y = y;
  arrow_image_index = 0;
  image_speed = 0.3;
  // The starting frame depends on the position, so that books at different places do not animate
  // in step.
  image_index = x / 108;
}

// Worked out at room start, so that a stage_index given after ev_create counts. Index 1 becomes
// grid row 0.
void objMirvoReviewBook::ev_room_start() { stage = stage_index - 1; }

void objMirvoReviewBook::ev_step() {
  timer += 1;
  // Only the drawn height bobs, 4 pixels either way over 180 steps; y stays put, so the reach of
  // the test below is steady.
  draw_y = ystart + 4 * dsin(2 * timer);
  // Tests as if the book hung 24 pixels lower, to reach a player underneath. An open panel fails
  // the test, which hides the arrow and keeps a second panel from opening; a book left at -1 does
  // not react.
  if (!instance_exists<objMirvoStageReviewUI>() && place_meeting(*this, x, y + 24, objPlayer::kIndex) &&
      stage_index >= 0) {
    colliding = 1;
    if (scrButtonCheckPressed(global.upButton)) {
      auto* ui = instance_create<objMirvoStageReviewUI>(0, 0);
      ui->stage_id = stage_index;
      ui->new_stage_id = stage;
    }
  } else {
    colliding = 0;
  }
}

void objMirvoReviewBook::ev_end_step() {
  arrow_image_index += 0.3;
  if (req(colliding, 1))
    if (objPlayer* p = first<objPlayer>()) {
      arrow_x = p->x;
      arrow_y = p->y - 16;
    }
}

// The animation plays through, rests for 50 steps, and is set going again by the alarm.
void objMirvoReviewBook::ev_animation_end() {
  image_speed = 0;
  alarm[0] = 50;
}

void objMirvoReviewBook::ev_alarm(int n) {
  if (n == 0) image_speed = 0.3;
}

void objMirvoReviewBook::ev_draw() {
  draw_sprite(sprite_index, image_index, x, draw_y);
  if (req(colliding, 1)) draw_sprite(sprMirvoPressUpArrow, arrow_image_index, arrow_x, arrow_y);
}

QLMR_REGISTER(objMirvoReviewBook, d.sprite = sprMirvoFloatingBook; d.depth = 0;);
