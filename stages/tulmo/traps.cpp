/*
 * Holds the pieces that change a room around the Kid. The warp acts on a touch outside the room's
 * bounds. The two blocks and the hidden spike poll a trigger entry in their step event, latch it
 * in triggered and then change for good. Blocks and vines also take user event 0 from the theme
 * code to change their look. The deactivation region works once: it puts a rectangle to sleep,
 * wakes what must keep running, lays a floor and removes itself.
 */
#include "stages/tulmo/traps.h"

#include "assets/ids/blocks.h"
#include "assets/ids/hazards.h"
#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "frame/objects.h"
#include "frame/objWorld.h"
#include "gimmicks/hazard_triggers.h"
#include "gimmicks/objBetterBlock.h"
#include "player/player.h"
#include "stages/tulmo/barrels.h"
#include "stages/tulmo/lava.h"
#include "stages/tulmo/theme.h"

using namespace engine;

// ---- Edge warp ---------------------------------------------------------------------

void objTulmoRTM_Warp::ev_create() {
  objRoomChanger::ev_create();
  addX = 0;
  addY = 0;
}

// The Kid keeps everything, gravity included: wrapped back across the room
// left, shifted by the warp's offset, he stands where the next room goes on.
void objTulmoRTM_Warp::col_kid(objPlayer& kid) {
  // A Kid who touches the warp while still inside the room, borders included, is left alone; the
  // jump waits until he has crossed an edge.
  if (kid.x >= 0 && kid.x <= room_width && kid.y >= 0 && kid.y <= room_height) return;
  // In a room 800 wide, a Kid at x -5 lands at 795 and one at 806 lands at 6, before addX is
  // added. The two axes are handled separately, so leaving by a corner wraps both.
  if (kid.x < 0) kid.x += room_width;
  if (kid.x > room_width) kid.x -= room_width;
  if (kid.y < 0) kid.y += room_height;
  if (kid.y > room_height) kid.y -= room_height;
  kid.x += addX;
  kid.y += addY;
  room_goto(static_cast<int>(roomTo));
}

// ---- Trigger blocks ----------------------------------------------------------------

namespace {
int blockLook() { return tulmoIce() ? sprTulmoBlockSurvival_1b : sprTulmoBlockSurvival_1a; }
}  // namespace

void objTulmoBlockTriggerFadeIn::ev_create() {
  sprite_index = sprTulmoBlockSurvival_1a;
  // Starts with the empty mask as well as zero alpha, so the block can be neither seen nor hit
  // until its trigger is set.
  mask_index = sprTulmoNull;
  image_alpha = 0;
  image_speed = 0;
  trg = 1;
  triggered = 0;
}

void objTulmoBlockTriggerFadeIn::ev_step() {
  if (hazards::trigger_set(trg) && req(triggered, 0)) {
    // Takes the mask from the look worn at this moment; a later theme change swaps the sprite but
    // leaves this mask in place.
    mask_index = sprite_index;  // solid from this step on, still unseen
    alarm[0] = 1;
    triggered = 1;
  }
}

void objTulmoBlockTriggerFadeIn::ev_alarm(int n) {
  if (n != 0) return;
  if (image_alpha < 1) {
    // Adds 0.025 a step, about 40 steps from unseen to opaque. The alarm re-arms itself until
    // then, and the last call pins alpha to 1.
    image_alpha += 0.025;
    alarm[0] = 1;
  } else {
    image_alpha = 1;
  }
}

void objTulmoBlockTriggerFadeIn::ev_user(int n) {
  if (n == 0) sprite_index = blockLook();
}

void objTulmoBlockTriggerFadeOut::ev_create() {
  sprite_index = sprTulmoBlockSurvival_1a;
  mask_index = sprBlockMask;
  image_alpha = 1;
  image_speed = 0;
  trg = 0;
  triggered = 0;
  alphaSpd = 0.02;
}

void objTulmoBlockTriggerFadeOut::ev_step() {
  if (req(triggered, 0) && hazards::trigger_set(trg)) {
    alarm[0] = 1;
    mask_index = sprTulmoNull;  // passable from this step on, still fully drawn
    triggered = 1;
  }
}

void objTulmoBlockTriggerFadeOut::ev_alarm(int n) {
  if (n != 0) return;
  if (image_alpha > 0) {
    // At the default 0.02 the fade takes about 50 steps, after which the block destroys itself.
    // alphaSpd must be positive, or alpha would not reach 0 and the alarm would re-arm without
    // end.
    image_alpha -= alphaSpd;
    alarm[0] = 1;
  } else {
    instance_destroy();
  }
}

