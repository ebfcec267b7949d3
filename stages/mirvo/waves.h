#pragma once
// The wave controller: the 25-wave table, the hold-to-start button, the
// segment spawners, the wave clear and the finish after the last wave.
#include <array>

#include "engine/engine.h"
#include "frame/scripts.h"

class objMirvoWaveController : public engine::Instance {
  QLMR_OBJECT(objMirvoWaveController, engine::Instance, 23010)
 public:
  double current_wave_num = 0, amount_of_waves = 0, wave_id = -4, summon_next_wave = 0,
         summon_next_wave_hold_time = 40, summon_timer = 0, wave_cleared = 1, all_waves_cleared = 0,
         finish_fade_out = 0, button_sprite_index = -1, ui_top_margin = 8, ui_active_button_position = 344,
         ui_deactive_button_position = 400, ui_right_margin = 344, ui_button_progress = 0, ui_button_alpha = 1,
         ui_finish_transition_active = 0, ui_finish_fade_alpha = 0;
  std::array<double, 3> segment_finished{1, 1, 1};
  Binding summon_button{0, 0};
  QLMR_VARS(current_wave_num, amount_of_waves, wave_id, summon_next_wave, summon_timer, wave_cleared, all_waves_cleared,
            finish_fade_out, segment_finished, button_sprite_index, ui_right_margin, ui_button_progress,
            ui_button_alpha, ui_finish_transition_active, ui_finish_fade_alpha, summon_next_wave_hold_time,
            ui_top_margin, ui_active_button_position, ui_deactive_button_position)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_destroy() override;
  void ev_game_end() override;
  QLMR_DRAWS_NOTHING(objMirvoWaveController)
  void ev_draw_gui() override;
};

// Appends one wave of one, two or three segments (enemy, amount, seperation, spawn delay).
struct MirvoSegment {
  int enemy;
  double amount, seperation, spawn_delay;
};
double scrMirvoAddEnemyWave(std::initializer_list<MirvoSegment> segments);
