/*
 * Runs the screen shown after a stage is cleared. ev_create sets every timing and position, and a
 * call to getCurrentStageInfo then copies in the attempt's figures. From there ev_step drives
 * everything off one step counter, timer: rings and bars come in, the title lands letter by
 * letter, the statistics fade in, and countStep counts them up before offering the prompt. A jump
 * press at the prompt starts the closing disc and alarm 0, which hands over to scrClearStage. The
 * object lives across rooms and ends itself in ev_room_start once a room other than rStageClear
 * begins.
 */
#include "stageflow/objStageClearUI.h"

#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "stageflow/objTransitions.h"
#include "stageflow/shared.h"
#include "stageflow/stage.h"

using namespace engine;

// Each digit is cut out separately, so minutes and seconds keep two places. For 4525: 4525 div
// 3600 gives 1, the remaining 925 gives 1 ten of minutes, 325 gives 5 minutes, 25 gives 2 and 5,
// so the text is "1:15:25". Hours are neither padded nor capped.
std::string stageClearTimeText(double t) {
  return string(engine::div(t, 3600)) + ":" + string(engine::div(mod(t, 3600), 600)) +
         string(engine::div(mod(t, 600), 60)) + ":" + string(engine::div(mod(t, 60), 10)) +
         string(engine::floor(mod(t, 10)));
}

void scrStageClearUIGetCurrentStageInfo(objStageClearUI& self) {
  self.stage_time = global.attemptTime;
  self.stage_deaths = global.attemptDeath;
  // From stage 35 on no secrets are looked up, so the total stays 0 and ev_draw_gui leaves out the
  // third column.
  if (global.stage < 35) {
    for (double id : stageSecretIds(global.stage)) {
      // Both secret counters are added to, not assigned. They rely on the zeros from ev_create,
      // and a second call on the same screen would count each secret twice.
      self.stage_total_secrets += 1;
      if (truth(sf::getEntry(global.secretItem, id))) self.stage_secrets_found += 1;
    }
  }
}

void objStageClearUI::getCurrentStageInfo() { scrStageClearUIGetCurrentStageInfo(*this); }