void objTulmoBlockTriggerFadeOut::ev_user(int n) {
  // Swaps the picture alone. The mask was set explicitly, so a block that has turned passable
  // stays so across a theme change.
  if (n == 0) sprite_index = blockLook();
}

void objTulmoTriggerVisible::ev_create() {
  visible = false;
  trg = 2;
  triggered = 0;
}

void objTulmoTriggerVisible::ev_step() {
  if (req(triggered, 0) && hazards::trigger_set(trg)) {
    visible = true;
    triggered = 1;
  }
}

void objTulmoTriggerVisible::col_kid(objPlayer&) {
  // Visibility doubles as the deadly flag: before the trigger, the Kid passes through unharmed.
  if (visible) scrKillPlayer();
}

// ---- Theme vines -------------------------------------------------------------------

namespace {
// Frozen, a vine has no mask at all: the Kid falls past it.
void vineTheme(Instance& v, int fire, int ice) {
  if (tulmoIce()) {
    v.sprite_index = ice;
    v.mask_index = sprTulmoNull;
  } else {
    v.sprite_index = fire;
    v.mask_index = v.sprite_index;
  }
}
}  // namespace

void objTulmoVineR::ev_create() { image_speed = 0.2; }
void objTulmoVineR::ev_user(int n) {
  if (n == 0) vineTheme(*this, sprTulmoVineJumpR, sprIceVineR);
}
void objTulmoVineL::ev_create() { image_speed = 0.2; }
void objTulmoVineL::ev_user(int n) {
  if (n == 0) vineTheme(*this, sprTulmoVineJumpL, sprIceVineL);
}

// ---- Deactivation region -----------------------------------------------------------

void objTulmoDeactivateRegion::ev_create() { min_X = min_Y = max_X = max_Y = 0; }

void objTulmoDeactivateRegion::col_touch(Instance&) { event_user(0); }

void objTulmoDeactivateRegion::ev_user(int n) {
  if (n != 0) return;
  // The last two numbers are used as width and height, despite their names, measured from min_X
  // and min_Y.
  instance_deactivate_region(min_X, min_Y, max_X, max_Y, true, false);
  // Has to follow the deactivation, since these objects may stand inside the rectangle and must go
  // on running.
  for (int o : {objTulmoFinalSegment_Top::kIndex, objTulmoFinalSegment_Depth::kIndex, objWorld::kIndex,
                objImprovedSmoothingMode::kIndex, objBetterBlockCtrl::kIndex, objGameOver::kIndex})
    instance_activate_object(o);
  // Nothing below wakes again, so a Kid dropping back would fall through its
  // sleeping floors: a floor along the rectangle's top closes the way down.
  auto* floor = instance_create<objBlock>(min_X, min_Y);
  // Stretches one 32-pixel block over the whole width: a max_X of 800 gives a scale of 25.
  floor->image_xscale = max_X / 32;
  floor->sprite_index = sprTulmoBlockSurvival_1a;
  floor->image_speed = 0;
  floor->visible = true;
  instance_destroy();
}

QLMR_REGISTER(objTulmoRTM_Warp, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide(&objTulmoRTM_Warp::col_kid););
QLMR_REGISTER(objTulmoBlockTriggerFadeIn, d.sprite = sprTulmoBlockSurvival_1a; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objTulmoBlockTriggerFadeOut, d.sprite = sprTulmoBlockSurvival_1a; d.solid = true; d.depth = 10;);
QLMR_REGISTER(objTulmoTriggerVisible, d.sprite = sprSpikeRight; d.visible = false; d.depth = 0;
              d.collide(&objTulmoTriggerVisible::col_kid););
QLMR_REGISTER(objTulmoVineR, d.sprite = sprTulmoVineJumpR; d.depth = 0;);
QLMR_REGISTER(objTulmoVineL, d.sprite = sprTulmoVineJumpL; d.depth = 0;);
QLMR_REGISTER(objTulmoDeactivateRegion, d.sprite = sprTriggerMask; d.visible = false; d.depth = 0;
              d.collide_index(objPlayer::kIndex, &objTulmoDeactivateRegion::col_touch);
              d.collide_index(objTulmoBarrelPlayerLaunch::kIndex, &objTulmoDeactivateRegion::col_touch););
