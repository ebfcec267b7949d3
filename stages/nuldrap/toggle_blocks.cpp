/*
 * Swaps blocks between a passable and a solid kind on a press of the shoot key. Both kinds run the
 * same cycle: creation arms an alarm, the alarm sets ready, and a ready block's step creates its
 * opposite in the same place and then destroys itself.
 */
#include "stages/nuldrap/toggle_blocks.h"

#include "assets/ids/nuldrap.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

namespace {
// A block just made by a flip is not ready, so it cannot flip back this step.
constexpr int kReadyAfter = 5;

// While no objPlayer exists the key does nothing, so the blocks keep their present state.
bool flipNow(double ready) {
  return truth(ready) && scrButtonCheckPressed(global.shootButton) && instance_exists<objPlayer>();
}
}  // namespace

void nuldrapobjToggleBlockEmpty::ev_create() {
  ready = 0;
  alarm[0] = kReadyAfter;
}

void nuldrapobjToggleBlockEmpty::ev_alarm(int n) {
  if (n == 0) ready = 1;
}

void nuldrapobjToggleBlockEmpty::ev_step() {
  if (!flipNow(ready)) return;
  instance_create<nuldrapobjToggleBlockFull>(x, y);
  instance_destroy();
}

void nuldrapobjToggleBlockFull::ev_create() {
  ready = 0;
  alarm[0] = kReadyAfter;
}

void nuldrapobjToggleBlockFull::ev_alarm(int n) {
  if (n == 0) ready = 1;
}

void nuldrapobjToggleBlockFull::ev_step() {
  if (!flipNow(ready)) return;
  instance_create<nuldrapobjToggleBlockEmpty>(x, y);
  instance_destroy();
}

// A player caught inside the space of a block that has turned solid is killed here, after the step
// events have done the swap.
void nuldrapobjToggleBlockFull::ev_end_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex)) scrKillPlayer();
}

QLMR_REGISTER(nuldrapobjToggleBlockEmpty, d.sprite = nuldrapTransparentBlock; d.depth = 20;);
QLMR_REGISTER(nuldrapobjToggleBlockFull, d.sprite = nuldrapBlock; d.solid = true; d.visible = true; d.depth = 20;);