void objStageClearUI::ev_create() {
  // Restart and pause stay blocked for as long as the screen runs; ev_alarm clears both flags just
  // before scrClearStage.
  global.noRestart = 1;
  global.noPause = 1;
  double W = display_get_gui_width(), H = display_get_gui_height();
  stage_time = stage_deaths = stage_total_secrets = stage_secrets_found = 0;
  ui_stage_time = ui_stage_deaths = ui_stage_secrets_found = 0;
  stats_timer = stats_incr_timer = 0;
  stats_count_delay = 20;
  ui_time_icon_scale = ui_deaths_icon_scale = ui_secret_icon_scale = 2;
  ui_icon_max_scale = 2.3;
  sfx_time_incr = sndMirvoDialogSoundBilly;
  sfx_death_incr = sndMirvoDialogSoundBartender;
  sfx_secret_incr = sndMirvoClearUISecret;
  stats_font = fMenuLobby12;
  stats_x = W / 2;
  stats_y = H / 2 + 32;
  stats_icon_y = stats_y - 48;
  stats_pad = 160;
  stats_add_y = 0;
  stats_add_y_target = 32;
  stats_alpha = 0;
  stats_angle = 0;
  text_col = sf::rgb(245, 255, 232);
  outline_col = sf::rgb(20, 24, 46);
  sc_string = "STAGE CLEAR";
  sc_string_size = string_length(sc_string);
  sc_font = fStageClear;
  sc_letter_outline_size = 7;
  sc_letter_delay = 5;
  sc_fade_delay = 10;
  sc_letter_anim_length = 40;
  sc_sat_change_delay = 40;
  sc_letter_shine_anim_length = 30;
  sc_initial_sat = 150;
  sc_letter_distance = 50;
  // Must leave room for the whole title animation. The last of the 11 letters starts its shine at
  // 10 * 5 + 40 + 11 * 5 = 145 and ends it at 175, five steps before the statistics take over. A
  // longer title or slower letters need a larger value here.
  sc_time_until_stats_show = 180;
  sc_move_anim_length = 30;
  sc_add_y_when_end = -128;
  timer = 0;
  bg_anim_length = 40;
  bg_size = 0;
  bg_target_size = 700;
  shader = sRainbowCircles;
  // No surface yet: the first ev_draw_gui finds that it does not exist and creates it.
  shader_surf = -4;
  shader_timer = 0;
  shader_timer_max_spd = 0.03;
  shader_timer_min_spd = 0.003;
  shader_timer_spd = shader_timer_max_spd;
  bar_anim_length = 20;
  bar_height = 96;
  bar_length = 32;
  bar_rise_distance = 72;
  bar_y = -96;
  bar_scroll_max_speed = 8;
  bar_scroll_min_speed = 0.5;
  bar_scroll_speed = bar_scroll_max_speed;
  bar_render_x = 0;
  continue_x = stats_x;
  // The statistics sink by stats_add_y_target while fading in, so the prompt is placed 96 pixels
  // below where they come to rest, not where they start.
  continue_y = stats_y + stats_add_y_target + 96;
  continue_alpha = 0;
  continue_anim_length = 50;
  warp_to_lobby = 0;
  black_circle_timer = 0;
  black_circle_size = 0;
  black_circle_target_size = bg_target_size;
  black_circle_anim_length = bg_anim_length;
  additional_time_before_warp = 50;
  BGM = musFanfare;
  introLength = 7.388;
  loopLength = 29.531;
  totalLength = introLength + loopLength;

  // The four letter arrays must have equal lengths, since ev_step and ev_draw_gui index all of
  // them by the size of sc_letter_alpha.
  auto n = static_cast<size_t>(sc_string_size);
  sc_letter_alpha.assign(n, 0);
  sc_letter_add_y.assign(n, 0);
  sc_letter_sat.assign(n, sc_initial_sat);
  sc_letter_hue.resize(n);
  for (size_t i = 0; i < n; ++i) sc_letter_hue[i] = static_cast<double>(i) * sc_letter_delay;

  // The prompt is built once, from the device in use at creation: entry 1 of jumpButton is the
  // controller binding, entry 0 the key.
  std::string name = truth(global.controllerMode) ? sf::controllerBindName(global.jumpButton[1])
                                                  : sf::keybindName(global.jumpButton[0]);
  continue_string = "Press [" + name + "] to Continue";
  u_time = shader_get_uniform(sRainbowCircles, "u_time");

  // The handle is kept even when muted music stops the sound at once, because the step, the prompt
  // and the room start all refer to it later.
  fanfare = audio_play_sound(musFanfare, 0, false);
  if (truth(global.muteMusic)) audio_stop_sound(fanfare);
  else audio_sound_gain(fanfare, 1, 10);
}

// Adds one increment whenever stats_incr_timer reaches the frequency chosen by countStep, makes
// the icon jump to its largest scale and restarts the sound so that ticks do not pile up. The
// value is capped at the total. Reaching it sets stats_timer to 0, which makes countStep wait
// before the next statistic.
void objStageClearUI::statStep(double& v, double total, double& scale, int sound) {
  if (stats_incr_timer >= _stat_frequency) {
    stats_incr_timer = 0;
    v += _stat_increment;
    scale = ui_icon_max_scale;
    audio_stop_sound(sound);
    audio_play_sound(sound, 0, false);
  }
  v = engine::min(v, total);
  if (req(v, total)) stats_timer = 0;
  // Jump completes this statistic at once. Setting stats_timer to the delay, after the reset to 0
  // above, also drops the pause, so the next statistic starts on the following step.
  if (scrButtonCheckPressed(global.jumpButton)) {
    v = total;
    stats_timer = stats_count_delay;
  }
}

