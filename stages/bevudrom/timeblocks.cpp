/*
 * Runs the blocks' cycle and the ticks as separate step counters that never read each other; they
 * agree because their starting values and reset points describe the same 280-step period. A macro
 * gives the four block classes one shared cycle function, so they differ only in starting count
 * and sprites. The ticks fall on the blocks' changes only if the controller is created in the same
 * step as the blocks.
 */
#include "stages/bevudrom/timeblocks.h"
#include "assets/ids/bevudrom.h"
#include "assets/ids/blocks.h"
#include "assets/rooms.h"

using namespace engine;

namespace {
// Empty for 210 steps, then solid for 70: the look and the mask change together.
template <class B>
void cycle(B& b, int full, int empty) {
  b.toggle += 1;
  // Zeroing toggle here also keeps the test for 70 below from passing in the same step.
  if (req(b.ready, 0) && req(b.toggle, 210)) {
    b.sprite_index = full;
    b.mask_index = sprBlock;
    b.ready = 1;
    b.toggle = 0;
  }
  if (req(b.ready, 1) && req(b.toggle, 70)) {
    b.sprite_index = empty;
    // The solid flag is left alone throughout; swapping the mask is what opens and closes the
    // block.
    b.mask_index = sprBevuDromNone;
    b.ready = 0;
    b.toggle = 0;
  }
}
}  // namespace

#define QLMR_BEVU_TIME_BLOCK_EVENTS(Cls, First, Full, Empty) \
  void Cls::ev_create() {                                    \
    image_speed = 0.5;                                       \
    toggle = First;                                          \
    ready = 0;                                               \
    mask_index = sprBevuDromNone;                            \
  }                                                          \
  void Cls::ev_step() { cycle(*this, Full, Empty); }
// A starts at 200 and reaches 210 on step 10. Each later letter starts 70 lower, so B turns solid
// on step 80, C on 150 and D on 220; D empties on step 290, just as A returns.
QLMR_BEVU_TIME_BLOCK_EVENTS(objBevuDromATimeBlock, 200, sprBevuDromATimeBlockFull, sprBevuDromATimeBlockEmpty)
QLMR_BEVU_TIME_BLOCK_EVENTS(objBevuDromBTimeBlock, 130, sprBevuDromBTimeBlockFull, sprBevuDromBTimeBlockEmpty)
QLMR_BEVU_TIME_BLOCK_EVENTS(objBevuDromCTimeBlock, 60, sprBevuDromCTimeBlockFull, sprBevuDromCTimeBlockEmpty)
QLMR_BEVU_TIME_BLOCK_EVENTS(objBevuDromDTimeBlock, -10, sprBevuDromDTimeBlockFull, sprBevuDromDTimeBlockEmpty)
#undef QLMR_BEVU_TIME_BLOCK_EVENTS

namespace {
// In the star stage's room a tick sounds only while a marker is in view 0
// (its edges count as inside).
bool tickAudible() {
  if (room != rStarLevel4) return true;
  const int marker = object_get_index("objStarBevuSoundMarker");
  // A negative index means no object has that name, so the room stays silent.
  if (marker < 0) return false;
  for (Instance* m : instances_of(marker))
    if (view_xview[0] <= m->x && m->x <= view_xview[0] + view_wview[0] && view_yview[0] <= m->y &&
        m->y <= view_yview[0] + view_hview[0])
      return true;
  return false;
}
}  // namespace

void objBevuDromTimeBlockSounds::ev_step() {
  // Counting goes on while the ticks are muted, so they are still in phase when a marker comes
  // into view.
  toggle += 1;
  const bool audible = tickAudible();
  auto tick = [audible](int snd) {
    if (audible) audio_play_sound(snd, 0, false);
  };
  if (req(toggle, 0)) tick(sndBevuDromATimeBlock);
  else if (req(toggle, 70)) tick(sndBevuDromBTimeBlock);
  else if (req(toggle, 140)) tick(sndBevuDromCTimeBlock);
  else if (req(toggle, 210)) {
    tick(sndBevuDromDTimeBlock);
    // From -70 the count reaches 0 again 70 steps later, on step 290 for A's second tick.
    toggle = -70;
  }
}

QLMR_REGISTER(objBevuDromATimeBlock, d.sprite = sprBevuDromATimeBlockEmpty; d.solid = true; d.visible = true;
              d.depth = -1;);
QLMR_REGISTER(objBevuDromBTimeBlock, d.sprite = sprBevuDromBTimeBlockEmpty; d.solid = true; d.visible = true;
              d.depth = -1;);
QLMR_REGISTER(objBevuDromCTimeBlock, d.sprite = sprBevuDromCTimeBlockEmpty; d.solid = true; d.visible = true;
              d.depth = -1;);
QLMR_REGISTER(objBevuDromDTimeBlock, d.sprite = sprBevuDromDTimeBlockEmpty; d.solid = true; d.visible = true;
              d.depth = -1;);
QLMR_REGISTER(objBevuDromTimeBlockSounds, d.sprite = sprBevuDromATimeBlockFull; d.visible = false; d.depth = 0;);
