/*
 * Starts a rolling boulder when the Kid touches the trigger and swaps it for a resting one at the
 * stop marker. While it rolls, the engine applies hspeed and the step event adds only the fall and
 * the turning. The two classes hand over position and scale, and the trigger looks for both of
 * them before it starts another.
 */
#include "stages/tavlo/boulder_trap.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/tavlo.h"
#include "assets/ids/wimbola.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/tavlo/blocks.h"
#include "stages/tavlo/look.h"

using namespace engine;

void objTavloTriggerBoulderTrap::col_objPlayer(objPlayer&) {
  // Checking for the resting boulder as well keeps the trigger from starting a second one after
  // the first has stopped. In rTavloStage5_and_Secret the trigger at (688, 928) creates it at
  // (848, 976), 48 pixels beyond the right edge of the 800-wide room.
  if (!instance_exists<objTavloBoulderTrap>() && !instance_exists<objTavloBoulderTrap2>())
    instance_create<objTavloBoulderTrap>(x + 160, y + 48);
  // The two arrows are created together, so finding either one means the pair is there.
  if (!instance_exists<objTavloArrow>()) {
    instance_create<objTavloArrow>(704, 976);
    instance_create<objTavloArrow>(416, 1024);
  }
}

void objTavloBoulderTrap::ev_create() {
  grav = 0.3;
  maxFallSpeed = 18;
  v = 0;
  rot = 0;
  hspeed = -2;
}

void objTavloBoulderTrap::ev_step() {
  v += grav;
  // From rest, at 0.3 a step, the limit of 18 is reached after about 60 steps.
  if (std::fabs(v) - maxFallSpeed > 0) v = sign(v) * maxFallSpeed;
  // Only the fall respects ground; the engine's hspeed carries it through walls.
  if (place_meeting(*this, x, y + v, objBlock::kIndex)) {
    // Only whole pixels are walked: a v of 4.7 gives up to 4 moves, and the one that touches a
    // block is taken back. On the ground v is 0.3 each step, so n is 0 and the boulder stays put.
    const int n = static_cast<int>(std::trunc(std::fabs(v)));
    for (int i = 0; i < n; ++i) {
      y += sign(v);
      if (place_meeting(*this, x, y, objBlock::kIndex)) {
        y -= sign(v);
        break;
      }
    }
    v = 0;
  } else {
    y += v;
  }
  // Counter-clockwise, to match the roll to the left.
  if (!place_meeting(*this, x + 1, y, objTavloDestroyLeaf_StopBoulder::kIndex)) rot += 2;
}

void objTavloBoulderTrap::ev_draw() {
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, rot, 16777215, 1);
}

void objTavloBoulderTrap::col_objTavloDestroyLeaf_StopBoulder(objTavloDestroyLeaf_StopBoulder&) {
  instance_create<objTavloBoulderTrap2>(x, y);
  // Copied by hand because the new boulder's create event is empty and sets no scale. The loop
  // reaches every resting boulder, which the trigger's check holds to this one.
  const double xs = image_xscale, ys = image_yscale;
  with<objTavloBoulderTrap2>([&](objTavloBoulderTrap2& b) {
    b.image_xscale = xs;
    b.image_yscale = ys;
  });
  instance_destroy();
}

void objTavloBoulderTrap::col_objTavloBreakeableBlock2(objTavloBreakeableBlock2& other) {
  other.instance_destroy();
  audio_play_sound(sndBreak, 0, false);
}

void objTavloBoulderTrap::col_objBullet(objBullet& other) { other.instance_destroy(); }
void objTavloBoulderTrap2::col_objBullet(objBullet& other) { other.instance_destroy(); }

QLMR_REGISTER(objTavloTriggerBoulderTrap, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objTavloTriggerBoulderTrap::col_objPlayer););
QLMR_REGISTER(objTavloDestroyLeaf_StopBoulder, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objTavloBoulderTrap, d.sprite = sprTavloBoulderTrap; d.depth = -1;
              d.collide(&objTavloBoulderTrap::col_objTavloDestroyLeaf_StopBoulder);
              d.collide(&objTavloBoulderTrap::col_objTavloBreakeableBlock2);
              d.collide(&objTavloBoulderTrap::col_objBullet););
// Solid, unlike the rolling form, which has to pass through walls.
QLMR_REGISTER(objTavloBoulderTrap2, d.sprite = sprTavloBoulderTrap; d.solid = true; d.depth = -1;
              d.collide(&objTavloBoulderTrap2::col_objBullet););
