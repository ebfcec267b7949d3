/*
 * Plays the scene after the boss's defeat on one counter, t: the background turns from white to
 * shifting hues, explosions break out around the boss, a glow and a white circle follow, the clear
 * text appears letter by letter, and the screen goes black before the credits. ev_step works out
 * the values; ev_draw shows them in the room and ev_draw_gui over the screen. The stage-clear room
 * uses the same effect with t set ahead, and so skips the earlier phases.
 */
#include "final/boss2/color_effect.h"

#include "assets/ids/final_boss2.h"
#include "assets/ids/final_credits.h"
#include "assets/rooms.h"
#include "final/boss2/boss.h"
#include "final/boss2/ship.h"
#include "frame/objects.h"
#include "frame/scripts.h"
#include "player/effects.h"
#include "stageflow/objStageClearUI.h"
#include "stageflow/shared.h"

using namespace engine;

void objMirvoFB2DefeatCutsceneColorEffect::ev_create() {
  t = 0;
  bg_col1 = 12100687;
  bg_col2 = c_white;
  bg_hue = 120;
  bg_hue_spd = 0;
  bg_hue_spd_max = 30;
  bg_hue_accel = 0.01;
  bg_merge_val = 1;
  bg_col = bg_col1;
  boss_alpha = player_alpha = 1;
  explosion_freq = 15;
  halo_scale = halo_alpha = halo_angle = 0;
  halo_angle_spd = 2;
  halo_angle_accel = 0.05;
  white_circle_rad = 0;
  fade_out_alpha = 0;
  fade_out_spd = 0.01;
  bool stages = instance_exists<objStageClearUI>();
  clear_string = stages ? "STAGESCLEAR" : "GAMECLEAR";
  letter_index = 0;
  letter_lerp_spd = 0.35;
  letter_spacing = 130;
  letter_vertical_space = 200;
  // STAGES is two letters longer than GAME, so its row starts one spacing further left, at 70
  // instead of 200; both rows are centred on x 395.
  double sx = stages ? 200 - letter_spacing : 200, sy = 200;
  double cx = sx, cy = sy;
  letter.clear();
  letter_x.clear();
  letter_y.clear();
  letter_xscale.clear();
  letter_yscale.clear();
  letter_active.clear();
  // The letter vectors share one index and must stay the same length. A letter starts with no
  // width and 12 times its height, and ev_step eases it into shape once it is active.
  for (size_t i = 0; i < clear_string.size(); i++) {
    letter.push_back(clear_string.substr(i, 1));
    letter_x.push_back(cx);
    letter_y.push_back(cy);
    letter_xscale.push_back(0);
    letter_yscale.push_back(12);
    letter_active.push_back(0);
    cx += letter_spacing;
    // GAME over CLEAR, STAGES over CLEAR: both second rows line up.
    if (!stages && i == 3) {
      cx = sx - letter_spacing / 2;
      cy += letter_vertical_space;
    } else if (stages && i == 5) {
      cx = sx + letter_spacing / 2;
      cy += letter_vertical_space;
    }
  }
}

void objMirvoFB2DefeatCutsceneColorEffect::ev_step() {
  t += 1;
  bg_col1 = make_colour_hsv(bg_hue, 100, 210);
  bg_col = merge_colour(static_cast<int>(bg_col1), static_cast<int>(bg_col2), bg_merge_val);
  // A merge value of 1 is pure white; from t 31 to 149 it sinks almost to 0 and lets the hue show.
  if (t > 30 && t < 150) bg_merge_val = lerp(bg_merge_val, 0, 0.05);
  if (bg_hue_spd > 0) bg_hue += bg_hue_spd;
  if (t > 30) bg_hue_spd = std::min(bg_hue_spd + bg_hue_accel, bg_hue_spd_max);

  // Played from the start, the interval is 15 steps up to t 200, then 10, then 5 after 300:
  // explosions at 105, 120 and so on to 195, then 210, 220. The cut below comes after this test,
  // so it counts from the next step.
  if (t >= 100 && t <= 490 && req(mod(t, explosion_freq), 0)) {
    with<objMirvoFinalBoss2>([](objMirvoFinalBoss2& b) {
      if (auto* p = kid::particle(b.draw_x + random_range(-100, 100), b.draw_y + random_range(-100, 100), 150,
                                  sprMirvoPandoraBoxExplosion, 0.5, 0, 0, 0, 0, 0)) {
        p->end_on_last_frame = 1;
        p->start_col = 0;
        p->image_xscale = p->image_yscale = 2;
        // One nearer than this effect's -999, so the filled background does not hide the
        // explosion.
        p->depth = -1000;
      }
      audio_play_sound(sndFB2Explosion, 0, false);
      audio_play_sound(sndFB2Explosion, 0, false);
    });
  }
  if (req(t, 200) || req(t, 300)) explosion_freq -= 5;

  if (t >= 400 && t < 500) {
    if (req(t, 400)) audio_play_sound(sndFB2DefeatGlow, 0, false);
    // When the scene ran from the start, 100 steps of 0.0025 add 0.25 to a value near 0, which is
    // where the ease after t 500 picks up.
    bg_merge_val = std::min(bg_merge_val + 0.0025, 1.0);
    halo_alpha = std::min(halo_alpha + 0.01, 1.0);
    halo_scale = halo_alpha;
    halo_angle += halo_angle_spd;
    halo_angle_spd += halo_angle_accel;
    player_alpha = std::max(player_alpha - 0.02, 0.0);
  }
  if (t > 500 && t <= 530) {
    if (req(t, 501)) audio_play_sound(sndFB2DefeatWhiteCircle, 0, false);
    white_circle_rad = scrMirvoEaseOutSine(t - 500, 0, 2000, 30);
    bg_merge_val = scrMirvoEaseOutSine(t - 500, 0.25, 1, 30);
    boss_alpha = scrMirvoEaseOutSine(t - 500, 1, 0, 30);
  }
  // One letter every 5 steps from t 540, so GAMECLEAR is complete at 580 and STAGESCLEAR at 590.
  if (t >= 540 && req(mod(t - 540, 5), 0) && letter_index < static_cast<double>(clear_string.size())) {
    letter_active[static_cast<size_t>(letter_index)] = 1;
    letter_index += 1;
  }
  for (size_t i = 0; i < letter.size(); i++) {
    if (!truth(letter_active[i])) continue;
    letter_xscale[i] = lerp(letter_xscale[i], 1, letter_lerp_spd);
    letter_yscale[i] = lerp(letter_yscale[i], 1, letter_lerp_spd);
  }
  // Reaches 1 at t 879 and goes on rising; ev_draw_gui clamps it.
  if (t >= 780) fade_out_alpha += fade_out_spd;
  if (req(t, 1000)) {
    with<objStageClearUI>([](objStageClearUI& ui) { ui.instance_destroy(); });
    room_goto(rCredits);
  }
}