// Picks the first statistic still short of its total, in the order time, deaths, secrets, and
// works on that one alone. When none is left it fades in the prompt. Statistics with a total of 0
// are passed over without a pause.
void objStageClearUI::countStep() {
  stats_timer += 1;
  if (stats_timer <= stats_count_delay) {
    stats_incr_timer = 0;
    return;
  }
  stats_incr_timer += 1;
  if (ui_stage_time < stage_time) {
    _stat_frequency = 4;
    // A tenth of the total, rounded up, so the count takes at most ten increments whatever its
    // size. A time of 75 gives 8 per increment: 72 after nine, then 80 capped to 75, about 40
    // steps in all.
    _stat_increment = engine::ceil(stage_time / 10);
    statStep(ui_stage_time, stage_time, ui_time_icon_scale, sfx_time_incr);
  } else if (ui_stage_deaths < stage_deaths) {
    _stat_frequency = 4;
    _stat_increment = engine::ceil(stage_deaths / 10);
    statStep(ui_stage_deaths, stage_deaths, ui_deaths_icon_scale, sfx_death_incr);
  } else if (ui_stage_secrets_found < stage_secrets_found && stage_total_secrets > 0) {
    _stat_frequency = 20;
    _stat_increment = 1;
    statStep(ui_stage_secrets_found, stage_secrets_found, ui_secret_icon_scale, sfx_secret_incr);
  } else {
    // stats_timer was reset by the last finished statistic, so the fade starts after the usual
    // delay. Jump is accepted as soon as this branch runs, even while the prompt is still faint.
    double a = clamp(stats_timer - stats_count_delay, 0, continue_anim_length);
    continue_alpha = sf::easeInOutSine(a, 0, 1, continue_anim_length);
    // The test of warp_to_lobby lets one press through; a further one would set the alarm again
    // and put off the exit.
    if (scrButtonCheckPressed(global.jumpButton) && req(warp_to_lobby, 0)) {
      warp_to_lobby = 1;
      audio_play_sound(sndMirvoExitGame, 0, false);
      audio_sound_gain(fanfare, 0, 1500);
      // 50 + 40 = 90 steps: the disc needs 40 to reach full size, and the rest is a hold on the
      // covered screen.
      alarm[0] = static_cast<int>(additional_time_before_warp + black_circle_anim_length);
    }
  }
}

