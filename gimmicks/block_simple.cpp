/*
 * Gives the simple blocks, platforms and fields of the stages their behaviour through engine
 * events, with the registrations at the end binding sprites, solidity, depth and collision
 * handlers. Most classes find the player by testing for it around their own position, and several
 * read global.grav so that they also work upside down. Moving platforms settle their speeds in
 * their own step and then pass through platformCarryStep, which carries the rider. The push block
 * spreads its work over the step, collision and end step events, which share the positions saved
 * in the step. Toggle blocks replace themselves with their counterpart, and balance platforms are
 * paired by pid at room start.
 */
#include "gimmicks/block_simple.h"

#include <cmath>

#include "assets/ids/blocks.h"
#include "frame/globals.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stageflow/roomsets.h"

using namespace engine;

// ---- Template solids -----------------------------------------------------

void objMirvoBlockWithShadow::ev_create() {
  depth = 0;
  shadow_dist = 2;
  // In the star and final stages the room renderer draws the blocks itself.
  if (!scrIsStarStage() && !scrIsFinalStage()) visible = true;
}

// Draws the shadow alone, shifted left and down by shadow_dist; the block's own mask sprite is not
// drawn here.
void objMirvoBlockWithShadow::ev_draw() {
  draw_sprite_ext(sprMirvoBlockShadow, 0, x - shadow_dist, y + shadow_dist, image_xscale, image_yscale, image_angle,
                  -1, 1);
}

void objBlockInvis::ev_step() {
  // The block is solid and holds the player outside it, so a gap of up to 1 counts as touching.
  // Testing visible first makes the sound play once, on the step that reveals the block.
  if (!visible && instance_exists<objPlayer>() && rle(distance_to_object(*this, objPlayer::kIndex), 1)) {
    audio_play_sound(sndBlockChange, 0, false);
    visible = true;
  }
}

void objBlockInvis::ev_alarm(int n) {
  if (n == 0) y += 96;
}

void objBlockFake::col_objPlayer(objPlayer&) {
  audio_play_sound(sndBlockChange, 0, false);
  instance_destroy();
}

void objBossBlock::ev_step() {
  int i = static_cast<int>(itemNum);
  // The index is checked before the list is read, so an itemNum outside bossItem simply leaves the
  // block standing. The test runs each step, so the block goes as soon as its item is set.
  if (i >= 0 && i < static_cast<int>(global.bossItem.size()) && truth(global.bossItem[static_cast<size_t>(i)]))
    instance_destroy();
}

void objBreakableBlock::col_objBullet(objBullet& other) {
  instance_destroy();
  other.instance_destroy();
  audio_play_sound(sndBlockCrash, 0, false);
}

void objBreakableBlock::ev_room_start() {
  if (scrIsBedoRoom()) sprite_index = sprBedoBreakableBlock;
}

// ---- Classic moving platforms --------------------------------------------

void objMovingPlatform::ev_create() {
  Parent::ev_create();
  bounce = 1;
}

void objMovingPlatformNoBounce::ev_create() {
  Parent::ev_create();
  // Has to follow the parent's create event, so that this value replaces whatever bounce was set
  // there.
  bounce = 0;
}

void objMovingPlatform::ev_step() {
  if (speed == 0 && yspeed == 0) return;
  if (truth(bounce)) {
    if (!place_free(*this, x + hspeed, y)) hspeed = -static_cast<double>(hspeed);
    // Vertical speed sits in one of two fields, upward in yspeed and downward in vspeed, so
    // turning round also swaps fields: yspeed = -2 becomes vspeed = 2, and vspeed = 2 becomes
    // yspeed = -2.
    if (!place_free(*this, x, y + vspeed + yspeed)) {
      if (vspeed == 0) {
        vspeed = -yspeed;
        yspeed = 0;
      } else {
        yspeed = -static_cast<double>(vspeed);
        vspeed = 0;
      }
    }
  }
  platformCarryStep(*this);
}

