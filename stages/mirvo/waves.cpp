/*
 * Builds the table of waves, starts one when the shoot button is held long enough, spawns its
 * enemies and notices when it is over. The step event turns the hold into a summon, which sets one
 * alarm per segment; the alarm event then spawns an enemy and sets the same alarm again until the
 * segment is used up. segment_finished links the two, telling the step event that no more enemies
 * are due. When the last wave is cleared, one more hold starts the finish: a wait, a fade to black
 * and the stage end screen.
 */
#include "stages/mirvo/waves.h"

#include "assets/ids/mirvo.h"
#include "engine/gfx/draw.h"
#include "frame/globals.h"
#include "stageflow/stage.h"
#include "stages/mirvo/effects.h"
#include "stages/mirvo/enemies.h"
#include "stages/mirvo/hud.h"
#include "stages/mirvo/mirvo.h"
#include "stages/mirvo/player.h"
#include "stages/mirvo/shop.h"
#include "stages/mirvo/towers.h"
#include "stages/mirvo/tracker.h"
#include "stages/mirvo/globals_mirvo.h"

using namespace engine;

namespace {
constexpr double kSpawnX = 112, kSpawnY = -32;
// The fade lasts about 240 steps. The screen is fully black at 1, after about 200, and the rest up
// to 1.2 holds it there.
constexpr double kFinishFadeStep = 0.005, kFinishFadeEnd = 1.2;

// The 25 waves, one row a wave: (enemy, amount, seperation, spawn delay) per segment.
void addWaves() {
  // Spawn delay counts steps from the summon to the first enemy, seperation the steps between
  // enemies. These six appear at about 1, 36, 71, 106, 141 and 176.
  scrMirvoAddEnemyWave({{objMirvoEnemyHungryTag::kIndex, 6, 35, 1}});
  scrMirvoAddEnemyWave({{objMirvoEnemyHungryTag::kIndex, 8, 25, 1}});
  scrMirvoAddEnemyWave({{objMirvoEnemyRamboTag::kIndex, 5, 35, 1}});
  scrMirvoAddEnemyWave({{objMirvoEnemyHungryTag::kIndex, 5, 25, 1}, {objMirvoEnemyRamboTag::kIndex, 3, 20, 180}});
  scrMirvoAddEnemyWave({{objMirvoEnemySoldierTag::kIndex, 5, 30, 1}, {objMirvoEnemyHungryTag::kIndex, 10, 30, 250}});
  scrMirvoAddEnemyWave({{objMirvoEnemySoldierTag::kIndex, 5, 30, 1},
                        {objMirvoEnemyHungryTag::kIndex, 6, 10, 180},
                        {objMirvoEnemyRamboTag::kIndex, 5, 30, 300}});
  scrMirvoAddEnemyWave({{objMirvoEnemyNinjaFruit::kIndex, 4, 30, 1}, {objMirvoEnemyRamboTag::kIndex, 10, 10, 180}});
  scrMirvoAddEnemyWave({{objMirvoEnemyNinjaFruit::kIndex, 10, 35, 1}});
  scrMirvoAddEnemyWave({{objMirvoEnemyRamboTag::kIndex, 10, 30, 1},
                        {objMirvoEnemyBlueberapple::kIndex, 2, 50, 400},
                        {objMirvoEnemySoldierTag::kIndex, 8, 20, 550}});
  scrMirvoAddEnemyWave({{objMirvoEnemyTrollface::kIndex, 3, 100, 1}});
  scrMirvoAddEnemyWave({{objMirvoEnemyHealthyJar::kIndex, 1, 1, 1}, {objMirvoEnemyRamboTag::kIndex, 10, 20, 150}});
  scrMirvoAddEnemyWave(
      {{objMirvoEnemyBlueberapple::kIndex, 6, 30, 1}, {objMirvoEnemyNinjaFruit::kIndex, 8, 50, 50}});
  scrMirvoAddEnemyWave({{objMirvoEnemyFruitWarrior::kIndex, 3, 50, 1}});
  scrMirvoAddEnemyWave(
      {{objMirvoEnemySoldierTag::kIndex, 15, 20, 1}, {objMirvoEnemyBlueberapple::kIndex, 5, 50, 100}});
  scrMirvoAddEnemyWave({{objMirvoEnemyZappyTag::kIndex, 8, 40, 1}, {objMirvoEnemyHealthyJar::kIndex, 1, 1, 300}});
  // Segments run side by side on their own alarms, so their order here need not be their order in
  // time: the third starts at 100, the second at 300.
  scrMirvoAddEnemyWave({{objMirvoEnemyNinjaFruit::kIndex, 12, 40, 1},
                        {objMirvoEnemyFruitWarrior::kIndex, 5, 30, 300},
                        {objMirvoEnemyBlueberapple::kIndex, 5, 100, 100}});
  scrMirvoAddEnemyWave({{objMirvoEnemySleepyTag::kIndex, 1, 1, 1},
                        {objMirvoEnemyFruitWarrior::kIndex, 7, 25, 150},
                        {objMirvoEnemySleepyTag::kIndex, 3, 50, 200}});
  scrMirvoAddEnemyWave({{objMirvoEnemyZappyTag::kIndex, 12, 30, 1}, {objMirvoEnemySlimmy::kIndex, 3, 120, 100}});
  scrMirvoAddEnemyWave(
      {{objMirvoEnemyFruitWarrior::kIndex, 10, 40, 1}, {objMirvoEnemySpitter::kIndex, 4, 35, 30}});
  scrMirvoAddEnemyWave({{objMirvoEnemyTrollface::kIndex, 10, 30, 1}, {objMirvoEnemySlimmy::kIndex, 8, 100, 100}});
  scrMirvoAddEnemyWave({{objMirvoEnemyHealthyJar::kIndex, 1, 1, 1},
                        {objMirvoEnemyFruitWarrior::kIndex, 15, 20, 150},
                        {objMirvoEnemyZappyTag::kIndex, 15, 50, 200}});
  scrMirvoAddEnemyWave({{objMirvoEnemySlimmy::kIndex, 7, 100, 1},
                        {objMirvoEnemySpitter::kIndex, 10, 50, 1},
                        {objMirvoEnemySleepyTag::kIndex, 5, 30, 300}});
  scrMirvoAddEnemyWave(
      {{objMirvoEnemyFruitWarrior::kIndex, 20, 30, 1}, {objMirvoEnemySleepyTag::kIndex, 10, 30, 30}});
  scrMirvoAddEnemyWave({{objMirvoEnemySpitter::kIndex, 15, 30, 1},
                        {objMirvoEnemySlimmy::kIndex, 10, 50, 100},
                        {objMirvoEnemySleepyTag::kIndex, 10, 50, 125}});
  scrMirvoAddEnemyWave({{objMirvoEnemyCursedTrollface::kIndex, 1, 1, 1}});
}

// The table owns its wave lists and their segment maps.
void destroyWaves() {
  double waves = globalMirvo.list_of_waves;
  // With the id set to -1 at the end, this check makes a repeated call harmless, which matters as
  // the create, destroy and game end events call it. The inner ids are read from their list before
  // that list is destroyed.
  if (!ds_list_exists(waves)) return;
  for (int w = 0; w < ds_list_size(waves); ++w) {
    double wave = ds_list_find_value(waves, w).real();
    for (int k = 0; k < ds_list_size(wave); ++k) ds_map_destroy(ds_list_find_value(wave, k).real());
    ds_list_destroy(wave);
  }
  ds_list_destroy(waves);
  globalMirvo.list_of_waves = -1;
}

double segment(double wave, int k) { return ds_list_find_value(wave, k).real(); }
double field(double seg, const char* key) { return ds_map_find_value(seg, key).real(); }
}  // namespace

