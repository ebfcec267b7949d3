/*
 * Runs the closing elevators, the rising platform and the narration. In both elevators the
 * boarding test comes first, then ground contact sets playerOnGround, and ride() freezes the
 * player and sets the transition's state to 1. The first elevator also needs six progress entries,
 * read once at creation. The narrator moves the view in its end step but advances its timers while
 * drawing the GUI, so the text keeps pace with draws, not steps.
 */
#include "stages/pulko/ending.h"

#include <cmath>

#include "assets/ids/pulko.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {

// The Kid standing on a block inside the cabin, up held, gravity normal.
bool boarding(const Instance& cabin) {
  objPlayer* kid = first<objPlayer>();
  return kid && place_meeting(cabin, cabin.x, cabin.y, kid->id) && scrButtonCheck(global.upButton) &&
         req(global.grav, 1);
}
bool kidOnBlock() {
  bool on = false;
  // Probes one pixel further down, since a player resting on a block doesn't overlap it. Down is
  // the ground side here because boarding() has already required normal gravity.
  with<objPlayer>([&](objPlayer& k) { on = on || place_meeting(k, k.x, k.y + 1, objBlock::kIndex); });
  return on;
}
void ride() {
  with<objPlayer>([](objPlayer& k) { k.frozen = 1; });
  with<objPulkoTransition2>([](objPulkoTransition2& w) { w.state = 1; });
}

}  // namespace

void objPulkoEndElevator::ev_create() {
  itemsComplete = 1;
  // A progress array shorter than six counts as incomplete: the size is tested before the entry is
  // read.
  for (int i = 0; i < 6; ++i)
    if (static_cast<size_t>(i) >= global.pulkoProgress.size() || !truth(global.pulkoProgress[i])) {
      itemsComplete = 0;
      break;
    }
  objPulkoElevatorExit::ev_create();
}

void objPulkoEndElevator::ev_step() {
  if (!boarding(*this) || !truth(itemsComplete)) return;
  playerOnGround = 0;
  if (kidOnBlock()) with<objPulkoElevatorExit>([](objPulkoElevatorExit& e) { e.playerOnGround = 1; });
  if (truth(playerOnGround)) ride();
}

void objPulkoEndElevator::ev_draw() {
  objPulkoElevatorExit::ev_draw();
  if (!truth(itemsComplete)) {
    draw_sprite_part_ext(sprPulkoElevatorDoor, 0, 0, 0, 32, 96, x, y, 1, 1, c_white, 1);
    draw_sprite_part_ext(sprPulkoElevatorDoor, 0, 0, 0, 32, 96, x + 64, y, -1, 1, c_white, 1);
  }
  draw_self();
}

void objPulkoStageClearElevator::ev_create() {
  sprite_index = sprPulkoElevatorFrame;
  t = a = playerOnGround = 0;
}

void objPulkoStageClearElevator::ev_step() {
  if (!boarding(*this)) return;
  playerOnGround = 0;
  if (kidOnBlock()) with<objPulkoStageClearElevator>([](objPulkoStageClearElevator& e) { e.playerOnGround = 1; });
  if (truth(playerOnGround)) ride();
}

void objPulkoStageClearElevator::ev_draw() {
  draw_set_colour(make_colour_hsv(0, 0, 23));
  draw_rectangle(x, y, x + 63, y + 95, false);
  draw_self();
  objPlayer* kid = first<objPlayer>();
  a += kid && place_meeting(*this, x, y, kid->id) ? 0.02 : -0.04;
  draw_set_alpha(a);
  // The angle is in degrees, so one bob takes 180 draws: 8 pixels down at t = 45, 8 up at t = 135.
  draw_sprite(sprPulkoUpArrow, 0, x + 32, y + 24 + std::floor(8 * dsin(2 * t)));
  draw_set_alpha(1);
  t += 1;
  a = clamp(a, 0, 1);
}

void objPulkoEndPlatform::ev_create() {
  yspeed = -1;
  bounce = 0;
}

void objPulkoEndPlatform::ev_step() {
  // The stop is tested by equality, so changing the speed of -1 or starting at a fraction of a
  // pixel could carry the platform past 352. It comes before the inherited step, which then sees
  // the zero speed.
  if (req(y, 352)) yspeed = 0;
  objMovingPlatform::ev_step();
}

