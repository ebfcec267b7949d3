/*
 * Refills the two tools, turns pencil marks into blocks and scatters the specks of broken things.
 * A touched pick-up adds to its control object's amnt, whichever tool is selected, and removes
 * itself. The draw trigger works on all marks in the room at once and is then used up.
 */
#include "stages/vopp/pickups.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/vopp.h"
#include "assets/rooms.h"
#include "gimmicks/hazard_triggers.h"
#include "player/objPlayer.h"
#include "stages/vopp/controls.h"

using namespace engine;

namespace vopp {

// Spreads 20 specks over the 32 by 32 square whose corner is x, y. yFirst only decides which axis
// receives the first of the two random numbers.
void burst(double x, double y, bool yFirst) {
  for (int i = 0; i < 20; ++i) {
    double a = random(32), b = random(32);
    double dx = yFirst ? b : a, dy = yFirst ? a : b;
    auto* d = instance_create<objVopp_Dies>(x + dx, y + dy);
    d->direction = random(360);
    d->gravity = random(0.2) + 0.1;
    d->speed = random(6);
  }
}

}  // namespace vopp

void objVopp_254::ev_create() {
  gaming = 1;
  t = 0;
}

void objVopp_254::ev_step() {
  t += 1;
  // Bobs 4 pixels either side of the starting height, one full swing in about 63 steps; with
  // gaming at another value it keeps still.
  if (req(gaming, 1)) y = ystart + 4 * std::sin(t / 10);
}

void objVopp_254::col_objFreeTrigger(objFreeTrigger&) { instance_destroy(); }

void objVopp_254::col_objPlayer(objPlayer&) {
  with<objVopp_EraserControl>([](objVopp_EraserControl& c) { c.amnt += 1; });
  audio_play_sound(sndCeilingSwitch, 1, false);
  instance_destroy();
}

void objVopp_254_2::ev_create() { t = 0; }

void objVopp_254_2::ev_step() {
  t += 1;
  y = ystart + 4 * std::sin(t / 10);
}

void objVopp_254_2::col_objPlayer(objPlayer&) {
  with<objVopp_DrawControl>([](objVopp_DrawControl& c) { c.amnt += 25; });
  audio_play_sound(sndCeilingSwitch, 1, false);
  instance_destroy();
}

void objVopp_DrawTrigger::ev_create() {
  if (room == rStarLevel4) depth = 10;
}

void objVopp_DrawTrigger::col_objPlayer(objPlayer&) {
  with<objVopp_DrawInit>([](objVopp_DrawInit& m) {
    // The block takes the mark's exact position before the mark goes.
    instance_create<objVopp_Draw>(m.x, m.y);
    m.instance_destroy();
  });
  audio_play_sound(sndLoseStar, 1, false);
  instance_destroy();
}

void objVopp_Dies::ev_create() {
  image_blend = make_color_hsv(random(255), 255, 255);
  // Replaces the random hue with black in the secret rooms.
  if (vopp::secretLookAtCreate()) image_blend = make_color_hsv(0, 0, 0);
}

QLMR_REGISTER(objVopp_254, d.sprite = sprVopp_AddEraser; d.depth = 0; d.collide(&objVopp_254::col_objFreeTrigger);
              d.collide(&objVopp_254::col_objPlayer););
QLMR_REGISTER(objVopp_254_2, d.sprite = sprVopp_AddDraw; d.depth = 0; d.collide(&objVopp_254_2::col_objPlayer););
QLMR_REGISTER(objVopp_DrawTrigger, d.sprite = sprVopp_Trigger; d.depth = 7878893;
              d.collide(&objVopp_DrawTrigger::col_objPlayer););
QLMR_REGISTER(objVopp_Dies, d.sprite = sprVopp_px; d.depth = 0;);
