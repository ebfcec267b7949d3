/*
 * Runs the tower's hazards, many of which are just a registration with a sprite and a depth. A
 * yellow spike looks for bullets in its own step, trades each one it catches for a drifting
 * refresher and turns grey. The refresher gives the Kid his jump back on touch. Touch handlers are
 * hooked up through d.collide in the registrations at the end.
 */
#include "stages/fenk/tower_hazards.h"

#include <vector>

#include "assets/ids/fenk.h"
#include "frame/globals.h"

using namespace engine;

// ---- Yellow spikes -----------------------------------------------------------------

void objFenkYellowSpike::ev_create() {
  // h and v start at 0, so the refresher hangs still unless they are assigned after this event.
  shot = 0;
  h = 0;
  v = 0;
  reuse = 0;
  cooldown = 50;
}

void objFenkYellowSpike::ev_step() {
  if (truth(shot)) return;
  // Bullets are gathered first and handled afterwards, so none is destroyed while with is still
  // walking over them.
  std::vector<objBullet*> caught;
  with<objBullet>([&](objBullet& b) {
    // The box the bullet will sweep in its next move: a 16-pixel shot cannot
    // hop over the spike between two steps.
    double l = b.bbox_left(), r = b.bbox_right();
    // The box grows only on the side the bullet flies to: at hspeed 16, a box from 100 to 103 is
    // tested as 100 to 119. Vertical speed is not counted.
    if (b.hspeed > 0) r += b.hspeed;
    if (b.hspeed < 0) l += b.hspeed;
    if (collision_rectangle(l, b.bbox_top(), r, b.bbox_bottom(), id, true, false)) caught.push_back(&b);
  });
  // Every bullet that meets the spike in this step releases its own refresher.
  for (objBullet* b : caught) {
    b->instance_destroy();
    auto* jr = instance_create<objFenkJR>(x + 16, y + 16);
    jr->image_xscale = 2;
    jr->image_yscale = 2;
    jr->hspeed = h;
    jr->vspeed = v;
    shot = 1;
    image_blend = make_colour_rgb(170, 170, 170);
    // Without reuse no alarm is set and the spike stays spent.
    if (truth(reuse)) alarm[0] = cooldown;
    audio_play_sound(sndFenkDink, 0, false);
  }
}

void objFenkYellowSpike::ev_alarm(int n) {
  if (n != 0) return;
  image_blend = make_colour_rgb(255, 255, 255);
  shot = 0;
}

// ---- Refresher, water, cherry --------------------------------------------------------

void objFenkJR::col_objPlayer(objPlayer&) {
  with<objPlayer>([](objPlayer& p) { p.djump = 1; });
  double s = audio_play_sound(sndFenkBubble, 0, false);
  audio_sound_pitch(s, 1.2);
  instance_destroy();
}

void objFenkCatharsisWater::col_objPlayer(objPlayer&) {
  with<objPlayer>([](objPlayer& p) {
    // Multiplying by grav makes falling positive either way up: with grav -1, a vspeed of -5 gives
    // 5 and is cut to -2, while a rise gives a negative product and passes untouched.
    if (p.vspeed * global.grav > 2) p.vspeed = 2 * global.grav;
  });
}

void objFenkCherry::ev_create() { image_speed = 1.0 / 15; }

void objFenkCherry::ev_outside_room() { instance_destroy(); }

QLMR_REGISTER(objFenkYellowSpike, d.sprite = -1; d.depth = 10;);
QLMR_REGISTER(objFenkYellowUp, d.sprite = sprFenkYellowUp; d.depth = 10;);
QLMR_REGISTER(objFenkYellowRight, d.sprite = sprFenkYellowRight; d.depth = 10;);
QLMR_REGISTER(objFenkYellowLeft, d.sprite = sprFenkYellowLeft; d.depth = 10;);
QLMR_REGISTER(objFenkYellowDown, d.sprite = sprFenkYellowDown; d.depth = 10;);
QLMR_REGISTER(objFenkJR, d.sprite = sprFenkJR; d.depth = -1; d.collide(&objFenkJR::col_objPlayer););
QLMR_REGISTER(objFenkCatharsisWater, d.sprite = sprFenkCatharsisWater; d.depth = -11;
              d.collide(&objFenkCatharsisWater::col_objPlayer););
QLMR_REGISTER(objFenkCherry, d.sprite = sprFenkCherry; d.depth = 0;);
QLMR_REGISTER(objFenkBlock, d.sprite = sprFenkBlock; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objFenkSpikeUp, d.sprite = sprFenkSpikeUp; d.depth = 10;);
QLMR_REGISTER(objFenkSpikeRight, d.sprite = sprFenkSpikeRight; d.depth = 10;);
QLMR_REGISTER(objFenkSpikeLeft, d.sprite = sprFenkSpikeLeft; d.depth = 10;);
QLMR_REGISTER(objFenkSpikeDown, d.sprite = sprFenkSpikeDown; d.depth = 10;);
QLMR_REGISTER(objFenkMiniUp, d.sprite = sprFenkMiniUp; d.depth = 10;);
QLMR_REGISTER(objFenkMiniRight, d.sprite = sprFenkMiniRight; d.depth = 10;);
QLMR_REGISTER(objFenkMiniLeft, d.sprite = sprFenkMiniLeft; d.depth = 10;);
QLMR_REGISTER(objFenkMiniDown, d.sprite = sprFenkMiniDown; d.depth = 10;);
QLMR_REGISTER(objFenkInstructions, d.sprite = sprFenkInstructions; d.depth = -1;);
