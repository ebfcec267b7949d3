/*
 * Draws a moving backdrop from two parts: one large effect that turns, shifts hue and stays on the
 * Kid, and a batch of pieces drifting across view 0. The spawner and the pieces each remember the
 * view position they were created under. When the view moves, the spawner adds a new batch and the
 * old pieces destroy themselves, with no link between them.
 */
#include "stages/brumolt/backdrop.h"

#include "assets/ids/brumolt.h"
#include "player/objPlayer.h"

using namespace engine;

namespace {
constexpr double kHueStep = 0.0625;
// Spawning and wrapping use this fixed size, not the view's own width and height.
constexpr double kScreenW = 800, kScreenH = 608;

// Both speeds are always positive, so pieces drift right and down; that is why the step event
// tests only the right and bottom edges.
void newLook(objBrumoltBackgroundEffect2& p) {
  p.image_angle = random(360);
  p.image_index = irandom(3);
  p.vspeed = irandom_range(1, 2);
  p.hspeed = irandom_range(2, 4);
  p.ang = random_range(-1, 1);
}

bool viewMoved(double vx, double vy) { return !req(view_xview[0], vx) || !req(view_yview[0], vy); }
}  // namespace

void objBrumoltBackgroundEffect::ev_create() {
  if (objPlayer* k = first<objPlayer>()) {
    x = k->x;
    y = k->y;
  } else if (objPlayerStart* s = first<objPlayerStart>()) {
    x = s->x;
    y = s->y;
  }
  image_angle = irandom(360);
  alarm[0] = 20;
  alarm[1] = 81;
  hue = 220;
  hue2 = 1;
}

void objBrumoltBackgroundEffect::ev_step() {
  image_angle -= 2;
  image_blend = make_colour_hsv(hue, 204, 255);
  // The first alarm comes after about 80 steps and later ones every 160, so hue swings roughly 5
  // either side of 220, between 215 and 225.
  hue += req(hue2, 1) ? kHueStep : -kHueStep;
}

// At end step, so it never lags a step behind the Kid.
void objBrumoltBackgroundEffect::ev_end_step() {
  // With no Kid in the room the effect stays where it last was.
  if (objPlayer* k = first<objPlayer>()) {
    x = k->x;
    y = k->y;
  }
}

void objBrumoltBackgroundEffect::ev_alarm(int n) {
  if (n == 0) {
    image_angle -= choose({90, 180, 270});
    alarm[0] = 20;
  } else if (n == 1) {
    hue2 = req(hue2, 1) ? 0 : 1;
    alarm[1] = 160;
  }
}

namespace {
void spawnBatch() {
  for (int i = 0; i < 8; ++i) {
    double px = irandom_range(view_xview[0], view_xview[0] + kScreenW);
    double py = irandom_range(view_yview[0], view_yview[0] + kScreenH);
    instance_create<objBrumoltBackgroundEffect2>(px, py);
  }
}
}  // namespace

void objBrumoltBackground2Spawner::ev_create() {
  spawnBatch();
  viewx = view_xview[0];
  viewy = view_yview[0];
}

void objBrumoltBackground2Spawner::ev_step() {
  if (!viewMoved(viewx, viewy)) return;
  spawnBatch();
  // Without saving the new position, a batch would be spawned on every later step.
  viewx = view_xview[0];
  viewy = view_yview[0];
}

void objBrumoltBackgroundEffect2::ev_create() {
  image_speed = 0;
  newLook(*this);
  viewx = view_xview[0];
  viewy = view_yview[0];
}

void objBrumoltBackgroundEffect2::ev_step() {
  image_angle += ang;
  // With the view at 0, a piece passing 803 re-enters at -3 with a new look and height.
  if (x > view_xview[0] + kScreenW + 3) {
    x = view_xview[0] - 3;
    newLook(*this);
    y = view_yview[0] + irandom_range(0, kScreenH);
  }
  if (y > view_yview[0] + kScreenH + 3) {
    y = view_yview[0] - 3;
    newLook(*this);
    x = view_xview[0] + irandom_range(0, kScreenW);
  }
  // The spawner's batch for the new screen replaces the drift.
  if (viewMoved(viewx, viewy)) instance_destroy();
}

// Greater depth draws further back, so this effect lies behind the drifting pieces.
QLMR_REGISTER(objBrumoltBackgroundEffect, d.sprite = sprBrumoltBackgroundEffect; d.depth = 1000010;);
QLMR_REGISTER(objBrumoltBackground2Spawner, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objBrumoltBackgroundEffect2, d.sprite = sprBrumoltBackgroundEffect2; d.depth = 1000002;);
QLMR_REGISTER(objBrumoltBlock1, d.sprite = sprBrumoltBlock1; d.depth = 0;);
QLMR_REGISTER(objBrumoltBlock2, d.sprite = sprBrumoltBlock2; d.depth = 0;);
QLMR_REGISTER(objBrumoltBlock3, d.sprite = sprBrumoltBlock3; d.depth = 0;);
QLMR_REGISTER(objBrumoltBlock4, d.sprite = sprBrumoltBlock4; d.depth = 0;);
QLMR_REGISTER(objBrumoltBlock5, d.sprite = sprBrumoltBlock5; d.depth = 0;);