void objStageClearUI::ev_step() {
  timer += 1;
  if (req(timer, 25)) {
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
    room_goto(rStageClear);
  }
  if (timer <= bg_anim_length) {
    bg_size = sf::easeOutSine(timer, 0, bg_target_size, bg_anim_length);
    shader_timer_spd = sf::easeOutSine(timer, shader_timer_max_spd, shader_timer_min_spd, bg_anim_length);
  }
  if (timer <= bar_anim_length)
    bar_y = -bar_height + bar_rise_distance * sf::easeOutSine(timer, 0, 1, bar_anim_length);
  // Closes a tenth of the remaining gap each step, so the bars rush in and settle towards the slow
  // speed.
  bar_scroll_speed = lerp(bar_scroll_speed, bar_scroll_min_speed, 0.1);
  bar_render_x = mod(bar_render_x + bar_scroll_speed, bar_length);

  for (size_t i = 0; i < sc_letter_alpha.size(); ++i) {
    double fi = static_cast<double>(i);
    if (timer < sc_time_until_stats_show) {
      if (scrButtonCheckPressed(global.jumpButton)) {
        // Jump moves the clock to the last step of the title phase. The blocks above no longer run
        // for so late a time, so their end values are written here by hand; the letters reach
        // theirs through the clamps below.
        timer = sc_time_until_stats_show - 1;
        bg_size = bg_target_size;
        shader_timer_spd = shader_timer_min_spd;
        bar_y = -bar_height + bar_rise_distance;
      }
      double d = fi * sc_letter_delay;
      // Letter i waits i * 5 + 10 steps and then takes 40: the first moves from 10 to 50, the last
      // from 60 to 100.
      double t = clamp(timer - (d + sc_fade_delay), 0, sc_letter_anim_length);
      sc_letter_alpha[i] = sf::easeOutSine(t, 0, 1, sc_letter_anim_length);
      sc_letter_add_y[i] = sf::easeOutElastic(t, -100, 0, sc_letter_anim_length);
      if (sc_letter_alpha[i] > 0) sc_letter_hue[i] += 4;
      // The shine waits for the length of the whole title as well, so it sweeps across after the
      // letters have appeared, draining each one's saturation to 0, which is white.
      double s = clamp(timer - (d + sc_sat_change_delay + sc_string_size * sc_letter_delay), 0,
                       sc_letter_shine_anim_length);
      sc_letter_sat[i] = sf::easeOutSine(s, sc_initial_sat, 0, sc_letter_shine_anim_length);
    } else {
      // Eased over the letters' length while the time stops at the move's length,
      // so the title halts short of its target, still moving.
      double t = clamp(timer - sc_time_until_stats_show, 0, sc_move_anim_length);
      sc_letter_add_y[i] = sf::easeInOutSine(t, 0, sc_add_y_when_end, sc_letter_anim_length);
    }
  }

  stats_angle = 15 * dsin(timer * 2);
  ui_time_icon_scale = lerp(ui_time_icon_scale, 2, 0.2);
  ui_deaths_icon_scale = lerp(ui_deaths_icon_scale, 2, 0.2);
  ui_secret_icon_scale = lerp(ui_secret_icon_scale, 2, 0.2);

  if (timer >= sc_time_until_stats_show) {
    double t = clamp(timer - sc_time_until_stats_show, 0, sc_move_anim_length);
    stats_add_y = sf::easeInOutSine(t, 0, stats_add_y_target, sc_move_anim_length);
    stats_alpha = sf::easeInOutSine(t, 0, 1, sc_move_anim_length);
    _stat_frequency = 0;
    _stat_increment = 0;
    // Counting starts at step 180 + 30 = 210, when the statistics have stopped moving.
    if (timer >= sc_time_until_stats_show + sc_move_anim_length) countStep();
  }

  if (truth(warp_to_lobby)) {
    black_circle_timer += 1;
    black_circle_size = sf::easeOutCubic(clamp(black_circle_timer, 0, black_circle_anim_length), 0,
                                         black_circle_target_size, black_circle_anim_length);
  }

  double p = audio_sound_get_track_position(fanfare);
  // Loops the part after the introduction. Subtracting the loop length instead of jumping to a
  // fixed point keeps the overshoot: 37.0 becomes 7.469, just past the 7.388 of the introduction.
  if (p > totalLength && audio_is_playing(fanfare)) audio_sound_set_track_position(fanfare, p - loopLength);
}

void objStageClearUI::ev_alarm(int n) {
  if (n != 0) return;
  global.noRestart = 0;
  global.noPause = 0;
  scrClearStage();
}

void objStageClearUI::ev_room_start() {
  // The screen's own room must not end it. In the next room it stops the music, lays the bubble
  // wipe, resets the stage's statistics and goes away.
  if (room == rStageClear) return;
  if (audio_is_playing(fanfare)) audio_stop_sound(fanfare);
  instance_create<objMirvoLobbyBubbleTransition>(0, 0);
  scrResetStageStats();
  instance_destroy();
}

void objStageClearUI::ev_destroy() { surface_free(shader_surf); }

