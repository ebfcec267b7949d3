/*
 * Runs the pulsing warp and the blocks that a jet opens, and registers them along with the
 * platform and the scenery. The warp animates each step but picks its outcome only on touching the
 * player. The special blocks keep no timer: each step looks for the jet afresh and sets solidity
 * and picture together, so a block closes on the first step that finds none.
 */
#include "stages/elbrom/furniture.h"

#include "assets/ids/elbrom.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "stages/elbrom/waters.h"
#include "stageflow/shared.h"
#include "stageflow/stage.h"

using namespace engine;

void objPasteloftWarp::ev_create() {
  pSize = 1;
  pMag = 0.2;
  objRoomChanger::ev_create();
}

void objPasteloftWarp::ev_step() {
  // Widens while it flattens: the y pulse runs half a period behind.
  image_xscale = pSize + scrOscillate(pMag, 50, 0);
  image_yscale = pSize + scrOscillate(pMag, 50, 25);
  // The tilt's period is 40 against the pulse's 50, so the two fall back into line only every 200.
  image_angle = scrOscillate(20, 40, 0);
}

void objPasteloftWarp::col_objPlayer(objPlayer& other) {
  // Returns before the ordinary room change, so that never receives a negative index; room 0 still
  // counts as a real target.
  if (rlt(roomTo, 0)) {
    createStageEndScreen();
    return;
  }
  objRoomChanger::col_objPlayer(other);
}

void PasteloftSpecialBlock::ev_step() {
  // Looked for over the block's closed cell, not the blank picture's empty
  // box, so a block stays open for the whole passage of the jet instead of
  // closing around the Kid every other step.
  double w = sprite_get_width(closedSprite()) * image_xscale, h = sprite_get_height(closedSprite()) * image_yscale;
  // The far edges count as inside, hence the - 1: a block 32 wide at x 64 tests 64 to 95 and
  // ignores a jet that starts in the next cell.
  if (collision_rectangle(x, y, x + w - 1, y + h - 1, objPastelGreenWaterSpecial2::kIndex, false, true, this)) {
    solid = false;
    sprite_index = sprPasteloftBlank;
  } else {
    solid = true;
    sprite_index = closedSprite();
  }
}

QLMR_REGISTER(objPasteloftWarp, d.sprite = sprPasteloftWarp; d.depth = 0;
              d.collide(&objPasteloftWarp::col_objPlayer););
QLMR_REGISTER(objPasteloftBlockSpecial, d.sprite = sprPasteloftBlock; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlockSpecial2, d.sprite = sprPasteloftBlock16_2; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlockSpecial3, d.sprite = sprPasteloftBlock3; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objPasteloftPlatform, d.sprite = sprPasteloftPlatform; d.depth = 1;);
// Some of these share a picture and depth with the special blocks above but are not registered as
// solid.
QLMR_REGISTER(objPasteloftBlock, d.sprite = sprPasteloftBlock; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlock2, d.sprite = sprPasteloftBlock2; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlock3, d.sprite = sprPasteloftBlock3; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlock16_1, d.sprite = sprPasteloftBlock16_1; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlock16_2, d.sprite = sprPasteloftBlock16_2; d.depth = 100;);
QLMR_REGISTER(objPasteloftBlock16_3, d.sprite = sprPasteloftBlock16_3; d.depth = 100;);
QLMR_REGISTER(objPasteloftHeader, d.sprite = sprPasteloftHeader1; d.depth = 0;);
QLMR_REGISTER(objPasteloftHeader2, d.sprite = sprPasteloftHeader2; d.depth = 0;);
QLMR_REGISTER(objPasteloftVCtrl, d.sprite = -1; d.depth = 0;);
