/*
 * Glides a block to its target along a sine ease; a target changed in mid-glide restarts t at 0
 * from the current position, so the block doesn't jump, and after move_dur steps its position is
 * left alone.
 */
#include "final/boss_phase1/moving_block.h"

#include "frame/scripts.h"

using namespace engine;

void objMirvoMovingBlock::ev_create() {
  objBetterBlock::ev_create();
  target_x = last_target_x = from_x = x;
  target_y = last_target_y = from_y = y;
  move_dur = 60;
  t = 0;
}

void objMirvoMovingBlock::ev_step() {
  if (!req(target_x, last_target_x) || !req(target_y, last_target_y)) {
    from_x = x;
    from_y = y;
    last_target_x = target_x;
    last_target_y = target_y;
    t = 0;
  }
  if (t < move_dur) {
    t += 1;
    x = scrMirvoEaseInOutSine(t, from_x, target_x, move_dur);
    y = scrMirvoEaseInOutSine(t, from_y, target_y, move_dur);
  }
}

QLMR_REGISTER(objMirvoMovingBlock, d.sprite = sprBlockMask; d.solid = false; d.visible = false;);
