/*
 * Runs blocks that react to the player and the grappling hook. The falling and the horizontal
 * mover share one pattern: a collision only sets touched, the step code counts a delay from it,
 * and a stop block ends the motion by snapping the position. The conveyor shifts hooks that
 * overlap it, while the live electric block and the no-grapple block can destroy them. A falling
 * block also creates two helper instances, which it has to carry along and destroy itself.
 */
#include "stages/guk/blocks.h"

#include "assets/ids/blocks.h"
#include "assets/ids/guk.h"
#include "assets/ids/hazards.h"
#include "assets/ids/player.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "player/objPlayer.h"
#include "player/player.h"
#include "stages/guk/hook.h"

using namespace engine;

// ---- falling block ---------------------------------------------------------------

void objGUKFallingBlock::ev_create() {
  gravity = 0;
  touched = 0;
  block = noone;
  plat = noone;
  anim_frames = 30;
}

void objGUKFallingBlock::touch() {
  // Contact can repeat on every step, so the sound plays only on the change from untouched to
  // touched.
  if (!req(touched, 1)) audio_play_sound(sndGUKFallingStart, 22, false);
  touched = 1;
}

void objGUKFallingBlock::col_objPlayer(objPlayer&) { touch(); }

void objGUKFallingBlock::col_hook(objGrappleHook& h) {
  // A hook coming back empty passes over it.
  if (req(h.ext, -1) && req(h.found, 0)) return;
  touch();
}

void objGUKFallingBlock::ev_step() {
  if (req(touched, 1)) anim_frames -= 1;
  // An alarm already running is left alone, and once the helper block's id is stored it can't be
  // armed again, so the drop happens once, 75 steps after arming.
  if (req(touched, 1) && req(block, noone) && !(alarm[0] > 0)) alarm[0] = 75;
}

void objGUKFallingBlock::ev_alarm(int n) {
  if (n != 0) return;
  // A separate block of the same scale takes over as the obstacle, with a platform one pixel above
  // it; this instance then stops being solid and starts to fall.
  objBlock* b = instance_create<objBlock>(x, y);
  b->image_xscale = image_xscale;
  b->image_yscale = image_yscale;
  block = b->id;
  objPlatform* p = instance_create<objPlatform>(x, y - 1);
  p->image_xscale = image_xscale;
  plat = p->id;
  solid = false;
  gravity = 0.2;
  audio_play_sound(sndGUKFallingFall, 23, false);
}

void objGUKFallingBlock::ev_end_step() {
  // Until the drop both ids are noone, so neither lookup finds anything.
  if (Instance* b = find_instance(block)) {
    b->x = x;
    b->y = y;
  }
  if (auto* p = static_cast<objPlatform*>(find_instance(plat))) {
    // Unlike the block, the platform is not placed but given the speed to move by itself. The fall
    // is straight down, so speed equals vspeed.
    p->vspeed = speed;
    p->yspeed = speed;
  }
}

void objGUKFallingBlock::col_stop(objGUKStopBlock& s) {
  // Zero gravity means not yet falling or already landed; neither should land again.
  if (req(gravity, 0)) return;
  gravity = 0;
  // With the stop block at y 320 and a height of 64, y becomes 256, flush with its top.
  y = s.y - sprite_height();
  yprevious = y;
  show_debug_message(Value(y).str());
  audio_play_sound(sndGUKFallingLand, 24, false);
}

void objGUKFallingBlock::ev_outside_room() { instance_destroy(); }

void objGUKFallingBlock::ev_destroy() {
  audio_play_sound(sndGUKFallingLand, 24, false);
  // The helpers are instances of their own and would outlive this one.
  if (Instance* b = find_instance(block)) b->instance_destroy();
  if (Instance* p = find_instance(plat)) p->instance_destroy();
}

void objGUKFallingBlock::ev_draw() {
  const double fx = x + sprite_width() / 2, fy = y + 12;
  // Gravity is 0 before the drop too, so the helper block must also exist for this to count as
  // landed.
  const bool landed = find_instance(block) && req(gravity, 0);
  if (req(touched, 0) || landed) {
    draw_self();
    draw_sprite(sprGUKFaceSymbols, 0, fx, fy);
  } else if (anim_frames >= 0) {
    // One offset serves both axes, so the shake runs along a diagonal.
    rng = random_range(-3, 3);
    draw_sprite_ext(sprGUKFallingBlock, image_index, x + rng, y + rng, image_xscale, image_yscale, image_angle, 255,
                    image_alpha);
    draw_sprite(sprGUKFaceSymbols, 1, fx, fy);
  } else {
    draw_sprite_ext(sprGUKFallingBlock, image_index, x, y, image_xscale, image_yscale, image_angle, 128,
                    image_alpha);
    draw_sprite(sprGUKFaceSymbols, 2, fx, fy);
  }
}

QLMR_REGISTER(objGUKFallingBlock, d.sprite = sprGUKFallingBlock; d.solid = true; d.visible = true; d.depth = -1;
              d.collide(&objGUKFallingBlock::col_objPlayer); d.collide(&objGUKFallingBlock::col_hook);
              d.collide(&objGUKFallingBlock::col_stop););

