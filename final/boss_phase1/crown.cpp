/*
 * Plays two layers of one picture. The colour effect, at depth -999, covers the view and repaints
 * blocks, boss and player over it as flat black shapes, and the crown at depth -1000 is drawn in
 * front. The crown's step counts t through its rise, then arms alarm 0 and grows the disc until
 * that alarm sets the globals and changes the room.
 */
#include "final/boss_phase1/crown.h"

#include "assets/ids/final_boss2.h"
#include "assets/ids/stageflow.h"
#include "assets/ids/star.h"
#include "assets/rooms.h"
#include "final/boss_phase1/boss.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "hub/lobby/lobby_blocks.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoFinalBossCutsceneCrown::ev_create() {
  image_speed = 0;
  active = 1;
  circle_rad = 0;
  circle_target_rad = 1100;
  scale = 0;
  y_travel = 80;
  wiggle_dist = 8;
  wiggle_y = 0;
  halo_angle = 0;
  halo_add_angle = 2;
  t = 0;
  anim_dur = 80;
}

void objMirvoFinalBossCutsceneCrown::ev_step() {
  // Stops one past anim_dur, so t equals anim_dur for a single step and the sound below plays
  // once.
  if (truth(active)) t = std::min(t + 1, anim_dur + 1);
  if (t >= anim_dur) {
    // Armed only while idle; setting it every step would keep it from ever running out.
    if (!(alarm[0] > 0.5)) alarm[0] = 100;
    // Covers 2.5% of the remaining distance each step, so after about 100 steps the radius is near
    // 1010, just over the diagonal of an 800 by 608 view.
    circle_rad = lerp(circle_rad, circle_target_rad, 0.025);
    if (req(t, anim_dur)) audio_play_sound(sndFB2StarShield, 0, false);
  }
  scale = scrMirvoEaseOutSine(t, 0, 1, anim_dur);
  y = scrMirvoEaseOutSine(t, ystart, ystart - y_travel, anim_dur);
  wiggle_y = dsin(current_time() / 500.0) * wiggle_dist;
  halo_angle += halo_add_angle;
}

void objMirvoFinalBossCutsceneCrown::ev_alarm(int n) {
  if (n != 0) return;
  with<objPlayer>([](objPlayer& k) { k.instance_destroy(); });
  global.autosave = 1;
  global.noPause = 0;
  global.noRestart = 0;
  global.skipFBIntro = 0;
  room_goto(rFinalBoss2);
}

void objMirvoFinalBossCutsceneCrown::ev_draw() {
  draw_sprite_ext(sprMirvoSecretHalo, 0, x, y + 8, scale / 1.5, scale / 1.5, halo_angle, c_black, scale / 3);
  draw_sprite_ext(sprMirvoSecretHalo, 0, x, y + 8, scale / 2, scale / 2, -halo_angle, c_black, scale / 3);
  draw_sprite_ext(sprite_index, 0, x, y + wiggle_y, scale, scale, 0, c_black, image_alpha);
  draw_set_circle_precision(64);
  draw_set_colour(c_black);
  draw_circle(x, y, circle_rad, false);
  // Circle precision is global drawing state, so it is put back to GameMaker's default of 24 for
  // later draws.
  draw_set_circle_precision(24);
}

void objMirvoFinalBossDefeatCutsceneColorEffect::ev_create() {
  bg_col = 8073164;
  bg_glow_alpha = 1;
}

void objMirvoFinalBossDefeatCutsceneColorEffect::ev_draw() {
  bg_glow_alpha = lerp(bg_glow_alpha, 0, 0.05);
  double x1 = view_xview[0], y1 = view_yview[0], x2 = x1 + view_wview[0], y2 = y1 + view_hview[0];
  draw_set_colour(static_cast<int>(bg_col));
  draw_rectangle(x1, y1, x2, y2, false);
  // Adds the same colour over itself, a flash that loses 5% of its strength with each draw.
  draw_set_blend_mode(bm_add);
  draw_set_alpha(bg_glow_alpha);
  draw_rectangle(x1, y1, x2, y2, false);
  draw_set_blend_mode(bm_normal);
  draw_set_alpha(1);
  with<objMirvoShadowBlock>([](objMirvoShadowBlock& b) {
    draw_sprite_ext(sprMirvoOpaqueBlock, 0, b.x, b.y, b.image_xscale, b.image_yscale, 0, c_black, 1);
  });
  with<objMirvoFinalBoss>([](objMirvoFinalBoss& b) {
    draw_sprite_ext(b.sprite_index, b.image_index, b.x, b.y, b.image_xscale, b.image_yscale, 0, c_black, 1);
  });
  with<objPlayer>([](objPlayer& k) {
    draw_sprite_ext(k.sprite_index, k.image_index / 4, k.x, k.y, k.image_xscale * k.xScale, k.image_yscale,
                    k.image_angle, c_black, 1);
  });
}

QLMR_REGISTER(objMirvoFinalBossCutsceneCrown, d.sprite = sprMirvoAstralCrown; d.depth = -1000;);
QLMR_REGISTER(objMirvoFinalBossDefeatCutsceneColorEffect, d.depth = -999;);
