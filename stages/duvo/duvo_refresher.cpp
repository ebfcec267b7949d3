/*
 * A touch tops up djump and hides the refresher; visible doubles as its ready flag until alarm 0
 * restores it.
 */
#include "stages/duvo/duvo_refresher.h"

#include "assets/ids/hazards.h"
#include "frame/globals.h"

using namespace engine;

void Duvorefresher::ev_create() { refreshTime = 75; }

void Duvorefresher::ev_alarm(int n) {
  if (n == 0) visible = true;
}

void Duvorefresher::ev_step() { image_yscale = global.grav; }

void Duvorefresher::col_objPlayer(objPlayer&) {
  // Hidden, it still collides but gives nothing.
  if (!visible) return;
  with<objPlayer>([](objPlayer& p) {
    // Two jumps fill djump at once; otherwise 0 becomes 0.5, then 1, and stays capped there.
    if (req(p.numJumps, 2)) {
      p.djump = 1;
    } else {
      p.djump = engine::min(p.djump + 0.5, 1.0);
    }
  });
  visible = false;
  alarm[0] = static_cast<int>(refreshTime);
}

QLMR_REGISTER(Duvorefresher, d.sprite = sprJumpRefresher; d.depth = 1; d.collide(&Duvorefresher::col_objPlayer););
