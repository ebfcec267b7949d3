/*
 * Gives the boss's cherries their colours and their own motion, and settles what a touch costs the
 * Kid. The hurting kinds share one collision rule on their base class; it takes the hit point from
 * the boss instance and starts a cooldown held there, so one hit shields the Kid from the whole
 * family. The harmless kinds register no collision with the Kid, and one of them turns into an
 * orbiting cherry when its alarm runs out.
 */
#include "stages/gubbs/cherries.h"

#include "assets/ids/blocks.h"
#include "assets/ids/gubbs.h"
#include "assets/ids/hazards.h"
#include "frame/globals.h"
#include "player/player.h"
#include "stages/gubbs/boss.h"
#include "star/level2/objStarDestroyer.h"

using namespace engine;

namespace {
constexpr double kCentreX = 400, kCentreY = 304;
// One second, since stageRoom runs the arena at 50 steps a second.
constexpr double kHitCooldown = 50;

int randomHue() { return make_color_hsv(irandom(255), 255, 255); }
}  // namespace

void objGubbCustomPlayerKiller::ev_create() { hurt = 1; }

void objGubbCustomPlayerKiller::ev_outside_room() { instance_destroy(); }

// The hit rule: one hit point per armed cherry, then 50 steps in which none hurts.
void objGubbCustomPlayerKiller::col_objPlayer(objPlayer&) {
  // The boss is looked up before the cherry's own state, so once it is gone even a spent cherry
  // kills.
  objGubbBoss* boss = first<objGubbBoss>();
  if (!boss) {
    scrKillPlayer();
    return;
  }
  if (!req(hurt, 1)) return;
  if (!req(boss->fuck, 0)) return;
  // With the debug flag set the cherry stays armed and the cooldown does not start.
  if (truth(global.debugNoDeath)) return;
  image_alpha = 0.5;
  audio_play_sound(sndBossHit, 0, false);
  boss->playerHP -= 1;
  // The test is for exactly 0, which whole hit points reach: from 8, the eighth hit kills.
  if (req(boss->playerHP, 0)) scrKillPlayer();
  // Nothing here arms the cherry again, so one that still overlaps the Kid after the cooldown
  // costs no second point.
  hurt = 0;
  boss->fuck = kHitCooldown;
}

void objGubbCherry1::col_objStarDestroyer(objStarDestroyer&) { instance_destroy(); }

