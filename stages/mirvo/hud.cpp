/*
 * Shows the hint line, the health bar and the two full-screen prompts of the stage. Step events
 * read the controllers, the player actor and the buttons and keep texts, positions and alphas in
 * fields; the GUI draw events then paint from those fields between guiToView and guiToPort. Each
 * prompt runs on its own step counter t: ease in, take a choice, fade. In both prompts opt_index 1
 * is the answer that clears globalMirvo.keep_data before the room restarts, though the word shown
 * for it differs.
 */
#include "stages/mirvo/hud.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/mirvo/effects.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/globals_mirvo.h"

using namespace engine;

namespace {
// Red sits in the lowest byte: 46 * 65536 + 24 * 256 + 20 = 3020820.
constexpr int kOverlay = 3020820;  // (20, 24, 46)
// The fade runs past full alpha on purpose of timing: at 0.03 a step it passes 1 after 34 steps
// and 2 after 67, so the screen stays black for a while before the restart.
constexpr double kFadeDone = 2;
// Here b is the end value, not the change, so callers pass start + travel.
double ease(double t, double a, double b, double d) { return scrMirvoEaseOutSine(t, a, b, d); }
}  // namespace

// ---- Control display ------------------------------------------------------------------

void objMirvoControlDisplay::ev_create() {
  jump_text.clear();
  shoot_text.clear();
  jump_x = 8;
  shoot_x = room_width - 8;
  text_y = room_height - 8;
  slide_amnt = 0;
  slide_dist = 128;
}

void objMirvoControlDisplay::ev_step() {
  // 0 means the hints rest at the room's edges, 1 means they are pushed out and transparent. Each
  // step closes a fifth of the gap, so the hints glide back after a cleared wave and leave again
  // when a wave runs or the game is over.
  slide_amnt = (scrMirvoCheckWaveClear() && !scrMirvoCheckGameOver()) ? lerp(slide_amnt, 0, 0.2)
                                                                      : lerp(slide_amnt, 1, 0.2);
  auto* c = first<objMirvoTowerController>();
  // With no tower controller the texts of the previous step stay.
  if (!c) return;
  // The first match wins, so the order matters: selling and placing hide the shop's hint, and an
  // equipped tower (any value but -4) is tested before the open shop.
  if (truth(c->sell_mode)) {
    jump_text = "[JUMP] to sell";
    shoot_text = "[SHOOT] to cancel";
  } else if (c->equiped_tower != -4) {
    jump_text = "[JUMP] to place";
    shoot_text = "[SHOOT] to cancel";
  } else if (truth(c->shop_visible)) {
    jump_text = "[JUMP] to equip tower";
    shoot_text = "[SHOOT] to cancel";
  } else if (scrMirvoCheckGameClear()) {
    jump_text.clear();
    shoot_text = "[HOLD SHOOT] to finish";
  } else {
    jump_text = "[JUMP] to open shop";
    shoot_text = "[HOLD SHOOT] to start";
  }
}

void objMirvoControlDisplay::ev_draw_gui() {
  mirvo::guiToView();
  draw_set_alpha(1 - slide_amnt);
  draw_set_font(fMirvoSmall);
  draw_set_valign(fa_bottom);
  // At slide_amnt 0.5 each text sits 64 pixels further out, the left one to the left and the right
  // one to the right, at half alpha.
  double offset = slide_dist * slide_amnt;
  draw_set_halign(fa_left);
  scrDrawTextOutline(jump_x - offset, text_y, jump_text, c_white, c_black);
  draw_set_halign(fa_right);
  scrDrawTextOutline(shoot_x + offset, text_y, shoot_text, c_white, c_black);
  draw_set_alpha(1);
  mirvo::guiToPort();
}

QLMR_REGISTER(objMirvoControlDisplay, d.depth = 99; d.visible = true;);

// ---- Prompts --------------------------------------------------------------------------

void objMirvoPrompt::chooseSide() {
  // Both buttons pressed in the same step cancel to 0: no move and no sound.
  double d = (scrButtonCheckPressed(global.rightButton) ? 1 : 0) - (scrButtonCheckPressed(global.leftButton) ? 1 : 0);
  opt_index += d;
  // The highlight wraps: 0 - 1 becomes 1, and 1 + 1 becomes 0.
  if (opt_index < 0) opt_index = 1;
  if (opt_index > 1) opt_index = 0;
  if (d != 0) {
    audio_stop_sound(sndMirvoUIMove);
    audio_play_sound(sndMirvoUIMove, 0, false);
  }
}

