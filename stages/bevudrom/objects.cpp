/*
 * Runs the stage's ending as a chain set off by one bullet. The button freezes the player, tells
 * the background to fade and starts a timer; the timer drops the thwomp, and the thwomp's touch
 * moves the player on, unfreezes them and removes the background. Because the freeze is lifted
 * only in that last collision, the thwomp has to reach the player for the sequence to finish.
 */
#include "stages/bevudrom/objects.h"

#include <algorithm>

#include "assets/ids/bevudrom.h"
#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/roomsets.h"
#include "stages/bevudrom/timeblocks.h"

using namespace engine;

namespace {
constexpr double kThwompAfter = 500;  // steps from the shot to the thwomp
constexpr double kFullSat = 170;
}  // namespace

void objBevuDromEndButton::ev_create() {
  thwomp_spawn = 0;
  thwomp_timer = 0;
  trg = 0;
  image_speed = 0;
}

void objBevuDromEndButton::col_objBullet(objBullet&) {
  // The frame doubles as the pressed flag: once it is 1, later bullets do nothing and cannot
  // restart the sequence.
  if (!req(image_index, 0)) return;
  image_index = 1;
  with<objPlayer>([](objPlayer& p) { p.frozen = 1; });
  scrPlayMusic(musBevuDromPowerDown, false);
  with<objBevuDromTimeBlockSounds>([](objBevuDromTimeBlockSounds& s) { s.instance_destroy(); });
  with<objBevuDromBackgroundChanger>([](objBevuDromBackgroundChanger& c) { c.deactivate = 1; });
  thwomp_spawn = 1;
  // trg is used directly as an index, so it must be non-negative and within global.trigger.
  global.trigger[static_cast<size_t>(trg)] = 1;
}

void objBevuDromEndButton::ev_step() {
  if (req(thwomp_spawn, 1)) thwomp_timer += 1;
  // The timer keeps counting past 500, so this equality holds on one step and yields a single
  // thwomp.
  if (req(thwomp_timer, kThwompAfter)) instance_create<objBevuDromThwompWarp>(640, -128);
}

// Clears the flag on entry so that a press from an earlier visit does not carry over.
void objBevuDromEndButton::ev_room_start() { global.trigger[static_cast<size_t>(trg)] = 0; }

void objBevuDromThwompWarp::ev_create() {
  image_xscale = 2;
  image_yscale = 2;
  // Dropped at y -128, it reaches y 0 after 16 steps at this speed.
  vspeed = 8;
  image_speed = 0;
  image_index = 2;
  warpX = 352;
  warpY = 384;
  roomTo = rBevuDromStage14;
  grav = 1;
}

void objBevuDromThwompWarp::col_objPlayer(objPlayer&) {
  if (rne(global.grav, grav)) scrFlipGrav();
  // A warp target of 0, 0 means no position: the player instance is destroyed instead of moved.
  // The values from ev_create take the other branch.
  if (req(warpX, 0) && req(warpY, 0)) {
    with<objPlayer>([](objPlayer& p) { p.instance_destroy(); });
  } else {
    const double wx = warpX, wy = warpY;
    with<objPlayer>([wx, wy](objPlayer& p) {
      p.x = wx;
      p.y = wy;
    });
  }
  room_goto(static_cast<int>(roomTo));
  audio_play_sound(sndThwomp, 1, false);
  with<objPlayer>([](objPlayer& p) { p.frozen = 0; });
  // The changer is persistent and would otherwise be carried along by the room change.
  with<objBevuDromBackgroundChanger>([](objBevuDromBackgroundChanger& c) { c.instance_destroy(); });
}

void objBevuDromElectricSpinner::ev_create() {
  image_angle_speed = 2;
  image_speed = 0.2;
}

void objBevuDromBackgroundChanger::ev_create() {
  BGhue = 110;
  BGsat = kFullSat;
  ascending = 1;
  deactivate = 0;
}

void objBevuDromBackgroundChanger::ev_step() {
  if (req(deactivate, 0)) {
    // A sweep from 110 to 150 takes 400 steps. The turn relies on the hue meeting each end: a step
    // of 0.3 would go from 149.9 to 150.2 and run on.
    BGhue += req(ascending, 1) ? 0.1 : -0.1;
    if (req(BGhue, 110)) ascending = 1;
    if (req(BGhue, 150)) ascending = 0;
  }
  // Draining from 170 takes 340 steps, during which the hue stands still; the clamp then holds it
  // at 0.
  if (req(deactivate, 1)) BGsat = std::clamp(BGsat - 0.5, 0.0, kFullSat);
}

// Carried from room to room; a restart after the shot keeps it grey, though
// the button comes back with the room.
void objBevuDromBackgroundChanger::ev_room_start() {
  if (!scrIsBevuRoom()) instance_destroy();
}

void objBevuDromBackgroundChanger::ev_draw() {
  // Only hue and saturation vary; brightness stays at 170, so the drained picture is tinted grey,
  // not black.
  draw_background_ext(bgBevuDromLasers, 0, 0, 1, 1, 0, make_colour_hsv(BGhue, BGsat, 170), 1);
}

QLMR_REGISTER(objBevuDromEndButton, d.sprite = sprButton; d.depth = 0; d.visible = true;
              d.collide(&objBevuDromEndButton::col_objBullet););
QLMR_REGISTER(objBevuDromThwompWarp, d.sprite = sprThwomp; d.depth = 10; d.visible = true;
              d.collide(&objBevuDromThwompWarp::col_objPlayer););
QLMR_REGISTER(objBevuDromElectricSpinner, d.sprite = sprBevuDromElectricSpinner; d.depth = -100000;
              d.visible = true;);
QLMR_REGISTER(objBevuDromBackgroundChanger, d.sprite = sprBevuDromNone; d.depth = 1000000; d.visible = true;
              d.persistent = true;);