// Moves a platform's rider and the platform's own yspeed share. The rider is looked for 2 pixels
// away on the side gravity pulls from; it always follows vertically, but sideways only where it
// has room, so a platform cannot push it into a wall.
void platformCarryStep(objPlatform& p) {
  if (Instance* f = instance_place(p, p.x, p.y - 2 * global.grav, objPlayer::kIndex)) {
    f->y += p.vspeed + p.yspeed;
    if (place_free(*f, f->x + p.hspeed, f->y)) f->x += p.hspeed;
  }
  // Only yspeed is added by hand; vspeed and hspeed are the engine's own motion, and adding them
  // here would count them twice.
  p.y += p.yspeed;
  // Restores the split the bounce code relies on: vspeed = -3 moves over to yspeed, and a positive
  // yspeed moves over to vspeed.
  if (p.vspeed < 0) {
    p.yspeed = p.vspeed;
    p.vspeed = 0;
  }
  if (p.yspeed > 0) {
    p.vspeed = p.yspeed;
    p.yspeed = 0;
  }
}

void objBlockRise::ev_step() {
  if (yspeed == 0) {
    // Shifting the block by minus the player's speed is the same as testing the player's next
    // position, with one gravity step added. With vspeed 3 and grav 1 the block is tested 4
    // higher, so it starts just as the player lands.
    if (objPlayer* k = first<objPlayer>())
      if (place_meeting(*this, x, y - k->vspeed - global.grav, objPlayer::kIndex)) yspeed = -2;
  }
  Parent::ev_step();
}

void objBlockFall::ev_step() {
  if (vspeed == 0) {
    // Same landing test as objBlockRise, but the motion starts in vspeed because it goes down.
    // Once that is set the test is skipped until vspeed is 0 again.
    if (objPlayer* k = first<objPlayer>())
      if (place_meeting(*this, x, y - k->vspeed - global.grav, objPlayer::kIndex)) vspeed = 2;
  }
  Parent::ev_step();
}

// ---- Push block ----------------------------------------------------------

