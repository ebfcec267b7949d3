/*
 * Turns bullet hits on the pastel spikes into movement or water, and lets green water trade blocks
 * for placeholders. A hit on a black spike sets `hspeed` and `moving`, and its step then watches
 * for a block ahead. A hit on an emitter goes through `pour`, which makes the water and sends it
 * off. Green water replaces the block it overlaps during its step; the placeholder decides in the
 * end step whether to put a block back.
 */
#include "gimmicks/hazard_pastel.h"

#include "assets/ids/hazards.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"

using namespace engine;

namespace {
template <class S>
void black_shot(S& s, objBullet& bullet) {
  // Read first, since the push depends on which way the bullet flew: an `hspeed` of -16 gives -1,
  // and so a glide at -2.
  double d = sign(bullet.hspeed);
  bullet.instance_destroy();
  // A spike already gliding still uses up the bullet but is not pushed again.
  if (!req(s.moving, 0)) return;
  // A block within 2 pixels stops the push, unless green water has opened it.
  if (!place_meeting(s, s.x + 2 * d, s.y, objBlock::kIndex) ||
      place_meeting(s, s.x, s.y, objPastelGreenWater::kIndex)) {
    s.hspeed = 2 * d;
    s.moving = 1;
  }
}

template <class S>
void black_step(S& s) {
  if (!truth(s.moving)) return;
  // Tests the place the spike is about to enter, not where it stands. While green water covers the
  // spike the test is skipped, so it glides on through blocks.
  if (!place_meeting(s, s.x, s.y, objPastelGreenWater::kIndex) &&
      place_meeting(s, s.x + s.hspeed, s.y, objBlock::kIndex)) {
    // Closes the gap that is left, which is less than one step. `hspeed` must still be set here,
    // because it gives the greatest distance to move.
    move_contact_solid(s, s.direction, std::fabs(s.hspeed));
    s.hspeed = 0;
    // Back at rest, so the next bullet can push it again.
    s.moving = 0;
  }
}

// Pours one water at the spike; hs/vs give the flow direction.
template <class W, class S>
Instance* pour(S& s, objBullet& bullet, double hs, double vs) {
  bullet.instance_destroy();
  Instance* w = instance_create<W>(s.x, s.y);
  // Overwritten by each shot, so `a` names the newest water only; earlier ones flow on.
  s.a = w->id;
  // A zero leaves that axis as the water was created. With `waterSpeed` 2, an `hs` of -1 gives an
  // `hspeed` of -2.
  if (hs != 0) w->hspeed = hs * s.waterSpeed;
  if (vs != 0) w->vspeed = vs * s.waterSpeed;
  return w;
}
}  // namespace

// The two black spikes each have a `moving` of their own and no common base that holds it, so both
// go through the templates above.
#define QLMR_BLACK_EVENTS(Cls)                                              \
  void Cls::ev_create() { moving = 0; }                                     \
  void Cls::ev_step() { black_step(*this); }                                \
  void Cls::col_objBullet(objBullet& other) { black_shot(*this, other); }
QLMR_BLACK_EVENTS(objPastelBlackDown)
QLMR_BLACK_EVENTS(objPastelBlackUp)
#undef QLMR_BLACK_EVENTS

#define QLMR_EMITTER_EVENTS(Cls, Water, HS, VS)                     \
  void Cls::ev_create() {                                           \
    destroy = 0;                                                    \
    waterSpeed = 2;                                                 \
  }                                                                 \
  void Cls::col_objBullet(objBullet& other) {                       \
    pour<Water>(*this, other, HS, VS);                              \
    if (truth(destroy)) instance_destroy();                         \
  }
QLMR_EMITTER_EVENTS(objPastelBlueDown, objWater2, 0, 1)
QLMR_EMITTER_EVENTS(objPastelBlueRight, objWater2, 1, 0)
QLMR_EMITTER_EVENTS(objPastelGreenDown, objPastelGreenWater, 0, 1)
QLMR_EMITTER_EVENTS(objPastelGreenUp, objPastelGreenWater, 0, -1)
QLMR_EMITTER_EVENTS(objPastelGreenLeft, objPastelGreenWater, -1, 0)
QLMR_EMITTER_EVENTS(objPastelGreenRight, objPastelGreenWater, 1, 0)
#undef QLMR_EMITTER_EVENTS