void objMirvoPrompt::ev_draw_gui() {
  mirvo::guiToView();
  draw_set_alpha(overlay_alpha);
  draw_set_colour(kOverlay);
  draw_rectangle(-1000, -5, room_width + 1000, room_height + 5, false);
  // A prompt that leaves title_sprite_ at -1, as the restart prompt does, has no title.
  if (title_sprite_ >= 0) draw_sprite_ext(title_sprite_, 0, go_x_, go_y_, 1, 1, 0, c_white, go_alpha_);
  draw_set_font(fMirvoSmall);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  draw_set_alpha(text_alpha);
  scrDrawTextOutline(text_x, text_y, question_, c_white, c_black);
  draw_set_font(fMirvoMedium);
  scrDrawTextOutline(text_x - text_opt_xsep, text_y + text_opt_ysep, left_, c_white, c_black);
  scrDrawTextOutline(text_x + text_opt_xsep, text_y + text_opt_ysep, right_, c_white, c_black);
  double cx = room_width / 2 + (opt_index == 0 ? -text_opt_xsep : text_opt_xsep);
  // The cursor advances one frame every five steps of t.
  draw_sprite_ext(sprMirvoSellButtonCursor, std::floor(t / 5), cx, text_y + text_opt_ysep, 1, 1, 0, c_white,
                  text_alpha);
  // Painted last so that the closing fade covers the title, the question and both answers.
  draw_set_alpha(fade_alpha);
  draw_set_colour(c_black);
  draw_rectangle(-1000, -5, room_width + 1000, room_height + 5, false);
  draw_set_alpha(1);
  mirvo::guiToPort();
}

void objMirvoGameOver::ev_create() {
  t = opt_index = option_selected = overlay_alpha = fade_alpha = text_alpha = 0;
  text_x = room_width / 2;
  text_y = text_y_start = 166;
  text_opt_ysep = 56;
  text_opt_xsep = text_opt_xsep_start = 50;
  text_opt_x_travel = text_opt_y_travel = 20;
  text_anim_duration = 50;
  go_alpha = 0;
  go_x = room_width / 2;
  go_y = go_y_start = 48;
  go_y_travel = 48;
  go_anim_duration = anim_await_duration = 50;
  question_ = "Would you like to restart from the last wave?";
  left_ = "YEAH";
  right_ = "NOPE";
  title_sprite_ = sprMirvoGameOver;
  // The stage's whole death handling: counted and saved once, at the screen's creation.
  global.death += 1;
  // The range is tested on the double before the cast, since converting a negative value to size_t
  // is undefined. An index outside the array still counts in the two totals.
  if (global.stage >= 0 && global.stage < static_cast<double>(global.stageDeath.size()))
    global.stageDeath[static_cast<size_t>(global.stage)] += 1;
  global.attemptDeath += 1;
  scrSaveGame(false);
}

void objMirvoGameOver::ev_step() {
  t += 1;
  if (t <= go_anim_duration) {
    go_y = ease(t, go_y_start, go_y_start + go_y_travel, go_anim_duration);
    go_alpha = ease(t, 0, 1, go_anim_duration);
    overlay_alpha = ease(t, 0, 0.75, go_anim_duration);
  }
  // With the durations of 50, the title eases in over steps 1 to 50, nothing moves until 100, the
  // question eases in over 101 to 150, and buttons count from 151.
  double h = go_anim_duration + anim_await_duration;
  if (h < t && t <= h + text_anim_duration) {
    text_opt_xsep = ease(t - h, text_opt_xsep_start, text_opt_xsep_start + text_opt_x_travel, text_anim_duration);
    text_y = ease(t - h, text_y_start, text_y_start + text_opt_y_travel, text_anim_duration);
    text_alpha = ease(t - h, 0, 1, go_anim_duration);
  }
  if (t > h + text_anim_duration && !truth(option_selected)) {
    chooseSide();
    if (scrButtonCheckPressed(global.jumpButton) || scrButtonCheckPressed(global.shootButton)) {
      option_selected = 1;
      audio_play_sound(sndMirvoUISelect, 0, false);
    }
  }
  if (truth(option_selected)) {
    fade_alpha += 0.03;
    if (fade_alpha > kFadeDone) {
      // Both answers restart the room. YEAH (0) leaves keep_data alone, NOPE (1) clears it first,
      // because the rebuilt room is what reads it.
      if (opt_index == 1) globalMirvo.keep_data = 0;
      room_restart();
    }
  }
  // The shared draw event lives in the base class and can't see this class's fields, so the
  // title's state is copied over after each update.
  go_alpha_ = go_alpha;
  go_x_ = go_x;
  go_y_ = go_y;
}

