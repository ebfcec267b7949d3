/*
 * Shows sign panels, hint arrows and pulsing sparkles. A sign and the arrow above it each test for
 * the Kid on their own and share no state. A sparkle comes from a controller that waits one step,
 * so that its creator can set its fields, then makes the sparkle, copies the pulse settings over
 * and removes itself.
 */
#include "stages/elbrom/signs.h"

#include "assets/ids/elbrom.h"
#include "assets/ids/frame.h"
#include "assets/ids/stageflow.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
constexpr double kUpArrowKey = 38;

// Both arrows bob 8 pixels over 100 steps and show while the Kid is at the sign below.
void arrowStep(Instance& a) {
  // The extra 4 keeps the bob between ystart and ystart + 8.
  a.y = a.ystart + 4 + scrOscillate(4, 100, 0);
  // Tries the arrow's mask 16 pixels left and 32 down, without moving the arrow. Being hidden does
  // not stop the test, so the arrow can show itself again.
  a.visible = place_meeting(a, a.x - 16, a.y + 32, objPlayer::kIndex);
}
}  // namespace

void objPasteloftSign::ev_create() {
  signText = "";
  showText = 0;
}

void objPasteloftSign::ev_step() {
  // Walking off the sign closes the panel; pressing up again while it is open leaves it open.
  if (!place_meeting(*this, x, y, objPlayer::kIndex))
    showText = 0;
  else if (scrButtonCheckPressed(global.upButton))
    showText = 1;
}

void objPasteloftSign::ev_draw_gui() {
  if (!req(showText, 1)) return;
  draw_set_alpha(0.5);
  draw_set_colour(c_black);
  draw_set_font(fDefault12);
  draw_set_halign(fa_center);
  draw_set_valign(fa_top);
  // Measured after the font is set, since the sizes depend on it.
  double h = string_height(signText), w = string_width(signText);
  double cx = x + sprite_width() / 2;
  // Leaves 8 pixels around the text: 100 by 20 pixels of text gives a box from cx - 58 to cx + 58
  // and from y - 28 to y + 8.
  draw_rectangle(cx - w / 2 - 8, y - h - 8, cx + w / 2 + 8, y + 8, false);
  draw_set_alpha(1);
  draw_set_colour(c_white);
  draw_text(cx, y - h, signText);
}

void objPasteloftArrow::ev_create() { visible = false; }
void objPasteloftArrow::ev_step() { arrowStep(*this); }

void objPasteloftArrowSpecial::ev_create() { visible = false; }
void objPasteloftArrowSpecial::ev_step() {
  arrowStep(*this);
  if (keyboard_check_pressed(kUpArrowKey)) {
    // The plain arrow appears at this fixed place, wherever the special one stood.
    instance_create<objPasteloftArrow>(128, 496);
    instance_destroy();
  }
}

void objPasteloftSparkleCtrl::ev_create() {
  curFrame = 0;
  maxFrame = 150;
  minSize = 0.3;
  maxSize = 1;
  faceDirection = 0;
  xOffset = yOffset = 0;
  alarm[0] = 1;
}

void objPasteloftSparkleCtrl::ev_alarm(int n) {
  if (n != 0) return;
  // Rows are picked by faceDirection: 3 gives (4, -8). A value outside 0 to 3 leaves the offset at
  // zero.
  static const double offsets[4][2] = {{8, -4}, {8, 4}, {-4, -8}, {4, -8}};
  xOffset = yOffset = 0;
  for (int f = 0; f < 4; ++f) {
    if (req(faceDirection, f)) {
      xOffset = offsets[f][0];
      yOffset = offsets[f][1];
    }
  }
  auto* s = instance_create<objPasteloftSparkle>(x + xOffset, y + yOffset);
  s->curFrame = curFrame;
  s->maxFrame = maxFrame;
  s->minSize = minSize;
  s->maxSize = maxSize;
  instance_destroy();
}

void objPasteloftSparkle::ev_create() {
  curFrame = 0;
  maxFrame = 150;
  minSize = 0.3;
  maxSize = 1;
  theDirection = 0;
}

void objPasteloftSparkle::ev_step() {
  image_angle += 3;
  curFrame += req(theDirection, 0) ? 1 : -1;
  // The turn needs an exact hit, so curFrame must reach maxFrame in whole steps. With 150, a full
  // pulse takes 300 steps.
  if (req(curFrame, maxFrame)) theDirection = 1;
  if (req(curFrame, 0)) theDirection = 0;
  double f = maxFrame != 0 ? curFrame / maxFrame : 0;
  // The cube keeps the sparkle small for most of the pulse. With the defaults the scale is 0.3 at
  // frame 0, 0.425 at 75 and 1.3 at 150, so the peak is maxSize plus minSize.
  image_xscale = image_yscale = maxSize * f * f * f + minSize;
}

void objPasteloftDebugger::ev_step() {
  if (!keyboard_check_pressed(kUpArrowKey)) return;
  if (objPlayer* kid = first<objPlayer>()) show_debug_message(engine::string(kid->y));
}

QLMR_REGISTER(objPasteloftSign, d.sprite = sprPasteloftSign; d.depth = 10;);
QLMR_REGISTER(objPasteloftArrow, d.sprite = sprPasteloftArrow; d.mask = sprSaveMask; d.depth = -30;);
QLMR_REGISTER(objPasteloftArrowSpecial, d.sprite = sprPasteloftArrowSpecial; d.mask = sprSaveMask; d.depth = -1001;);
QLMR_REGISTER(objPasteloftSparkleCtrl, d.sprite = sprPasteloftSparkle; d.visible = false; d.depth = -101;);
QLMR_REGISTER(objPasteloftSparkle, d.sprite = sprPasteloftSparkle; d.depth = -101;);
QLMR_REGISTER(objPasteloftDebugger, d.sprite = -1; d.depth = 0;);