#define QLMR_SCALED_EMITTER_EVENTS(Cls, HS, VS)                     \
  void Cls::ev_create() {                                           \
    destroy = 0;                                                    \
    waterSpeed = 2;                                                 \
    waterXScale = 1;                                                \
    waterYScale = 1;                                                \
  }                                                                 \
  void Cls::col_objBullet(objBullet& other) {                       \
    Instance* w = pour<objWater2>(*this, other, HS, VS);            \
    w->image_xscale = waterXScale;                                  \
    w->image_yscale = waterYScale;                                  \
    if (truth(destroy)) instance_destroy();                         \
  }
QLMR_SCALED_EMITTER_EVENTS(objPastelBlueUp, 0, -1)
QLMR_SCALED_EMITTER_EVENTS(objPastelBlueLeft, -1, 0)
#undef QLMR_SCALED_EMITTER_EVENTS

void objPastelGreenWater::ev_step() {
  // One block a step; a plain jump-through platform is never taken.
  Instance* blk = instance_place(*this, x, y, objBlock::kIndex);
  // Renewed every step, platforms included, and noone when nothing overlaps.
  collide = blk ? blk->id : noone;
  if (blk && blk->object_index != objPlatform::kIndex) {
    Instance* p = instance_create<objPlaceholderBlock>(blk->x, blk->y);
    a = p->id;
    // The sprite gives the placeholder its mask as well as its look; without one its overlap test
    // in the end step would have nothing to work with.
    p->sprite_index = blk->sprite_index;
    p->visible = blk->visible;
    blk->instance_destroy();
  }
}

// Starts hidden, but the water that makes it then copies the block's own `visible` over this.
void objPlaceholderBlock::ev_create() {
  place_index = objBlock::kIndex;
  visible = false;
}

void objPlaceholderBlock::ev_end_step() {
  // Any green water keeps the block away: if two waters cross the spot together, it returns once
  // the second has left too.
  if (!place_meeting(*this, x, y, objPastelGreenWater::kIndex)) {
    instance_create(x, y, static_cast<int>(place_index));
    instance_destroy();
  }
}

QLMR_REGISTER(objPastelBlackDown, d.sprite = sprPastelBlackDown; d.depth = 0;
              d.collide(&objPastelBlackDown::col_objBullet););
QLMR_REGISTER(objPastelBlackUp, d.sprite = sprPastelBlackUp; d.depth = -1;
              d.collide(&objPastelBlackUp::col_objBullet););
QLMR_REGISTER(objPastelBlueDown, d.sprite = sprPastelBlueDown; d.depth = 0;
              d.collide(&objPastelBlueDown::col_objBullet););
QLMR_REGISTER(objPastelBlueUp, d.sprite = sprPastelBlueUp; d.depth = 0; d.collide(&objPastelBlueUp::col_objBullet););
QLMR_REGISTER(objPastelBlueLeft, d.sprite = sprPastelBlueLeft; d.depth = 0;
              d.collide(&objPastelBlueLeft::col_objBullet););
QLMR_REGISTER(objPastelBlueRight, d.sprite = sprPastelBlueRight; d.depth = 0;
              d.collide(&objPastelBlueRight::col_objBullet););
QLMR_REGISTER(objPastelGreenDown, d.sprite = sprPastelGreenDown; d.depth = 0;
              d.collide(&objPastelGreenDown::col_objBullet););
QLMR_REGISTER(objPastelGreenUp, d.sprite = sprPastelGreenUp; d.depth = 0;
              d.collide(&objPastelGreenUp::col_objBullet););
QLMR_REGISTER(objPastelGreenLeft, d.sprite = sprPastelGreenLeft; d.depth = 0;
              d.collide(&objPastelGreenLeft::col_objBullet););
QLMR_REGISTER(objPastelGreenRight, d.sprite = sprPastelGreenRight; d.depth = 0;
              d.collide(&objPastelGreenRight::col_objBullet););
QLMR_REGISTER(objPastelGreenWater, d.sprite = sprPastelGreenWater; d.depth = -49;);
// No sprite by default; the water hands over that of the block it took.
QLMR_REGISTER(objPlaceholderBlock, d.sprite = -1; d.depth = 0;);