void objPushBlock::ev_step() {
  xPrev = x;
  yPrev = y;
  h = 0;
  // The player must touch the side and hold the button towards the block. A block with no ground
  // under it cannot be pushed, which the third test ensures by clearing h.
  if (place_meeting(*this, x - 1, y, objPlayer::kIndex) && scrButtonCheck(global.rightButton)) h = pushSpeed;
  if (place_meeting(*this, x + 1, y, objPlayer::kIndex) && scrButtonCheck(global.leftButton)) h = -pushSpeed;
  if (!place_meeting(*this, x, y + sign(grav), objBlock::kIndex)) h = 0;
  v += grav;
  // The speed limit works in both directions, keeping the sign of v.
  if (std::fabs(v) - maxFallSpeed > 0) v = sign(v) * maxFallSpeed;
  // Pushing moves whole pixels only: a pushSpeed of 1.5 moves 1. Each pixel is tested, so the
  // block stops flush against an obstacle, and it stops as soon as its ground ends instead of
  // sliding on past the edge.
  const int hn = static_cast<int>(std::trunc(std::fabs(h)));
  for (int i = 0; i < hn; ++i) {
    x += sign(h);
    if (place_meeting(*this, x, y, objBlock::kIndex)) {
      x -= sign(h);
      break;
    }
    if (!place_meeting(*this, x, y + sign(grav), objBlock::kIndex)) break;
  }
  // Collisions place a mask at the nearest pixel, so a fall of under half a pixel
  // never reaches the ground it rests on: ground one pixel ahead stops it too, or
  // a resting block would creep into the ground by a fifth of a pixel a step.
  if (place_meeting(*this, x, y + v, objBlock::kIndex) || (v != 0 && place_meeting(*this, x, y + sign(v), objBlock::kIndex))) {
    // With something in the way the fall goes pixel by pixel up to contact: v = 3.7 tries at most
    // 3 pixels. Clearing v afterwards keeps a resting block from building up speed.
    const int vn = static_cast<int>(std::trunc(std::fabs(v)));
    for (int i = 0; i < vn; ++i) {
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
  // The collision handlers put the block back here, so this must come after both the push and the
  // fall.
  xMoved = x;
  yMoved = y;
}

void objPushBlock::ev_end_step() {
  // A push that ends with the player on neither side is taken back. Both coordinates return to the
  // start of the step, so any fall made in that step is undone too.
  if (h != 0 && !place_meeting(*this, x - 1, y, objPlayer::kIndex) && !place_meeting(*this, x + 1, y, objPlayer::kIndex)) {
    x = xPrev;
    y = yPrev;
  }
}

// Sets the block to where ev_step left it, so contact with another block cannot leave it anywhere
// else. The bullet handler does the same.
void objPushBlock::col_objBlock(objBlock&) {
  x = xMoved;
  y = yMoved;
}

void objPushBlock::col_objBullet(objBullet&) {
  x = xMoved;
  y = yMoved;
}

// ---- Toggle blocks -------------------------------------------------------

void objToggleBlockEmpty::ev_create() {
  ready = 0;
  // The swap waits 5 steps. Without the wait, the button press that created this block could also
  // swap it straight back.
  alarm[0] = 5;
}
void objToggleBlockEmpty::ev_alarm(int n) {
  if (n == 0) ready = 1;
}
void objToggleBlockEmpty::ev_step() {
  if (scrButtonCheckPressed(global.shootButton) && truth(ready)) {
    instance_create<objToggleBlockFull>(x, y);
    instance_destroy();
  }
}

void objToggleBlockFull::ev_create() {
  ready = 0;
  alarm[0] = 5;
  image_speed = 0.5;
}
void objToggleBlockFull::ev_alarm(int n) {
  if (n == 0) ready = 1;
}
void objToggleBlockFull::ev_step() {
  if (scrButtonCheckPressed(global.shootButton) && truth(ready)) {
    instance_create<objToggleBlockEmpty>(x, y);
    instance_destroy();
  }
}
void objToggleBlockFull::ev_end_step() {
  // The empty form is not solid, so the player may be standing inside when it turns full. The test
  // comes at the end of the step, after movement.
  if (place_meeting(*this, x, y, objPlayer::kIndex)) scrKillPlayer();
}

// ---- Balance platform ----------------------------------------------------

void objBalancePlatform::ev_create() {
  other_platform = 0;
  yspeed = 0;
  pid = 0;
}

void objBalancePlatform::ev_room_start() {
  const double me = id, mine = pid;
  // Each platform writes its own id into the others with the same pid, so two that share a pid end
  // up pointing at each other. Room start is late enough for both to exist.
  with<objBalancePlatform>([&](objBalancePlatform& o) {
    if (o.id != me && o.pid == mine) o.other_platform = me;
  });
}

void objBalancePlatform::ev_step() {
  if (other_platform == 0) return;
  const double g = global.grav;
  // The flags record whether 2 more pixels are free. When the way first closes, move_contact_solid
  // uses up the remaining gap once. For g = 1 the angle 180 + 90 is 270, down; for g = -1 it is
  // 90, up.
  if (place_free(*this, x, y + 2 * g)) {
    canmove_down = 1;
  } else if (canmove_down == 1) {
    canmove_down = 0;
    move_contact_solid(*this, 180 + 90 * g, 2);
  }
  if (place_free(*this, x, y - 2 * g)) {
    canmove_up = 1;
  } else if (canmove_up == 1) {
    canmove_up = 0;
    move_contact_solid(*this, 180 - 90 * g, 2);
  }
  // The partner may be gone by now, so the pointer is tested before use. Its canmove_up is
  // whatever its own step last stored.
  auto* partner = static_cast<objBalancePlatform*>(find_instance(other_platform));
  objPlayer* k = first<objPlayer>();
  if (partner && k && place_meeting(*this, x, y - 2 * g, objPlayer::kIndex) && truth(k->onPlatform) &&
      truth(canmove_down) && truth(partner->canmove_up)) {
    // Both sides move by the same 2 pixels in opposite directions, and the player goes along so as
    // to stay on top.
    y += 2 * g;
    with<objPlayer>([g](objPlayer& p) { p.y += 2 * g; });
    partner->y -= 2 * g;
  }
}

// ---- Fields ----------------------------------------------------------------

void objElevatorBlockUp::ev_step() {
  // Frames 0 and 1 stand for the two gravity directions; any other frame is left alone.
  if (image_index == 0 && global.grav == -1) image_index = 1;
  if (image_index == 1 && global.grav == 1) image_index = 0;
}

void objElevatorBlockUp::ev_room_start() {
  if (scrIsBedoRoom()) {
    sprite_index = sprBedoElevatorBlockUp;
    depth = 4;
  }
}

void objElevatorBlockDown::ev_step() {
  if (image_index == 0 && global.grav == -1) image_index = 1;
  if (image_index == 1 && global.grav == 1) image_index = 0;
}

void objWindField::ev_create() {
  image_speed = 0.3;
  hsp = -2;
  animT = 0;
}

void objWindField::ev_draw() {
  // The shift is wrapped into 0 to 32, and fmod keeps the sign, hence the correction below. With
  // animT = 5 and hsp = -2, -10 becomes 22: source columns 0 to 10 go to x + 22 and columns 10 to
  // 32 to x, which closes the tile without a gap.
  double off = std::fmod(engine::round(animT * hsp), 32.0);
  if (off < 0) off += 32;
  draw_sprite_part_ext(sprite_index, 0, 0, 0, 32 - off, 32, x + off, y, 1, 1, 16777215, 0.5);
  draw_sprite_part_ext(sprite_index, 0, 32 - off, 0, off, 32, x, y, 1, 1, 16777215, 0.5);
}

void objWaterUnrefreshing::col_objPlayer(objPlayer& other) {
  // Multiplying by grav measures speed along the pull: with grav = -1 a vspeed of -5 counts as 5
  // and becomes -2. Movement against gravity is not slowed.
  if (other.vspeed * global.grav > 2) other.vspeed = 2 * global.grav;
}

QLMR_REGISTER(objMirvoBlockWithShadow, d.sprite = sprMiniBlockMask; d.visible = false; d.solid = true; d.depth = -105;);
QLMR_REGISTER(objSlipBlock, d.sprite = sprSlipBlockMask; d.visible = false; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objBlockInvis, d.sprite = sprBlock; d.visible = false; d.solid = true; d.depth = 0;);
// Not solid, so the player can enter it and trigger the collision handler that removes it.
QLMR_REGISTER(objBlockFake, d.sprite = sprBlock; d.visible = true; d.solid = false; d.depth = 0;
              d.collide(&objBlockFake::col_objPlayer););
QLMR_REGISTER(objSlideBlock, d.sprite = sprSlideBlock; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objSlideBlockL, d.sprite = sprSlideBlockL; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objSlideBlockR, d.sprite = sprSlideBlockR; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objBossBlock, d.sprite = sprBlock; d.solid = true; d.depth = 1;);
QLMR_REGISTER(objBreakableBlock, d.sprite = sprBreakableBlock; d.solid = true; d.depth = 0;
              d.collide(&objBreakableBlock::col_objBullet););
QLMR_REGISTER(objMiniBlock, d.sprite = sprMiniBlockMask; d.visible = false; d.solid = true; d.depth = 100;);
QLMR_REGISTER(objMovingPlatform, d.sprite = sprMovingPlatform; d.depth = 1;);
QLMR_REGISTER(objMovingPlatformNoBounce, d.sprite = sprMovingPlatform; d.depth = 1;);
QLMR_REGISTER(objBlockRise, d.sprite = sprBlock; d.depth = 1;);
QLMR_REGISTER(objBlockFall, d.sprite = sprBlock; d.depth = 1;);
QLMR_REGISTER(objSidewaysPlatform, d.sprite = sprSidewaysPlatform; d.depth = 1;);
QLMR_REGISTER(objPushBlock, d.sprite = sprBlock; d.solid = true; d.depth = 0; d.collide(&objPushBlock::col_objBlock);
              d.collide(&objPushBlock::col_objBullet););
QLMR_REGISTER(objToggleBlockEmpty, d.sprite = sprToggleBlockEmpty; d.depth = 0;);
QLMR_REGISTER(objToggleBlockFull, d.sprite = sprToggleBlockFull; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objBalancePlatform, d.sprite = sprMovingPlatform; d.depth = 0;);
QLMR_REGISTER(objElevatorBlockUp, d.sprite = sprElevatorBlockUp; d.depth = 0;);
QLMR_REGISTER(objElevatorBlockDown, d.sprite = sprElevatorBlockDown; d.depth = 0;);
QLMR_REGISTER(objWindField, d.sprite = sprWindField; d.depth = 0;);
QLMR_REGISTER(objWaterUnrefreshing, d.sprite = sprWaterUnrefreshing; d.depth = -50;
              d.collide(&objWaterUnrefreshing::col_objPlayer););