QLMR_REGISTER(objGUKStopBlock, d.sprite = sprSlopeBlock; d.solid = true; d.visible = false; d.depth = -2;);
QLMR_REGISTER(objGUKGrappleBlock, d.sprite = sprSlipBlockMask; d.solid = true; d.visible = false; d.depth = -2;);

// ---- moving block ----------------------------------------------------------------

void objGUKMovingBlockH::ev_create() {
  objMovingPlatformNoBounce::ev_create();
  image_speed = 0;
  spd = 0;
  touched = 0;
  destination = 0;
  anim_frames = 20;
}

void objGUKMovingBlockH::ev_step() {
  objMovingPlatformNoBounce::ev_step();
  if (req(touched, 1)) anim_frames -= 1;
  // After the 20-step wait the speed is set again on each step, until a stop block sets
  // destination.
  if (req(touched, 1) && anim_frames <= 0 && req(destination, 0)) hspeed = spd;
}

void objGUKMovingBlockH::col_objPlayer(objPlayer&) { touched = 1; }
void objGUKMovingBlockH::col_hook(objGrappleHook&) { touched = 1; }

void objGUKMovingBlockH::col_stop(objGUKStopBlock& s) {
  destination = 1;
  hspeed = 0;
  // The 32 stands for this block's width: a stop block at x 400 parks it at 368.
  x = s.x - 32;
}

void objGUKMovingBlockH::ev_draw() {
  const bool t = req(touched, 1), arrived = req(destination, 1);
  if (!t && !arrived && anim_frames > 0) {
    draw_self();
  } else if (t && !arrived && anim_frames >= 0) {
    rng = random_range(-3, 3);
    draw_sprite_ext(sprGUKMovingBlockH, 1, x + rng, y + rng, image_xscale, image_yscale, image_angle, c_white,
                    image_alpha);
  } else if (t) {
    draw_sprite_ext(sprGUKMovingBlockH, 1, x, y, image_xscale, image_yscale, image_angle, c_white, image_alpha);
  }
}

QLMR_REGISTER(objGUKMovingBlockH, d.sprite = sprGUKMovingBlockH; d.solid = false; d.visible = true; d.depth = 0;
              d.collide(&objGUKMovingBlockH::col_objPlayer); d.collide(&objGUKMovingBlockH::col_hook);
              d.collide(&objGUKMovingBlockH::col_stop););

// ---- conveyor --------------------------------------------------------------------

void objGUKConveryor::ev_create() {
  spd = 3;
  alarm[0] = 1;
  image_speed = 0;
  if (room == rStarLevel2) depth = -210;
}

void objGUKConveryor::ev_alarm(int n) {
  if (n != 0) return;
  // One step on, once the room has set the speed.
  image_speed = std::fabs(spd) * 0.166666666666667;
  // A speed of -3 gives scale -1, which mirrors the belt about its origin; the shift by 32 makes
  // up for that. Any scale set earlier is overwritten.
  image_xscale = sign(spd);
  if (req(sign(spd), -1)) x += 32;
}

// Added on each step of contact, so at speed 3 the hook drifts 3 pixels a step.
void objGUKConveryor::col_hook(objGrappleHook& h) { h.x += spd; }

QLMR_REGISTER(objGUKConveryor, d.sprite = sprGUKConveyor; d.solid = false; d.visible = true; d.depth = 0;
              d.collide(&objGUKConveryor::col_hook););

// ---- electric and no-grapple blocks ------------------------------------------------

void guk::drawElectric(Instance& b, int colour) {
  b.draw_self();
  // A block of 96 by 64 gives 3 and 2, so the sign gets scale 2; a side under 32 gives 0 and no
  // visible sign.
  const double s = min(std::trunc(b.sprite_width() / 32), std::trunc(b.sprite_height() / 32));
  draw_sprite_ext(sprGUKNoGrappleSymbol, b.image_index, b.x + b.sprite_width() / 2, b.y + b.sprite_height() / 2, s, s,
                  b.image_angle, colour, b.image_alpha);
}

void objGUKElectricBlock::ev_create() { image_speed = 0.0666666666666667; }
void objGUKElectricBlock::ev_draw() { guk::drawElectric(*this, c_white); }
void objGUKElectricBlock::col_hook(objGrappleHook& h) {
  // A hook whose found is already 1 survives the touch.
  if (!req(h.found, 1)) h.instance_destroy();
}
void objGUKElectricBlock::col_objPlayer(objPlayer&) { scrKillPlayer(); }

QLMR_REGISTER(objGUKElectricBlock, d.sprite = sprGUKElectricBlock; d.solid = true; d.visible = true; d.depth = 0;
              d.collide(&objGUKElectricBlock::col_hook); d.collide(&objGUKElectricBlock::col_objPlayer););

void objGUKElectricBlockOff::ev_draw() { guk::drawElectric(*this, c_black); }
QLMR_REGISTER(objGUKElectricBlockOff, d.sprite = sprGUKElectricBlockOff; d.solid = true; d.visible = true;
              d.depth = 0;);

void objGUKNoGrappleBlock::col_hook(objGrappleHook& h) { h.instance_destroy(); }
QLMR_REGISTER(objGUKNoGrappleBlock, d.sprite = sprKillerBlock; d.solid = true; d.visible = false; d.depth = 0;
              d.collide(&objGUKNoGrappleBlock::col_hook););