// The wave is appended even when 0 is returned, which only reports that no controller exists. The
// key strings must match those that ev_step and ev_alarm read back.
double scrMirvoAddEnemyWave(std::initializer_list<MirvoSegment> segments) {
  double wave = ds_list_create();
  for (const MirvoSegment& s : segments) {
    double m = ds_map_create();
    ds_map_set(m, "enemy", s.enemy);
    ds_map_set(m, "amount", s.amount);
    ds_map_set(m, "seperation", s.seperation);
    ds_map_set(m, "spawn delay", s.spawn_delay);
    ds_list_add(wave, m);
    ds_list_mark_as_map(wave, ds_list_size(wave) - 1);
  }
  ds_list_add(globalMirvo.list_of_waves, wave);
  ds_list_mark_as_list(globalMirvo.list_of_waves, ds_list_size(globalMirvo.list_of_waves) - 1);
  if (instance_exists<objMirvoWaveController>()) return 1;
  show_debug_message("objMirvoWaveController doesn't exist, cannot assign wave");
  return 0;
}

// Waves are counted from 0 here: current_wave_num is the number started so far.
void objMirvoWaveController::ev_create() {
  // Spawning counts the amounts in the table down to 0, so a used table can't serve again. A new
  // controller drops it and builds a full one, then resumes at the saved wave number.
  destroyWaves();
  globalMirvo.list_of_waves = ds_list_create();
  current_wave_num = global.last_wave_number;
  amount_of_waves = 0;
  wave_id = -4;
  summon_next_wave = 0;
  summon_next_wave_hold_time = 40;
  summon_button = global.shootButton;
  summon_timer = 0;
  wave_cleared = 1;
  all_waves_cleared = 0;
  finish_fade_out = 0;
  segment_finished = {1, 1, 1};
  button_sprite_index = sprMirvoNextWaveButton;
  ui_top_margin = 8;
  ui_active_button_position = room_width - 56;
  ui_deactive_button_position = room_width;
  ui_right_margin = ui_active_button_position;
  ui_button_progress = 0;
  ui_button_alpha = 1;
  ui_finish_transition_active = 0;
  ui_finish_fade_alpha = 0;
  addWaves();
  amount_of_waves = ds_list_size(globalMirvo.list_of_waves);
  // This flag means that no wave is left to start. It is also set as the last wave begins, while
  // its enemies are still to come.
  all_waves_cleared = current_wave_num >= amount_of_waves;
  if (truth(all_waves_cleared)) alarm[11] = 1;
}

