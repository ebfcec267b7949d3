#pragma once
// Invisible zones of the final stage that change what the player hears and
// sees: one fades the song out as the Kid walks through, one switches the star
// look under a black, glitching cover.
#include "engine/engine.h"

class objPlayer;

class objMirvoFinalStageSongFadeOut : public engine::Instance {
  QLMR_OBJECT(objMirvoFinalStageSongFadeOut, engine::Instance, 47120)
 public:
  double active = 0;
  QLMR_VARS(active)
  void ev_create() override { active = 0; }
  void ev_room_end() override;
  QLMR_DRAWS_NOTHING(objMirvoFinalStageSongFadeOut)
  void col_player(objPlayer& other);
};

class objMirvoChangeStarStageVisuals : public engine::Instance {
  QLMR_OBJECT(objMirvoChangeStarStageVisuals, engine::Instance, 47121)
 public:
  double active = 0, dur = 60, intensity = 1, t = 0, blk_texture = -1, blk_col_r = 0, blk_col_g = 0, blk_col_b = 0,
         bg_target_hue = 0.7, bg_target_sat = 0.5, bg_target_val = 0.15, bg_hue_incr = 0.022, bg_sat_incr = 0.038,
         bg_val_incr = 0.6;
  QLMR_VARS(active, dur, intensity, t, blk_texture, blk_col_r, blk_col_g, blk_col_b, bg_target_hue, bg_target_sat,
            bg_target_val, bg_hue_incr, bg_sat_incr, bg_val_incr)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objMirvoChangeStarStageVisuals)
  void ev_draw_gui() override;
  void col_player(objPlayer& other);
};
