/*
 * Draws a scrolling backdrop of two tiled pictures, where a tunnel of border sprites cuts holes in
 * the front one so the back one shows through. The controllers advance global.bg_step by
 * global.dmod and derive rectAngle from it; the shared draw code turns both into scrolling and
 * ring positions. Both controllers destroy themselves at room end, but the clock is global: one
 * leaves it running for the next room, the other resets it.
 */
#include "stages/jesk/backdrop.h"

#include <cmath>

#include "assets/ids/frame.h"
#include "assets/ids/jesk.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/jesk/block.h"

using namespace engine;

namespace {
constexpr double kPulsePeriod = 70.48;
constexpr double kRings = 6;

// Real remainder with the sign of the dividend, as the stage clock wants it.
double rem(double a, double b) { return std::fmod(a, b); }
}  // namespace

void jesk::Backdrop::ev_create() {
  rectAngle = 0;
  bg = surface_create(800, 608);
}

// Cycles 1, 0.5, 0.15 and back to 1; another value also leads to 1. The old label goes first, or
// two would overlap.
void jesk::Backdrop::skipButton() {
  if (!scrButtonCheckPressed(global.skipButton)) return;
  with<objJeskSpeedText>([](objJeskSpeedText& t) { t.instance_destroy(); });
  auto* label = instance_create<objJeskSpeedText>(0, 0);
  std::string text;
  if (req(global.dmod, 1)) {
    global.dmod = 0.5;
    text = "0.5x";
  } else if (req(global.dmod, 0.5)) {
    global.dmod = 0.15;
    text = "0.15x";
  } else {
    global.dmod = 1;
    text = "1x";
  }
  label->text = text;
}

void objJeskBGController::ev_step() {
  global.bg_step += global.dmod;
  // The tunnel moves one ring in over 36 clock units, then rests.
  double p = rem(global.bg_step, kPulsePeriod);
  // At p = 36 the sine is sin(0.65 pi), about 0.891, so the division makes the angle end at 10
  // after overshooting to about 11.2. Ten degrees is exactly one ring's spacing, so the drop to 0
  // does not show.
  rectAngle = std::floor(p) < 36 ? 10 * std::sin(p * M_PI * 65 / 3600) / 0.891 : 0;
  skipButton();
}

void objJeskBGController::ev_room_start() {
  global.bg_step += 1;
  // Every block takes its line phase from the stage clock, so they move in step across rooms.
  double phase = global.bg_step * jesk::kLineCycle / jesk::kLineSteps;
  with<objJeskBlock>([&](objJeskBlock& b) { b.step = phase; });
}

void objJeskBGController::ev_room_end() { instance_destroy(); }

void jesk::Backdrop::ev_destroy() {
  if (surface_exists(bg)) surface_free(bg);
  bg = -1;
}

void jesk::Backdrop::ev_draw() {
  // Surfaces can be lost while the game runs, so it is checked on each draw.
  if (!surface_exists(bg)) bg = surface_create(800, 608);
  if (global.difficulty > 2) image_blend = c_red;
  if (surface_set_target(bg)) {
    drawFrontLayer();
    surface_reset_target();
  }
  draw_background_tiled_ext(bgJesk1, view_xview[0] + global.bg_step, view_yview[0] + global.bg_step, 1, 1,
                            image_blend, 1);
  draw_surface(bg, view_xview[0], view_yview[0]);
  image_blend = c_white;
}

void jesk::Backdrop::drawFrontLayer() {
  // Holes cut on the previous draw would remain without this clear.
  draw_clear_alpha(c_white, 1);
  draw_background_tiled_ext(bgJesk2, global.bg_step, global.bg_step, 1, 1, image_blend, 1);
  // What is drawn now erases the front layer where it is opaque.
  draw_set_blend_mode_ext(bm_zero, bm_inv_src_alpha);
  for (int i = 0; i < kRings; ++i) {
    // Each ring is a fifth smaller and 10 degrees further round than the last. At angle 0 ring 5
    // has size 0 and is skipped, as negative sizes would be drawn mirrored.
    double s = 1 - (i + rectAngle / 10) / 5;
    if (s > 0) draw_sprite_ext(sprJeskBorder, 0, 400, 304, s, s, rectAngle + 10 * i, c_white, 1);
  }
  // The ring outside ring 0: it shrinks from 1.2 to 1 as the angle goes from 0 to 10, ending where
  // ring 0 rests.
  draw_sprite_ext(sprJeskBorder, 0, 400, 304, 1 - (rectAngle / 10 - 1) / 5, 1 - (rectAngle / 10 - 1) / 5, 0,
                  c_white, 1);
  draw_set_blend_mode(bm_normal);
}

void objJeskBGContAlt::ev_create() {
  Parent::ev_create();
  d = 1;
}

void objJeskBGContAlt::ev_step() {
  global.bg_step += d * global.dmod;
  // Steady motion without a rest, one ring per 20 clock units: a clock of 30 gives 15, which wraps
  // to 5.
  rectAngle = rem(global.bg_step / 2, 10);
  skipButton();
}

void objJeskBGContAlt::ev_room_start() { global.bg_step += 1; }

void objJeskBGContAlt::ev_room_end() {
  global.bg_step = 0;
  instance_destroy();
}

void objJeskSpeedText::ev_create() {
  t = 0;
  text.clear();
}

void objJeskSpeedText::ev_draw_gui() {
  t += 1;
  if (req(t, 40)) instance_destroy();  // still drawn on this last step
  // Full for 20 draws, then fading: 0.5 at t = 30 and 0 at t = 40.
  double alpha = t > 20 ? 1 - (t - 20) / 20 : 1;
  draw_set_font(fMenuLobby12);
  draw_set_colour(c_white);
  draw_set_halign(fa_left);
  draw_set_valign(fa_top);
  draw_set_alpha(alpha);
  draw_text(8, 8, text);
  draw_set_alpha(1);
}

QLMR_REGISTER(objJeskBGController, d.depth = 1000000; d.persistent = true;);
QLMR_REGISTER(objJeskBGContAlt, d.depth = 1000000; d.persistent = true;);
QLMR_REGISTER(objJeskSpeedText, d.depth = 0;);