void objMirvoRestartPrompt::ev_create() {
  t = opt_index = option_selected = overlay_alpha = fade_alpha = text_alpha = 0;
  text_x = room_width / 2;
  text_y = text_y_start = room_height / 2 - 64;
  text_opt_ysep = 56;
  text_opt_xsep = text_opt_xsep_start = 50;
  text_opt_x_travel = text_opt_y_travel = 32;
  text_anim_duration = 50;
  question_ = "Would you like to restart from the beginning?";
  // The sides are swapped against the game-over screen: the highlight starts on NOPE (0), so
  // confirming at once cancels.
  left_ = "NOPE";
  right_ = "YEAH";
}

void objMirvoRestartPrompt::ev_step() {
  t += 1;
  if (t <= text_anim_duration) {
    text_opt_xsep = ease(t, text_opt_xsep_start, text_opt_xsep_start + text_opt_x_travel, text_anim_duration);
    text_y = ease(t, text_y_start, text_y_start + text_opt_y_travel, text_anim_duration);
    text_alpha = ease(t, 0, 1, text_anim_duration);
    overlay_alpha = ease(t, 0, 0.75, text_anim_duration);
  }
  if (t > text_anim_duration && !truth(option_selected)) {
    chooseSide();
    if (scrButtonCheckPressed(global.jumpButton)) {
      option_selected = 1;
      audio_play_sound(sndMirvoUISelect, 0, false);
    }
    // Tested after jump, so when both are pressed in one step the cancel wins by forcing opt_index
    // back to 0.
    if (scrButtonCheckPressed(global.shootButton)) {
      option_selected = 1;
      opt_index = 0;
      audio_play_sound(sndMirvoUICancel, 0, false);
    }
  }
  if (truth(option_selected)) {
    if (opt_index == 1) {
      fade_alpha += 0.03;
      if (fade_alpha > kFadeDone) {
        globalMirvo.keep_data = 0;
        room_restart();
      }
    } else {
      // Cancelling takes eight steps, as 0.75 - 8 * 0.1 falls below 0; the text, losing 0.2 a
      // step, is gone after five.
      overlay_alpha -= 0.1;
      text_alpha -= 0.2;
      if (overlay_alpha <= 0) instance_destroy();
    }
  }
}

QLMR_REGISTER(objMirvoGameOver, d.depth = -1010; d.visible = true;);
QLMR_REGISTER(objMirvoRestartPrompt, d.depth = -1010; d.visible = true;);

// ---- Health bar -----------------------------------------------------------------------

void objMirvoHealthBar::ev_create() {
  // Placeholders until the player actor is read: max_hp must not be 0, as the step divides by it,
  // and an old_hp of 1 makes the first real reading count as a rise, not a hit.
  max_hp = 1;
  hp = 1;
  old_hp = hp;
  progress = hp / max_hp;
}

void objMirvoHealthBar::ev_step() {
  with<objMirvoPlayer>([this](objMirvoPlayer& p) {
    max_hp = p.max_hp;
    hp = p.hp;
  });
  // The bar trails the real value by a tenth of the gap per step: falling from 50 to 40 of 50
  // moves it from 1 to 0.98 first. The floor at 0 matters because a hit can leave hp negative
  // until the player actor's next step clamps it.
  progress = max(lerp(progress, hp / max_hp, 0.1), 0);
  if (scrMirvoCheckShopOpen()) {
    image_alpha = lerp(image_alpha, 0, 0.05);
  } else if (auto* p = first<objMirvoPlayer>()) {
    // Near the bar and high in the room, the player actor would be hidden behind it, so the bar
    // turns mostly transparent.
    bool under = distance_to_object(*this, objMirvoPlayer::kIndex) < 32 && p->y < 56;
    image_alpha = lerp(image_alpha, under ? 0.2 : 1, 0.2);
  }
  // A loss is found by comparing with the previous step, so whatever lowers hp triggers the
  // vignette without having to call it.
  if (hp < old_hp) with<objMirvoVignetteEffect>([](objMirvoVignetteEffect& v) { v.merge_val = 1; });
  old_hp = hp;
}

void objMirvoHealthBar::ev_draw_gui() {
  mirvo::guiToView();
  draw_set_colour(kOverlay);
  draw_set_alpha(image_alpha);
  draw_rectangle(x + 16, y + 3, x + 92, y + 12, false);
  draw_set_alpha(1);
  // Only the fill is scaled, by the trailing progress; the number below shows the current hp at
  // once.
  draw_sprite_ext(sprMirvoHealthBar, 0, x + 16, y + 3, progress, 1, 0, c_white, image_alpha);
  draw_self();
  draw_set_font(fMirvoSmall);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  scrDrawTextOutline(x + 56, y + 7, string(hp) + "/" + string(max_hp), c_white, kOverlay);
  mirvo::guiToPort();
}

QLMR_REGISTER(objMirvoHealthBar, d.sprite = sprMirvoHealthBarExterior; d.depth = 110; d.visible = true;);
