/*
 * The waters act on the Kid through collisions, changing his fall speed or `djump`; the reverse
 * water also acts in the end step.
 */
#include "stages/jesk/waters.h"

#include "assets/ids/jesk.h"
#include "frame/globals.h"

using namespace engine;

namespace {
// Only motion along gravity is braked; a jump rising through the water is not.
void capFall(objPlayer& kid) {
  // Multiplying by gravity makes falling positive either way up: with `grav` at -1, a speed of -5
  // becomes -2.
  if (kid.vspeed * global.grav > 2) kid.vspeed = 2 * global.grav;
}
}  // namespace

void objJeskCatharsisWater::col_objPlayer(objPlayer& other) { capFall(other); }

void objJeskAngryWater::col_objPlayer(objPlayer& other) {
  capFall(other);
  other.djump = 0;
}

void objJeskReverseCatharsis::ev_create() { jend = 0; }

void objJeskReverseCatharsis::col_objPlayer(objPlayer& other) {
  other.djump = 1;
  jend = 1;
}

void objJeskReverseCatharsis::ev_end_step() {
  objPlayer* kid = first<objPlayer>();
  if (kid && req(jend, 1)) {
    // Comes after the collisions and skips the refill where angry water overlaps the Kid, so this
    // line does not undo its taking of the jump.
    if (!place_meeting(*kid, kid->x, kid->y, objJeskAngryWater::kIndex)) kid->djump = 1;
    jend = 0;
  }
}

QLMR_REGISTER(objJeskCatharsisWater, d.sprite = sprJeskCatharsisWater; d.depth = -11;
              d.collide(&objJeskCatharsisWater::col_objPlayer););
QLMR_REGISTER(objJeskAngryWater, d.sprite = sprJeskAngryWater; d.depth = -11;
              d.collide(&objJeskAngryWater::col_objPlayer););
QLMR_REGISTER(objJeskReverseCatharsis, d.sprite = sprJeskWater; d.depth = -11;
              d.collide(&objJeskReverseCatharsis::col_objPlayer););