void objMirvoFB2DefeatCutsceneColorEffect::ev_draw() {
  int col = static_cast<int>(bg_col);
  draw_set_colour(col);
  // Covers the whole view, so the boss and the ship have to be drawn again on top, now as black
  // silhouettes.
  draw_rectangle(view_xview[0], view_yview[0], view_xview[0] + view_wview[0], view_yview[0] + view_hview[0], false);
  double ba = boss_alpha, pa = player_alpha;
  with<objMirvoFinalBoss2>([&](objMirvoFinalBoss2& b) {
    draw_sprite_ext(b.sprite_index, b.image_index, b.draw_x, b.draw_y, b.draw_xscale, b.draw_yscale, b.image_angle,
                    c_black, ba);
    draw_sprite_ext(sprMirvoAstralCrown, 0, b.draw_x, b.draw_y + b.crown_y_offset * b.draw_yscale, b.draw_xscale,
                    b.draw_yscale, b.image_angle, c_black, ba);
    // The face shows the colour through the silhouette.
    if (rne(b.eyes_sprite, -1))
      draw_sprite_ext(static_cast<int>(b.eyes_sprite), b.eyes_img_index, b.draw_x, b.draw_y, b.draw_xscale,
                      b.draw_yscale, b.image_angle, col, ba);
    if (rne(b.mouth_sprite, -1))
      draw_sprite_ext(static_cast<int>(b.mouth_sprite), b.mouth_img_index, b.draw_x, b.draw_y, b.draw_xscale,
                      b.draw_yscale, b.image_angle, col, ba);
  });
  with<objMirvoFlyingPlayer>([&](objMirvoFlyingPlayer& s) {
    double xs = s.body_scale * s.body_xflip;
    draw_sprite_ext(static_cast<int>(s.body_sprite), s.image_index, s.x, s.y, xs, s.body_scale, 0, c_black, pa);
    draw_sprite_ext(static_cast<int>(s.feet_sprite), s.image_index, s.feet_x, s.feet_y, xs, s.body_scale, 0, c_black,
                    pa);
  });
  draw_set_colour(col);
}

void objMirvoFB2DefeatCutsceneColorEffect::ev_draw_gui() {
  draw_set_blend_mode(bm_add);
  draw_sprite_ext(sprMirvoFB2DefeatGlow, 0, 400, 304, halo_scale, halo_scale, halo_angle, c_white, halo_alpha);
  draw_sprite_ext(sprMirvoFB2DefeatGlow, 0, 400, 304, halo_scale * 2, halo_scale * 2, -halo_angle, c_white,
                  halo_alpha);
  draw_set_blend_mode(bm_normal);
  if (white_circle_rad > 0) {
    // Black adds nothing under additive blending, so the circle fades out towards its edge; the
    // finer precision keeps so large a circle round.
    draw_set_circle_precision(48);
    draw_set_blend_mode(bm_add);
    draw_circle_colour(400, 304, white_circle_rad, c_white, c_black, false);
    draw_set_circle_precision(24);
    draw_set_blend_mode(bm_normal);
  }
  draw_set_font(fGameClear);
  draw_set_halign(fa_center);
  draw_set_valign(fa_middle);
  draw_set_colour(c_black);
  for (size_t i = 0; i < letter.size(); i++)
    if (truth(letter_active[i]))
      draw_text_transformed(letter_x[i], letter_y[i], letter[i], letter_xscale[i], letter_yscale[i], 0);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_alpha(clamp(fade_out_alpha, 0, 1));
  draw_rectangle(-1, -1, 800, 608, false);
  draw_set_alpha(1);
  draw_set_colour(c_black);
  // Black bars left and right of the interface area, drawn at full alpha whatever the fade.
  draw_rectangle(-5000, -5000, -1, 5000, false);
  draw_rectangle(display_get_gui_width(), -5000, 5000, 5000, false);
}

// The stage-clear room starts the effect late: its first step is t 401.
namespace sf {
// ev_step adds 1 before it tests t, so anything timed for exactly the value passed in does not
// run. An instance of another type is ignored.
void allClearEffectStart(Instance& fx, double t) {
  if (auto* e = fx.as<objMirvoFB2DefeatCutsceneColorEffect>()) e->t = t;
}
}  // namespace sf

QLMR_REGISTER(objMirvoFB2DefeatCutsceneColorEffect, d.sprite = -1; d.depth = -999;);
