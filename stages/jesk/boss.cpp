/*
 * Runs the fight as a chain of one-shot stages. ev_step turns each newly set slot of
 * global.trigger into a 1 that lasts one step, and that step spawns the stage's hazards and the
 * next switch, in the order 0, 2, 4, 5, 6. Slot 0 also turns the save point and the start block
 * into falling pictures, each owning a surface that it has to free.
 */
#include "stages/jesk/boss.h"

#include <cmath>
#include <vector>

#include "assets/ids/jesk.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_cherries.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/jesk/block.h"
#include "stages/jesk/cherries.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/switch.h"
#include "stages/jesk/waters.h"

using namespace engine;

namespace {

// Launched every 26 steps at 2.75 pixels a step, flippers follow each other 71.5 pixels apart; at
// double height, 64 pixels, that leaves a gap of 7.5.
constexpr double kFlipperEvery = 26;
constexpr double kFlipperSpeed = 2.75;
constexpr double kCherryGap = 24;

// A grey cherry, `v` its brightness out of 255.
objCherry* greyCherry(double x, double y, double dir, double spd, double v) {
  auto* c = instance_create<objCherry>(x, y);
  c->sprite_index = sprCherryWhite;
  c->image_blend = make_colour_hsv(0, 0, v);
  c->direction = dir;
  c->speed = spd;
  jesk::comeInFirst(*c);
  return c;
}

double rowGrey(double i) { return (std::sin(i / 30) + 1) * 127; }

void cherryRow(double y, double dir, double spd) {
  for (double i = 0; i <= 800; i += kCherryGap) greyCherry(i, y, dir, spd, rowGrey(i));
}

void cherryColumn(double x, double dir, double spd) {
  for (double i = 0; i <= 608; i += kCherryGap) greyCherry(x, i, dir, spd, rowGrey(i));
}

// Must run before a stage adds its own cherries, or those would be turned as well. A column sent
// right at 2 comes back left at 6, the speed ev_step later looks for.
void reverseAndTriple() {
  with<objCherry>([](objCherry& c) {
    c.direction = c.direction + 180;
    c.speed = c.speed * 3;
  });
}

void makeSwitch(double x, double y, double trg) { instance_create<objJeskEpicTrigger>(x, y)->trg = trg; }

// Draws `thing` into a fresh 32 by 32 surface and leaves a falling picture of it at (fx, fy).
void dropAsPicture(Instance& thing, double fx, double fy, bool runDraw) {
  double s = surface_create(32, 32);
  // The Draw event paints at the instance's own position, so it is moved to the surface's origin
  // first; fx and fy are copies and keep the old place.
  if (runDraw) {
    thing.x = 0;
    thing.y = 0;
  }
  // A surface that cannot be drawn on leaves a picture that shows nothing.
  if (surface_set_target(s)) {
    draw_clear_alpha(c_white, 0);
    if (runDraw)
      event_perform(thing, EventType::Draw, 0);
    else
      draw_sprite(thing.sprite_index, thing.image_index, 0, 0);
    surface_reset_target();
  }
  instance_create<objJeskFadefall>(fx, fy)->adopt(s);
  thing.instance_destroy();
}

}  // namespace

void objJeskBossControllerThing::ev_create() {
  step = 0;
  stepx = -1;
  for (size_t i = 0; i < trg.size(); ++i) {
    trg[i] = 0;
    global.trigger[i] = 0;
  }
}

