#pragma once
// What frames a room change from the hub: the music fade, the bubble wipes and
// the stage's title card.
#include <string>

#include "engine/engine.h"

// Fades the music out, and in the next room uncovers it, saves once and starts its music.
class objMirvoMusicFadeTransition : public engine::Instance {
  QLMR_OBJECT(objMirvoMusicFadeTransition, engine::Instance, 16091)
 public:
  double bubble_transition = 1, old_song = -1, saved = 0;
  QLMR_VARS(bubble_transition, old_song, saved)
  void ev_create() override;
  void ev_room_start() override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(objMirvoMusicFadeTransition)
};

// Wipe-in controller: lays out a field of shrinking bubbles.
class objMirvoLobbyBubbleTransition : public engine::Instance {
  QLMR_OBJECT(objMirvoLobbyBubbleTransition, engine::Instance, 16080)
 public:
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objMirvoLobbyBubbleTransition)
  void ev_draw_gui() override;
};

// Wipe-out controller: lays out a field of growing bubbles.
class objMirvoLobbyBubbleTransitionOut : public engine::Instance {
  QLMR_OBJECT(objMirvoLobbyBubbleTransitionOut, engine::Instance, 16081)
 public:
  void ev_create() override;
  QLMR_DRAWS_NOTHING(objMirvoLobbyBubbleTransitionOut)
  void ev_draw_gui() override;
};

// A bubble of either wipe; positions are view pixels, not room positions.
class LobbyBubble : public engine::Instance {
 public:
  double active = 0, p = -1;
  void dump_vars(engine::VarSink& s) const override;
  void ev_alarm(int n) override;
  QLMR_DRAWS_NOTHING(LobbyBubble)
  void ev_draw_gui() override;
};

class objMirvoLobbyTransitionBubble : public LobbyBubble {
  QLMR_OBJECT(objMirvoLobbyTransitionBubble, LobbyBubble, 16082)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objMirvoLobbyTransitionBubbleOut : public LobbyBubble {
  QLMR_OBJECT(objMirvoLobbyTransitionBubbleOut, LobbyBubble, 16083)
 public:
  void ev_create() override;
  void ev_step() override;
};

// The stage's title card over its first room.
class objMirvoStageIntro : public engine::Instance {
  QLMR_OBJECT(objMirvoStageIntro, engine::Instance, 16090)
 public:
  std::string stage_title, maker_name;
  int stage_title_font = -1, maker_font = -1;
  double stage_title_alpha = 0, stage_title_x = 800, stage_title_y = 504, stage_title_queue_time = 20;
  double stage_title_anim_len = 40;
  double maker_name_alpha = 0, maker_name_x = 800, maker_name_y = 536, maker_name_queue_time = 30;
  double maker_name_anim_len = 40;
  double timer = 0, outline_size = 2, shadow_dist = 8, animation_end_queue_time = 120, kill_object_queue_time = 150;
  int text_col = 0, outline_col = 0;
  double bar_anim_length = 35, bar_scroll_min_speed = 0.5, bar_scroll_max_speed = 8, bar_scroll_speed = 8;
  double bar_y = -96, bar_rise_dist = 336, bar_render_x = 0, bar_length = 32, bar_height = 96;
  QLMR_VARS(stage_title, maker_name, stage_title_alpha, stage_title_x, maker_name_alpha, maker_name_x, timer,
            bar_scroll_speed, bar_y, bar_render_x, stage_title_font, maker_font, stage_title_y, stage_title_queue_time,
            stage_title_anim_len, maker_name_y, maker_name_queue_time, maker_name_anim_len, outline_size, shadow_dist,
            animation_end_queue_time, kill_object_queue_time, text_col, outline_col, bar_anim_length,
            bar_scroll_min_speed, bar_scroll_max_speed, bar_rise_dist, bar_length, bar_height)
  void ev_create() override;
  void ev_step() override;
  QLMR_DRAWS_NOTHING(objMirvoStageIntro)
  void ev_draw_gui() override;
};
