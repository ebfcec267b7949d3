/*
 * Sends cherries along timed paths, turns rings of them and sways single ones. A cherry's size or
 * path may be set after its create event, so it is read only when alarm 0 fires. The emitter
 * relies on this: it creates a cherry and fills in the path, and the cherry works out its own
 * speed and lifetime. The spinner keeps its cherries' ids and rewrites their positions each step.
 */
#include "stages/elbrom/cherries.h"

#include <cmath>

#include "assets/ids/elbrom.h"
#include "frame/scripts.h"

using namespace engine;

namespace {
// Cherries start on their second frame; an index past the end counts round.
constexpr double kSecondFrame = 1;
}  // namespace

void objCherryCtrl::ev_create() {
  pDist = 100;
  pTime = 100;
  pDir = 0;
  pRate = 50;
  pOff = 0;
  // From -1 the first step counts as 0, so a pOff of 0 sends a cherry at once; with pRate 50 and
  // pOff 10 they leave on counts 10, 60, 110.
  step = -1;
  pSize = 1;
  pUndertiles = 0;
}

void objCherryCtrl::ev_step() {
  step += 1;
  // A rate of 0 has no remainder, and a phase outside [0, pRate) is never met.
  if (req(pRate, 0) || !req(std::fmod(step, pRate) - pOff, 0)) return;
  auto* c = instance_create<objCherryDisappear>(x, y);
  c->image_index = kSecondFrame;
  c->pDist = pDist;
  c->pTime = pTime;
  c->pDir = pDir;
  c->image_xscale = pSize;
  c->image_yscale = pSize;
  // Larger depths are drawn further back: 1000001 lies just behind tiles at 1000000, 101 just
  // behind blocks at 100.
  c->depth = req(pUndertiles, 1) ? 1000001 : 101;
}

void objCherryDisappear::ev_create() {
  pDist = 100;
  pTime = 100;
  pDir = 0;
  depth = 100;
  alarm[0] = 1;
  objCherry::ev_create();
}

void objCherryDisappear::ev_alarm(int n) {
  if (n == 0) {
    if (!req(pTime, 0)) motion_set(pDir, pDist / pTime);
    // Whole steps, halves to even: 137.5 rests 138 steps.
    alarm[1] = pTime;
  } else if (n == 1) {
    instance_destroy();
  }
}

void objPasteloftSpinner::ev_create() {
  numCherries = 3;
  dt = 0.005;
  motion = 1;
  radius = 80;
  pSize = 1;
  t = 0;
}

void objPasteloftSpinner::ev_room_start() {
  cherries.clear();
  for (int i = 0; i < static_cast<int>(numCherries); ++i) {
    auto* c = instance_create<objCherryNotDestroyOutsideRoom>(x, y);
    cherries.push_back(c->id);
    c->image_index = kSecondFrame;
    c->sprite_index = sprite_index;
    c->depth = -5;
    c->image_xscale = pSize;
    c->image_yscale = pSize;
  }
  // Spreads the ring at once, as the cherries are all created on the centre; it also moves t on by
  // one dt.
  ev_step();
}

void objPasteloftSpinner::ev_step() {
  int n = static_cast<int>(cherries.size());
  for (int i = 0; i < n; ++i) {
    // Measured in turns: three cherries sit a third apart, and a dt of 0.005 makes a plain turn
    // last 200 steps.
    double a = t + static_cast<double>(i) / numCherries;
    // In mode 2 the radius goes negative and carries cherries through the centre to the far side.
    // Mode 3 swings up to a full turn either way. In mode 4 a * numCherries differs by whole
    // numbers between cherries, so all get the same sway and keep their spacing.
    double r = radius, angle = 360 * a;
    // Only the whole modes 2 to 4 differ; any other value turns plainly.
    if (req(motion, 2)) r = radius * std::sin(4 * pi * t);
    else if (req(motion, 3)) angle = 360 * dsin(360 * a);
    else if (req(motion, 4)) angle = 360 * a + 30 * dsin(360 * a * numCherries);
    if (Instance* c = find_instance(cherries[i])) {
      c->x = x + lengthdir_x(r, angle);
      c->y = y + lengthdir_y(r, angle);
    }
  }
  t += dt;
}

void objDarodidedUruriv::ev_create() {
  pSize = 1;
  alarm[0] = 1;
  objCherry::ev_create();
}

void objDarodidedUruriv::ev_alarm(int n) {
  if (n != 0) return;
  image_xscale = pSize;
  image_yscale = pSize;
}

void objDarodidedUrurivSwaying::ev_create() {
  pMag = 32;
  pPer = 150;
  pOff = 0;
  pSize = 1;
  pVert = 0;
  alarm[0] = 1;
  objDarodidedUruriv::ev_create();
}

void objDarodidedUrurivSwaying::ev_alarm(int n) { objDarodidedUruriv::ev_alarm(n); }

// Each offset is taken from the start position, not the last one, so the sway does not drift.
void objDarodidedUrurivSwaying::ev_step() {
  if (req(pVert, 0))
    x = xstart + scrOscillate(pMag, pPer, pOff);
  else
    y = ystart + scrOscillate(pMag, pPer, pOff);
}

QLMR_REGISTER(objCherryCtrl, d.sprite = sprDarodidedUruriv; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objCherryDisappear, d.sprite = sprDarodidedUruriv; d.depth = 0;);
QLMR_REGISTER(objPasteloftSpinner, d.sprite = sprDarodidedUruriv; d.visible = false; d.depth = -5;);
QLMR_REGISTER(objDarodidedUruriv, d.sprite = sprDarodidedUruriv; d.depth = 0;);
QLMR_REGISTER(objDarodidedUrurivSwaying, d.sprite = sprDarodidedUruriv; d.depth = 101;);
