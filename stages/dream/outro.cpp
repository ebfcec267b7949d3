/*
 * Plays the waking scene on two counters: the Kid's own picks his frames and at 375 creates the
 * fade, whose counter then darkens the screen and opens the end screen.
 */
#include "stages/dream/outro.h"

#include "assets/ids/dream.h"
#include "stageflow/stage.h"

using namespace engine;

namespace {
// Steps since the room began, and the frame he shows from then on.
struct Blink {
  int at;
  double frame;
};
constexpr Blink kBlinks[] = {{5, 1}, {100, 0}, {110, 1}, {150, 0}, {160, 1}};
constexpr int kFadeStarts = 375;
constexpr double kEndScreenAt = 300, kFadeSteps = 250;
}  // namespace

void obj_ending_kid_laying::ev_create() {
  image_speed = 0;
  timer = 0;
}

void obj_ending_kid_laying::ev_step() {
  timer += 1;
  for (const Blink& b : kBlinks)
    if (req(timer, b.at)) image_index = b.frame;
  if (req(timer, kFadeStarts)) instance_create<objFenkKebboEndingBlackFade>(0, 0);
}

void obj_ending_alarm_small::ev_room_end() { audio_stop_sound(snd_ending_alarm_kebbo); }

void objFenkKebboEndingBlackFade::ev_create() {
  t = 0;
  // 4000 ms is 200 steps at the room's 50 a second, so the alarm is silent about 50 steps before
  // full black.
  audio_sound_gain(snd_ending_alarm_kebbo, 0, 4000);
}

void objFenkKebboEndingBlackFade::ev_step() {
  t += 1;
  if (req(t, kEndScreenAt)) createStageEndScreen();
}

void objFenkKebboEndingBlackFade::ev_draw_gui() {
  draw_set_colour(c_black);
  // t 125 gives 0.5 and 250 gives 1, which is 50 steps before the end screen opens.
  draw_set_alpha(t / kFadeSteps);
  draw_rectangle(0, 0, 800, 608, false);
  draw_set_alpha(1);
}

QLMR_REGISTER(obj_ending_kid_laying, d.sprite = spr_ending_kid_laying_kebbo; d.depth = 0; d.visible = true;);
QLMR_REGISTER(obj_ending_alarm_small, d.sprite = spr_ending_alarm_small; d.depth = 0; d.visible = true;);
QLMR_REGISTER(objFenkKebboEndingBlackFade, d.sprite = -1; d.depth = 0; d.visible = true;);