void objMirvoWaveController::ev_step() {
  // 1. Summon input, between waves only.
  if (truth(wave_cleared) && !scrMirvoCheckShopOpen() && !scrMirvoCheckGameOver() && !scrMirvoCheckRestartPrompt() &&
      !truth(ui_finish_transition_active)) {
    if (scrButtonCheck(summon_button)) {
      summon_timer += 1;
      if (summon_timer >= summon_next_wave_hold_time) {
        summon_next_wave = 1;
        summon_timer = 0;
        if (!truth(all_waves_cleared)) {
          show_debug_message(string(current_wave_num));
          double wave = ds_list_find_value(globalMirvo.list_of_waves, static_cast<int>(current_wave_num)).real();
          // Only the segments the wave has are marked as pending. In a wave of two the third stays
          // at 1, so the test of all three below can still pass.
          for (int k = 0; k < ds_list_size(wave) && k < 3; ++k) segment_finished[k] = 0;
        }
      }
    } else if (summon_timer > 0) {
      summon_timer = lerp(summon_timer, 0, 0.1);
    }
    ui_button_progress = summon_timer / summon_next_wave_hold_time;
    if (scrButtonCheckPressed(global.restartButton)) instance_create<objMirvoRestartPrompt>(0, 0);
  }
  // 2-3. Wave clear.
  bool segments_done = truth(segment_finished[0]) && truth(segment_finished[1]) && truth(segment_finished[2]);
  // An empty field isn't enough. In the fourth wave the first five enemies may be gone before the
  // next segment starts at 180, and its flag of 0 keeps the wave open.
  if (!truth(wave_cleared) && !instance_exists<objMirvoEnemy>() && !instance_exists<objMirvoHiddenEnemy>() &&
      segments_done && !scrMirvoCheckGameOver()) {
    wave_cleared = 1;
    with<objMirvoWorldTracker>([](objMirvoWorldTracker& t) { t.event_user(2); });
  }
  // 4. Summon.
  if (truth(summon_next_wave)) {
    summon_next_wave = 0;
    // Restarts the firing clocks, so towers of one kind start the wave in step.
    with<objMirvoTower>([](objMirvoTower& t) { t.t = 1; });
    if (truth(all_waves_cleared)) {
      // Blocks further summons and the restart prompt. Alarm 3 starts the fade 100 steps later,
      // while the music is already fading out.
      ui_finish_transition_active = 1;
      depth = -600;
      with<objMirvoPlayer>([](objMirvoPlayer& p) {
        p.visible = false;
        instance_create<objMirvoFinishBeam>(p.x, p.y);
      });
      audio_sound_gain(global.currentMusic, 0, 5500);
      alarm[3] = 100;
    } else {
      with<objMirvoTowerController>([](objMirvoTowerController& c) { c.event_user(0); });
      show_debug_message("spawn wave");
      audio_play_sound(sndMirvoWaveStart, 0, false);
      wave_cleared = 0;
      // The number serves as the index before it is raised: the first wave is entry 0, and the
      // counter then shows 1.
      wave_id = ds_list_find_value(globalMirvo.list_of_waves, static_cast<int>(current_wave_num)).real();
      current_wave_num += 1;
      if (current_wave_num == amount_of_waves) {
        all_waves_cleared = 1;
        // The delay lets the button slide out and fade before its sprite changes to the finish
        // button.
        alarm[11] = 50;
      }
      // Three at most, because alarm 3 belongs to the finish and segment_finished has three
      // entries.
      for (int k = 0; k < ds_list_size(wave_id) && k < 3; ++k)
        alarm[k] = field(segment(wave_id, k), "spawn delay");
    }
  }
  // 5. Button slide.
  if (truth(wave_cleared) && !scrMirvoCheckGameOver() && !truth(ui_finish_transition_active)) {
    ui_right_margin = lerp(ui_right_margin, ui_active_button_position, 0.2);
    ui_button_alpha = lerp(ui_button_alpha, 1, 0.2);
  } else {
    ui_right_margin = lerp(ui_right_margin, ui_deactive_button_position, 0.2);
    ui_button_alpha = lerp(ui_button_alpha, 0, 0.2);
  }
  // 6. The counter fades while the shop is open.
  image_alpha = scrMirvoCheckShopOpen() ? lerp(image_alpha, 0, 0.05) : lerp(image_alpha, 1, 0.2);
  // 7. Final fade.
  if (truth(finish_fade_out)) {
    ui_finish_fade_alpha += kFinishFadeStep;
    if (ui_finish_fade_alpha >= kFinishFadeEnd) {
      with<objMirvoWorldTracker>([](objMirvoWorldTracker& t) {
        t.event_user(0);
        t.instance_destroy();
      });
      createStageEndScreen();
    }
  }
}