// Hues run from 0 to 255 instead of 360 degrees: 0 is red, 85 green, 170 blue. An override
// replaces the base's create event, so each kind calls it to arm itself.
void objGubbCherry2::ev_create() {
  image_blend = make_color_hsv(0, 255, 255);
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry3::ev_create() {
  image_blend = make_color_hsv(85, 255, 255);
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry4::ev_create() {
  image_blend = make_color_hsv(170, 255, 255);
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry5::ev_create() {
  image_blend = make_color_hsv(212, 255, 255);
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry6::ev_create() {
  image_blend = make_color_hsv(195, 255, 255);
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry7::ev_create() {
  image_blend = randomHue();
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry8::ev_create() {
  image_blend = make_color_hsv(42, 255, 255);
  objGubbCustomPlayerKiller::ev_create();
}
void objGubbCherry9::ev_create() {
  image_blend = make_color_hsv(0, 0, 0);
  objGubbCustomPlayerKiller::ev_create();
}

void objGubbCherryWrap1::ev_create() {
  objGubbCustomPlayerKiller::ev_create();
  image_blend = randomHue();
  wrap = 1;
}

// Replaces the base's removal: while wrap is 1 the cherry comes back in at the opposite edge, and
// with any other value it goes for good.
void objGubbCherryWrap1::ev_outside_room() {
  if (req(wrap, 1)) move_wrap(true, true, 0);
  else instance_destroy();
}

void objGubbCherryPath1::ev_create() {
  image_blend = randomHue();
  // 16 pixels a step along the path's own room coordinates; end action 2 runs the path again from
  // wherever it ended.
  path_start(pGubbPath1, 16, 2, true);
}

// Leaves one hurting cherry behind per step, so the trail is spaced by the path speed, about 16
// pixels.
void objGubbCherryPath1::ev_step() { instance_create<objGubbCherry7>(x, y); }

void objGubbCherryPath1::ev_outside_room() { instance_destroy(); }

void objGubbCherryNoKill::ev_create() { image_alpha = 0.5; }
void objGubbCherryNoKill::ev_outside_room() { instance_destroy(); }

void objGubbCherryNoKill2::ev_create() {
  image_blend = randomHue();
  image_alpha = 0.25;
  wrap = 1;
}

void objGubbCherryNoKill2::ev_outside_room() {
  if (req(wrap, 1)) move_wrap(true, true, 0);
  else instance_destroy();
}

void objGubbCherryNoKill3::ev_create() {
  image_blend = make_color_hsv(0, 0, 255);
  image_alpha = 0.5;
  // The white ghost shows for about a second where the orbiting cherry will take its place.
  alarm[0] = 51;
}

void objGubbCherryNoKill3::ev_alarm(int n) {
  if (n != 0) return;
  instance_create<objGubbCherryOrbit1>(x, y);
  instance_destroy();
}

void objGubbCherryNoKill4::ev_create() { image_alpha = 0.5; }

void objGubbCherryNoKill4::ev_step() {
  // From 0.5 this takes about 20 steps to fade out.
  image_alpha -= 0.025;
  if (image_alpha <= 0) instance_destroy();
}

void objGubbCherryNoKill4::ev_outside_room() { instance_destroy(); }

void objGubbCherryNoKill5::ev_create() {
  image_blend = randomHue();
  image_alpha = 0.25;
}

void objGubbCherryNoKill5::ev_outside_room() { instance_destroy(); }

void objGubbCherrySP1::ev_create() {
  image_blend = make_color_hsv(0, 0, 0);
  image_xscale = 0;
}

void objGubbCherrySP1::ev_step() {
  // Grows from nothing to three times its size in about 30 steps; the height copies the width.
  if (image_xscale < 3) image_xscale += 0.1;
  image_yscale = image_xscale;
}

void objGubbCherrySP1::ev_destroy() { effect_create_above(ef_ring, x, y, 2, c_black); }

void objGubbCherrySP1::ev_outside_room() { instance_destroy(); }

void objGubbCherryOrbit1::ev_create() {
  image_blend = make_color_hsv(0, 0, 255);
  // From the bounding box, and towards the centre: the first step lands opposite.
  Orbit = distance_to_point(*this, kCentreX, kCentreY);
  // A cherry at (400, 104), straight above the centre, gets 270; its first step turns that to 275
  // and puts it below the centre.
  Angle = point_direction(x, y, kCentreX, kCentreY);
  Speed = 5;
  Center_X = kCentreX;
  Center_Y = kCentreY;
}

// The position is worked out afresh from centre, radius and angle, so no error builds up and any
// other motion is overwritten. At 5 degrees a step a full turn takes 72 steps.
void objGubbCherryOrbit1::ev_step() {
  Angle += Speed;
  if (Angle >= 360) Angle -= 360;
  x = Center_X + lengthdir_x(Orbit, Angle);
  y = Center_Y + lengthdir_y(Orbit, Angle);
}

#define QLMR_GUBB_CHERRY_DEF(Cls, Depth) QLMR_REGISTER(Cls, d.sprite = sprGubbCherry1; d.depth = Depth;);
QLMR_REGISTER(objGubbCustomPlayerKiller, d.sprite = sprPlayerKiller; d.visible = false; d.depth = 0;
              d.collide(&objGubbCustomPlayerKiller::col_objPlayer););
QLMR_REGISTER(objGubbCherry1, d.sprite = sprGubbCherry1; d.depth = 0;
              d.collide(&objGubbCherry1::col_objStarDestroyer););
// The kinds at depth 10000001 are drawn behind those at 0.
QLMR_GUBB_CHERRY_DEF(objGubbCherry2, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry3, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry4, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry5, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry6, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry7, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry8, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherry9, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherryWrap1, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherryPath1, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherryNoKill, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherryNoKill2, 10000001)
QLMR_GUBB_CHERRY_DEF(objGubbCherryNoKill3, 10000001)
QLMR_GUBB_CHERRY_DEF(objGubbCherryNoKill4, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherryNoKill5, 10000001)
QLMR_GUBB_CHERRY_DEF(objGubbCherrySP1, 0)
QLMR_GUBB_CHERRY_DEF(objGubbCherryOrbit1, 0)
#undef QLMR_GUBB_CHERRY_DEF
