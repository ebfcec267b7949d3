/*
 * Gives the pushable box and boulder their numbers and lets objPushBlock::ev_step move them, then
 * handles what breaks or sticks on contact. The collision handlers destroy one or both of the
 * partners, while blood on either breakable floor goes through the shared tavlo::stick_blood. The
 * registrations at the end tie each class to its sprite, solidity, depth and handlers; a new col_
 * method needs its own d.collide line there.
 */
#include "stages/tavlo/blocks.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "assets/ids/tavlo.h"
#include "assets/ids/wimbola.h"
#include "player/objPlayer.h"
#include "player/player.h"

using namespace engine;

// The base create event is not called from here, so whatever the push block needs at the start has
// to be set in this body; the same goes for the boulder.
void objTavloBox::ev_create() {
  pushSpeed = 2;
  grav = 0.2;
  maxFallSpeed = 9;
  h = v = 0;
  xPrev = yPrev = xMoved = yMoved = 0;
}

void objTavloBoulder::ev_create() {
  pushSpeed = 1;
  grav = 0.3;
  maxFallSpeed = 18;
  h = v = 0;
  xPrev = yPrev = xMoved = yMoved = 0;
  rot = 0;
}

void objTavloBoulder::ev_step() {
  // The base step goes first so that the wall tests and h below reflect this step's movement, not
  // the last one's.
  objPushBlock::ev_step();
  // Turns only while it rolls free of walls on both sides.
  if (!place_meeting(*this, x + 1, y, objBlock::kIndex) && !place_meeting(*this, x - 1, y, objBlock::kIndex)) {
    // Draw angles grow counter-clockwise, so a positive h turns the boulder clockwise. At 2
    // degrees a step a full turn takes 180 steps, and with h at 0 the angle stays as it is.
    if (h > 0) rot -= 2;
    if (h < 0) rot += 2;
  }
}

void objTavloBoulder::ev_draw() {
  // The angle goes to the draw call alone; image_angle is untouched, so turning does not change
  // the collision shape.
  draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, rot, 16777215, 1);
}

void objTavloBoulder::col_objTavloSpikeUp(objTavloSpikeUp& other) {
  other.instance_destroy();
  audio_play_sound(sndBossHit, 0, false);
}
void objTavloBoulder::col_objTavloSpikeRight(objTavloSpikeRight& other) {
  other.instance_destroy();
  audio_play_sound(sndBossHit, 0, false);
}
void objTavloBoulder::col_objTavloSpikeDown(objTavloSpikeDown& other) {
  other.instance_destroy();
  audio_play_sound(sndBossHit, 0, false);
}

void objTavloBoulder::col_objTavloMultiUseFloor(objTavloMultiUseFloor& other) {
  other.instance_destroy();
  instance_destroy();
  audio_play_sound(sndBreak, 0, false);
}

void objTavloLeafBreakBlock::col_objBullet(objBullet& other) {
  instance_destroy();
  // The shot is spent with the block, so it does not fly on to a leaf behind it.
  other.instance_destroy();
  audio_play_sound(sndTavloLeaves, 0, false);
}

void objTavloMultiUseFloor::ev_create() {
  image_index = 0;
  image_alpha = 1;
  // Animation is stopped because the frame selects the look: rTavloStage6 sets image_index to 1 in
  // its creation code, and that frame must hold.
  image_speed = 0;
}

void objTavloMultiUseFloor::ev_step() {
  if (place_meeting(*this, x, y, objPlayer::kIndex)) {
    image_alpha = 0;
  } else {
    if (image_alpha < 1) image_alpha += 0.05;
    // Repeated steps of 0.05 need not land exactly on 1, so an overshoot is cut off.
    if (image_alpha > 1) image_alpha = 1;
  }
}

// Puts the drop back where it was before this step's move, then advances it towards the floor one
// axis at a time, by no more than its own speed. With hspeed -3 and vspeed 4 it goes left by at
// most 3, then down by at most 4.
void tavlo::stick_blood(objBlood& drop, const Instance& floor) {
  drop.x = drop.xprevious;
  drop.y = drop.yprevious;
  scrMoveContactObject(drop, sign(drop.hspeed), 0, std::fabs(drop.hspeed), floor.id);
  scrMoveContactObject(drop, 0, sign(drop.vspeed), std::fabs(drop.vspeed), floor.id);
  // Cleared only now because both moves above read hspeed and vspeed, which speed = 0 wipes.
  // Gravity has to go too, or the drop would start falling again.
  drop.speed = 0;
  drop.gravity = 0;
}

void objTavloMultiUseFloor::col_objBlood(objBlood& other) { tavlo::stick_blood(other, *this); }
void objTavloBreakeableBlock2::col_objBlood(objBlood& other) { tavlo::stick_blood(other, *this); }

QLMR_REGISTER(objTavloBox, d.sprite = sprTavloBox; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objTavloBoulder, d.sprite = sprTavloBoulder; d.solid = true; d.depth = 0;
              d.collide(&objTavloBoulder::col_objTavloSpikeUp); d.collide(&objTavloBoulder::col_objTavloSpikeRight);
              d.collide(&objTavloBoulder::col_objTavloSpikeDown);
              d.collide(&objTavloBoulder::col_objTavloMultiUseFloor););
QLMR_REGISTER(objTavloLeafBreakBlock, d.sprite = sprTavloLeafBreakBlock; d.solid = true; d.depth = 0;
              d.collide(&objTavloLeafBreakBlock::col_objBullet););
QLMR_REGISTER(objTavloMultiUseFloor, d.sprite = sprTavloBreakeableBlock; d.depth = 0;
              d.collide(&objTavloMultiUseFloor::col_objBlood););
QLMR_REGISTER(objTavloBreakeableBlock2, d.sprite = sprTavloBreakeablBlock2; d.depth = 0;
              d.collide(&objTavloBreakeableBlock2::col_objBlood););
// Higher depths are drawn first, so at 10 the spikes appear behind the blocks at 0.
QLMR_REGISTER(objTavloSpikeUp, d.sprite = sprTavloSpikeUp; d.depth = 10;);
QLMR_REGISTER(objTavloSpikeRight, d.sprite = sprTavloSpikeRight; d.depth = 10;);
QLMR_REGISTER(objTavloSpikeDown, d.sprite = sprTavloSpikeDown; d.depth = 10;);
QLMR_REGISTER(objTavloSpikeLeft, d.sprite = sprTavloSpikeLeft; d.depth = 10;);
QLMR_REGISTER(objTavloMiniUp, d.sprite = sprTavloMiniUp; d.depth = 10;);
QLMR_REGISTER(objTavloMiniRight, d.sprite = sprTavloMiniRight; d.depth = 10;);
QLMR_REGISTER(objTavloMiniDown, d.sprite = sprTavloMiniDown; d.depth = 10;);
QLMR_REGISTER(objTavloMiniLeft, d.sprite = sprTavloMiniLeft; d.depth = 10;);