void objMirvoWaveController::ev_alarm(int n) {
  if (n >= 0 && n <= 2) {
    // Turns away an alarm left over from an earlier wave when the current one has fewer segments.
    if (!ds_list_exists(wave_id) || n >= ds_list_size(wave_id)) return;
    double seg = segment(wave_id, n);
    double amount = field(seg, "amount");
    if (amount > 0) {
      instance_create(kSpawnX, kSpawnY, static_cast<int>(field(seg, "enemy")));
      ds_map_set(seg, "amount", amount - 1);
      // The alarm is set again even after the last enemy. An amount of 3 with delay 180 and
      // seperation 20 spawns at 180, 200 and 220; the alarm at 240 finds 0 and does nothing, which
      // ends the chain.
      alarm[n] = field(seg, "seperation");
      if (amount - 1 == 0) segment_finished[n] = 1;
    }
  } else if (n == 3) {
    finish_fade_out = 1;
  } else if (n == 11) {
    button_sprite_index = sprMirvoFinishButton;
  }
}

void objMirvoWaveController::ev_destroy() { destroyWaves(); }
void objMirvoWaveController::ev_game_end() { destroyWaves(); }

void objMirvoWaveController::ev_draw_gui() {
  mirvo::guiToView();
  draw_set_alpha(image_alpha);
  draw_set_font(fMirvoSmall);
  draw_set_halign(fa_right);
  draw_set_valign(fa_top);
  // The text leaves only a colour behind, which is set again below.
  if (draw_shows())
    scrDrawTextOutline(ui_right_margin - 8, ui_top_margin,
                       "Wave: " + string(current_wave_num) + "/" + string(amount_of_waves), c_white, 1316910);
  int spr = static_cast<int>(button_sprite_index);
  double frame = truth(wave_cleared) ? 0 : 1;
  draw_sprite_ext(spr, frame, ui_right_margin, ui_top_margin, 1, 1, 0, c_white, ui_button_alpha);
  draw_set_blend_mode(bm_add);
  // Brightens the button from the left as the hold goes on: 20 of 40 steps light 24 of the 48
  // pixels.
  draw_sprite_part(spr, frame, 0, 0, 48 * ui_button_progress, 24, ui_right_margin, ui_top_margin);
  draw_set_blend_mode(bm_normal);
  draw_set_alpha(ui_finish_fade_alpha);
  draw_set_colour(c_black);
  // Drawn last to cover the counter and button too; until the finish its alpha of 0 leaves it
  // unseen.
  draw_rectangle(0, 0, view_wview[0], view_hview[0], false);
  draw_set_alpha(1);
  mirvo::guiToPort();
}

QLMR_REGISTER(objMirvoWaveController, d.depth = 110; d.visible = true;);