void objPulkoEnd::ev_create() {
  fadeInTimer = 0;
  text.clear();
  scrollLength = 0;
  boxWidth = 640;
  boxHeight = 96;
  boxLeft = (800 - boxWidth) / 2;
  boxTop = -128;
  scrollSoundTimer = scrollText = textTimer = 0;
  textArray = {
      "So you've managed to scour the lands far and wide! But alas, this is the end of our journey.",
      "Did you sense the freedom you had out there? Were you excited to explore past the confines of the tower?",
      "Fortunately, this was all part of the plan. You were never at a real risk of getting lost.",
      "Before you go, I'd like to remind you of your tester obligations, but please take all the time you need on "
      "your feedback.",
      "That's about it from me! I have lots of business to attend to now, off you go!",
  };
}

void objPulkoEnd::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (!kid) return;
  view_yview[0] = std::round(clamp(kid->y - 304, 0, room_height - 608));
  // The background covers 608 / room_height of the view's travel: in a room 1216 high, a view at
  // 608 puts it at 304 - 608 = -304.
  background_y[0] = 608 * view_yview[0] / room_height - 608;
}

void objPulkoEnd::ev_draw_gui() {
  if (scrollLength < string_length(text) && truth(scrollText)) {
    scrollLength += 0.5;
    scrollSoundTimer += 1;
    if (std::fmod(scrollSoundTimer, 4) == 0) audio_play_sound(sndPulkoScroll, 0, false);
  }
  draw_set_colour(0);
  draw_set_alpha(0.75);
  draw_rectangle(boxLeft, boxTop, boxLeft + boxWidth - 1, boxTop + boxHeight - 1, false);
  draw_set_colour(c_white);
  draw_set_alpha(1);
  draw_rectangle(boxLeft, boxTop, boxLeft + boxWidth - 1, boxTop + boxHeight - 1, true);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_font(fPulko);
  draw_text_ext(boxLeft + 24, boxTop + 8, string_copy(text, 1, std::floor(scrollLength)), 24, boxWidth - 64);
  draw_set_alpha(1 - fadeInTimer / 150);
  draw_set_colour(0);
  draw_rectangle(0, 0, 799, 607, false);
  draw_set_alpha(1);
  fadeInTimer += 1;
  if (fadeInTimer > 100 && fadeInTimer < 150) {
    // Each draw closes a tenth of the gap to 16, so -128 becomes -113.6. After the 49 draws under
    // 1 pixel is left, which the branch at 150 removes.
    boxTop = lerp(boxTop, 16, 0.1);
  } else if (req(fadeInTimer, 150)) {
    boxTop = 16;
    scrollText = 1;
    text = textArray[0];
  }
  if (!truth(scrollText)) return;
  textTimer += 1;
  // Text changes at 350, 700, 1050 and 1400, giving indices 1 to 4; the upper limit keeps the
  // index inside the five entries. Without resetting scrollLength, the new text would start partly
  // or wholly shown.
  if (std::fmod(textTimer, 350) == 0 && textTimer <= 1400) {
    text = textArray[static_cast<size_t>(textTimer / 350)];
    scrollLength = 0;
  } else if (req(textTimer, 1750)) {
    // This nudge to 15 starts the exit. The negative lerp that follows widens the distance from 16
    // by a tenth per draw, to 14.9 and then 14.79; from exactly 16 it would never move.
    boxTop -= 1;
  } else if (textTimer > 1750) {
    boxTop = lerp(boxTop, 16, -0.1);
  }
}

QLMR_REGISTER(objPulkoEndElevator, d.sprite = sprPulkoElevatorFrame; d.depth = 0;);
QLMR_REGISTER(objPulkoStageClearElevator, d.sprite = sprPulkoElevatorEditor; d.depth = 200;);
QLMR_REGISTER(objPulkoEndPlatform, d.sprite = sprPulkoEndPlatform; d.depth = 0;);
QLMR_REGISTER(objPulkoEnd, d.sprite = -1; d.depth = 0;);
