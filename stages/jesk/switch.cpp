/*
 * Each switch clears its entry of `global.trigger` at room start and sets it on the first touch;
 * `kill` blocks repeats and doubles the pace of the animation.
 */
#include "stages/jesk/switch.h"

#include <cmath>

#include "assets/ids/hazards.h"
#include "assets/ids/jesk.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"

using namespace engine;

namespace {
void setEntry(double trg, double v) {
  auto slot = static_cast<size_t>(trg);
  // Numbers outside the board are ignored.
  if (trg >= 0 && slot < global.trigger.size()) global.trigger[slot] = v;
}
}  // namespace

void objJeskEpicTrigger::ev_create() {
  trg = 0;
  kill = 0;
  // Puts the five phases between -2.55 and -0.55, where each size clamps to zero, so the star
  // grows from nothing.
  step = -51;
}

void objJeskEpicTrigger::ev_room_start() { setEntry(trg, 0); }

void objJeskEpicTrigger::col_objPlayer(objPlayer&) {
  if (!req(kill, 0)) return;
  setEntry(trg, 1);
  hazards::play(sndDotkidChange);
  kill = 1;
}

void objJeskEpicTrigger::ev_step() {
  // The removal test below checks only the first and last copy: their phases are 2 apart and the
  // trough is about 2.09 wide, so the others lie in it too.
  if (req(kill, 1)) step += 1;
  step += 1;
  // Gone only where every copy is shrunk to nothing, so it vanishes unseen.
  if (req(kill, 1) && std::sin(step / 20) + 0.5 < 0 && std::sin(step / 20 + 2) + 0.5 < 0) instance_destroy();
}

void objJeskEpicTrigger::ev_draw() {
  for (int i = 0; i < 5; ++i) {
    double p = i / 2.0 + step / 20;
    double size = clamp(std::sin(p) + 0.5, 0, 1);
    double turn = sign(std::cos(p) + 0.5);
    draw_sprite_ext(sprJeskSickTrigger, 0, x, y, size, size, turn * size * 90, c_white, 0.3);
  }
}

QLMR_REGISTER(objJeskEpicTrigger, d.sprite = sprJeskSickTrigger; d.depth = 0;
              d.collide(&objJeskEpicTrigger::col_objPlayer););