void objStageClearUI::ev_draw_gui() {
  double W = display_get_gui_width(), H = display_get_gui_height();
  // Rings: a disc on a square surface, coloured by the ring shader.
  if (!surface_exists(shader_surf)) shader_surf = surface_create(W, W);
  surface_set_target(shader_surf);
  // The surface keeps its pixels between frames, so it is cleared to transparent before the disc
  // is drawn.
  draw_clear_alpha(c_black, 0);
  draw_set_circle_precision(64);
  draw_circle(W / 2, H / 2, bg_size, false);
  draw_set_circle_precision(24);
  surface_reset_target();
  // The ring animation advances per drawn frame, not per step.
  shader_timer += shader_timer_spd;
  shader_set(static_cast<int>(shader));
  shader_set_uniform_f(u_time, shader_timer);
  draw_surface(shader_surf, 0, -(W - H) / 2);
  shader_reset();

  // Title, letter by letter. Headless it is skipped: the statistics' outlined texts below leave
  // the same drawing state behind.
  draw_set_font(sc_font);
  for (size_t i = 0; i < sc_letter_alpha.size() && draw_shows(); ++i) {
    if (sc_letter_alpha[i] <= 0) continue;
    double fi = static_cast<double>(i);
    // Centres the row: with 11 letters, i = 0 lies at -250, i = 5 at 0 and i = 10 at +250.
    // sc_string_size is a double, so halving it gives 5.5 and not 5.
    double lx = view_wport[0] / 2 + sc_letter_distance * ((fi - sc_string_size / 2) + 0.5);
    double ly = view_hport[0] / 2 + sc_letter_add_y[i];
    draw_set_alpha(sc_letter_alpha[i]);
    int c = make_colour_hsv(sc_letter_hue[i], sc_letter_sat[i], 240);
    sf::drawTextSquareOutline(lx, ly, string_char_at(sc_string, fi + 1), c, outline_col, sc_letter_outline_size, 1,
                              1);
  }

  // Statistics.
  draw_set_alpha(stats_alpha);
  draw_set_font(stats_font);
  // Without secrets there are two columns, and the shift of 80 centres them at -80 and +80 instead
  // of -160 and 0.
  double s = stage_total_secrets == 0 ? stats_pad / 2 : 0;
  double Y = stats_y + stats_add_y, Yi = stats_icon_y + stats_add_y;
  draw_sprite_ext(sprMirvoStageClearIcons, 0, stats_x - stats_pad + s, Yi, ui_time_icon_scale, ui_time_icon_scale,
                  stats_angle, c_white, stats_alpha);
  sf::drawTextSquareOutline(stats_x - stats_pad + s, Y, stageClearTimeText(ui_stage_time), text_col, outline_col, 2,
                            1, 0);
  draw_sprite_ext(sprMirvoStageClearIcons, 1, stats_x + s, Yi, ui_deaths_icon_scale, ui_deaths_icon_scale,
                  stats_angle, c_white, stats_alpha);
  sf::drawTextSquareOutline(stats_x + s, Y, string(ui_stage_deaths), text_col, outline_col, 2, 1, 0);
  if (stage_total_secrets > 0) {
    draw_sprite_ext(sprMirvoStageClearIcons, 2, stats_x + stats_pad, Yi, ui_secret_icon_scale, ui_secret_icon_scale,
                    stats_angle, c_white, stats_alpha);
    sf::drawTextSquareOutline(stats_x + stats_pad, Y,
                              string(ui_stage_secrets_found) + "/" + string(stage_total_secrets), text_col,
                              outline_col, 2, 1, 0);
  }

  // Prompt.
  draw_set_alpha(continue_alpha);
  sf::drawTextSquareOutline(continue_x, continue_y, continue_string, text_col, outline_col, 2, 1, 0);

  // Scrolling bars at the top and bottom edges.
  draw_set_alpha(1);
  int n = static_cast<int>(engine::round(W / bar_length));
  // The bottom bar mirrors the top one: at rest bar_y is -24, so 72 pixels show at either edge.
  // Its source offset runs the other way, which makes it scroll in the opposite direction.
  double yb = H - bar_y - bar_height, xb = bar_length - bar_render_x;
  for (int k = 0; k < n && draw_shows(); ++k) {
    // The tile step is a literal 32 and must match bar_length, or the tiles would gap or overlap.
    double bx = 32.0 * k;
    draw_sprite_part(sprMirvoPauseUITopBar, 0, bar_render_x, 0, bar_length, bar_height, bx, bar_y);
    draw_sprite_part(sprMirvoPauseUIBottomBar, 0, xb, 0, bar_length, bar_height, bx, yb);
  }

  // Closing disc, then the black side panels.
  draw_set_colour(outline_col);
  draw_set_circle_precision(64);
  draw_circle(W / 2, H / 2, black_circle_size, false);
  draw_set_circle_precision(24);
  draw_set_colour(c_black);
  draw_rectangle(-5000, -5000, -1, 5000, false);
  draw_rectangle(W, -5000, 5000, 5000, false);
}

QLMR_REGISTER(objStageClearUI, d.persistent = true; d.depth = -10000;);
