/*
 * Two touch zones act once each, guarded by an active flag that the player collision sets. The
 * first changes only the gain of global.currentMusic and restores it at room end. The second
 * writes its stored texture and colours straight into the block renderer and the background, then
 * its step runs a timer that drives the cover drawn in the GUI pass.
 */
#include "final/scenes/zones.h"

#include "assets/ids/cosmetics.h"
#include "assets/ids/final_blocks.h"
#include "assets/ids/final_scenes.h"
#include "assets/ids/final_stage.h"
#include "assets/ids/star.h"
#include "final/scenes/bkt_glitch.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "star/background.h"
#include "star/renderer.h"

using namespace engine;

// ---- Song fade ----------------------------------------------------------------

void objMirvoFinalStageSongFadeOut::col_player(objPlayer&) {
  // Contact can last many steps; without this guard each one would start the four-second fade
  // again.
  if (active > 0.5) return;
  audio_sound_gain(global.currentMusic, 0, 4000);
  active = 1;
}

// Leaving or restarting the room brings the song back.
void objMirvoFinalStageSongFadeOut::ev_room_end() {
  if (active > 0.5) audio_sound_gain(global.currentMusic, 1, 500);
}

// ---- Look switch ------------------------------------------------------------

void objMirvoChangeStarStageVisuals::ev_create() {
  active = 0;
  dur = 60;
  intensity = 1;
  t = 0;
  blk_texture = sprFinalStarLevelTexture;
  // Channels out of 255 scaled to 0..1, so 105 becomes about 0.41.
  blk_col_r = 105.0 / 255;
  blk_col_g = 100.0 / 255;
  blk_col_b = 165.0 / 255;
  bg_target_hue = 0.7;
  bg_target_sat = 0.5;
  bg_target_val = 0.15;
  bg_hue_incr = 0.022;
  bg_sat_incr = 0.038;
  bg_val_incr = 0.6;
}

void objMirvoChangeStarStageVisuals::col_player(objPlayer&) {
  if (active > 0.5) return;
  active = 1;
  with<objMirvoObstacleRenderer>([&](objMirvoObstacleRenderer& r) {
    r.block_texture_sprite = blk_texture;
    r.outline_col = {blk_col_r, blk_col_g, blk_col_b};
  });
  with<objMirvoStarStageBG>([&](objMirvoStarStageBG& b) {
    b.base_col_hsv = {bg_target_hue, bg_target_sat, bg_target_val};
    b.hue_increment = bg_hue_incr;
    b.sat_increment = bg_sat_incr;
    b.val_increment = bg_val_incr;
  });
  audio_play_sound(sndMirvoFinalStageVisualChange, 0, false);
  // If the eerie track is already playing, neither it nor the gain is touched. Otherwise the gain
  // must rise again, since the fade zone may have left it at 0.
  if (!audio_is_playing(musMirvoFinalStageEerie)) {
    scrPlayMusic(musMirvoFinalStageEerie, true);
    audio_sound_gain(global.currentMusic, 1, 1000);
  }
}

void objMirvoChangeStarStageVisuals::ev_step() {
  if (active < 0.5) return;
  t += 1;
  image_alpha = scrMirvoEaseOutSine(t, 1, 0, dur);
  intensity = scrMirvoEaseOutSine(t, 1, 0, dur);
  // With dur at 60 this is the sixtieth active step. The new look outlasts the instance because it
  // lives in the renderer and background.
  if (t >= dur) instance_destroy();
}

void objMirvoChangeStarStageVisuals::ev_draw_gui() {
  if (active < 0.5) return;
  shader_set(shdBktGlitch);
  BktGlitch_set_resolution_of_application_surface();
  BktGlitch_config_preset(4);
  BktGlitch_set_time(current_time() * 0.2);
  BktGlitch_set_intensity(intensity);
  if (surface_exists(application_surface)) draw_surface(application_surface, 0, 0);
  shader_reset();
  // The shader is off by now, so plain black covers the glitched picture at the eased alpha.
  draw_set_alpha(image_alpha);
  draw_set_colour(c_black);
  draw_rectangle(-1, -1, display_get_gui_width(), display_get_gui_height(), false);
  // Draw alpha is shared state; left lowered, it would fade later drawing.
  draw_set_alpha(1);
}

QLMR_REGISTER(objMirvoFinalStageSongFadeOut, d.sprite = sprMirvoDarkCloneSpawnArea; d.depth = -1000;
              d.visible = false; d.collide(&objMirvoFinalStageSongFadeOut::col_player););
QLMR_REGISTER(objMirvoChangeStarStageVisuals, d.sprite = sprMirvoChangeColorBlockMaxID; d.depth = -10000;
              d.collide(&objMirvoChangeStarStageVisuals::col_player););