void objJeskBossControllerThing::ev_step() {
  step += 1;
  // Bullets fly until a wall stops them.
  with<objBullet>([](objBullet& b) { b.alarm[0] = -1; });

  // stepx becomes 0 at the end of the step that makes the final line, so the turn comes 26 steps
  // later: 25 to count up and one to act. It then stays at 25, but cherries already turned no
  // longer match.
  if (stepx >= 0 && stepx < 25) {
    stepx += 1;
  } else if (req(stepx, 25)) {
    // The final line turns up; the left column, moving at 6, flies on.
    with<objCherry>([](objCherry& c) {
      // No cherry of the final line moves at 6: that would need i = 655, and i is a multiple of
      // 24.
      if (req(c.direction, 180) && !req(c.speed, 6)) {
        c.direction = 90;
        c.speed = 1;
      }
    });
  }

  // The blocks below act on a value of 1, so it must last a single step. That needs the slot to
  // stay set for a second step; the flippers sent here keep trg at -1 and so never clear one.
  for (size_t i = 0; i < trg.size(); ++i)
    if (truth(global.trigger[i]) && trg[i] < 2) trg[i] += 1;

  if (trg[0] > 0 && req(trg[4], 0) && req(mod(step, kFlipperEvery), 0)) {
    auto* up = instance_create<objJeskShootFlipperR>(32, 608);
    up->direction = 90;
    up->speed = kFlipperSpeed;
    up->image_yscale = 2;
    auto* down = instance_create<objJeskShootFlipperL>(736, -64);
    down->direction = -90;
    down->speed = kFlipperSpeed;
    down->image_yscale = 2;
  }

  if (trg[4] > 0) {
    Instance* band = nullptr;
    if (req(mod(step, 64), 0)) band = instance_create<objJeskCatharsisWater>(0, -64);
    if (req(mod(step, 64), 32)) band = instance_create<objJeskReverseCatharsis>(0, -64);
    if (band) {
      band->direction = -90;
      band->speed = 3;
      band->image_xscale = 25;
      band->image_yscale = 2;
    }
  }

  if (req(trg[0], 1)) {
    with<objSaveVHard>([](objSaveVHard& s) { dropAsPicture(s, s.x, s.y, false); });
    with<objSaveBlocker>([](objSaveBlocker& b) { b.instance_destroy(); });
    with<objJeskBlock>([](objJeskBlock& b) {
      if (req(b.x, 384)) dropAsPicture(b, 384, 320, true);
    });
    makeSwitch(176, 240, 2);
  }
  if (req(trg[2], 1)) makeSwitch(624, 240, 4);
  if (req(trg[4], 1)) {
    makeSwitch(144, 112, 5);
    cherryRow(620, 90, 2);
    cherryColumn(812, 180, 2);
  }
  if (req(trg[5], 1)) {
    reverseAndTriple();
    makeSwitch(656, 496, 6);
    cherryRow(-12, -90, 1.5);
    cherryColumn(-12, 0, 2);
  }
  if (req(trg[6], 1)) {
    reverseAndTriple();
    auto* exit = instance_create<objWarp>(0, -800);
    exit->image_xscale = 25;
    exit->image_yscale = 25;
    exit->direction = -90;
    exit->speed = 1.5;
    exit->depth = 1;
    exit->image_blend = c_black;
    exit->roomTo = rJeskStage4;
    cherryRow(620, 90, 1);
    // Spread from one point so that, 26 steps on, it stands as a row at y 396.
    for (double i = 0; i <= 800; i += kCherryGap)
      greyCherry(811, 396, 180, (811 - i) / 26, (1 - std::sin(i / 30)) * 127);
    stepx = 0;
  }
}

void objJeskFadefall::ev_create() {
  surface = surface_create(32, 32);
  hspeed = choose({-1.0, 0.0, 1.0});
  gravity = 0.2;
  gravity_direction = 270;
  d_angle = random_range(-2, 2);
  angle = 0;
}

// `s` must not be the surface already held, since that one is freed first.
void objJeskFadefall::adopt(double s) {
  if (surface_exists(surface)) surface_free(surface);
  surface = s;
}

void objJeskFadefall::ev_step() {
  angle += d_angle;
  image_alpha -= 0.02;
}

void objJeskFadefall::ev_draw() {
  if (image_alpha <= 0 || !surface_exists(surface)) return;
  draw_surface_ext(surface, x, y, 1, 1, angle, c_white, image_alpha);
}

void objJeskFadefall::ev_destroy() {
  if (surface_exists(surface)) surface_free(surface);
}

// Leaving a room does not run the Destroy event, so the surface is freed here as well.
void objJeskFadefall::ev_room_end() { ev_destroy(); }

QLMR_REGISTER(objJeskBossControllerThing, d.depth = 0;);
QLMR_REGISTER(objJeskFadefall, d.depth = 0;);
