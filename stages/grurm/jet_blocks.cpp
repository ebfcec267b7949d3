/*
 * Turns a bullet's hit on a jet block into a moving body of water. The collision handler generated
 * for each block class calls one shared template, which takes the kind of water as a type and the
 * way it goes as two signs. Events and registrations come from two separate macro tables, so a new
 * block needs a row in both as well as its class in the header.
 */
#include "stages/grurm/jet_blocks.h"

#include "assets/ids/hazards.h"
#include "gimmicks/field_water.h"
#include "gimmicks/hazard_pastel.h"

using namespace engine;

namespace {

template <class Water, class Block>
void jet(Block& b, objBullet& bullet, double hs, double vs) {
  bullet.instance_destroy();
  Instance* w = instance_create<Water>(b.x, b.y);
  w->image_xscale = b.image_xscale;
  w->image_yscale = b.image_yscale;
  // With waterSpeed 2, an up block passes vs = -1 and the water gets vspeed -2. The axis whose
  // sign is 0 is left as the new water had it.
  if (hs != 0) w->hspeed = hs * b.waterSpeed;
  if (vs != 0) w->vspeed = vs * b.waterSpeed;
  // Comes last because the lines above still read the block's position, scale and speed. While
  // destroy is 0, every later bullet pours another jet.
  if (truth(b.destroy)) b.instance_destroy();
}

}  // namespace

// One row a block: the water it pours and the way the jet goes.
#define QLMR_JET_BLOCK_EVENTS(Cls, Water, HS, VS)                          \
  void Cls::ev_create() {                                                  \
    destroy = 0;                                                           \
    waterSpeed = 2;                                                        \
  }                                                                        \
  void Cls::col_objBullet(objBullet& bullet) { jet<Water>(*this, bullet, HS, VS); }
// y grows downward, so down is +1 and up is -1.
QLMR_JET_BLOCK_EVENTS(objGribPBDown, objWater2, 0, 1)
QLMR_JET_BLOCK_EVENTS(objGribPBUp, objWater2, 0, -1)
QLMR_JET_BLOCK_EVENTS(objGribPBLeft, objWater2, -1, 0)
QLMR_JET_BLOCK_EVENTS(objGribPBRight, objWater2, 1, 0)
QLMR_JET_BLOCK_EVENTS(objGribPGDown, objPastelGreenWater, 0, 1)
QLMR_JET_BLOCK_EVENTS(objGribPGUp, objPastelGreenWater, 0, -1)
QLMR_JET_BLOCK_EVENTS(objGribPGLeft, objPastelGreenWater, -1, 0)
QLMR_JET_BLOCK_EVENTS(objGribPGRight, objPastelGreenWater, 1, 0)
#undef QLMR_JET_BLOCK_EVENTS

#define QLMR_JET_BLOCK_REG(Cls, Sprite) \
  QLMR_REGISTER(Cls, d.sprite = Sprite; d.depth = 0; d.collide(&Cls::col_objBullet););
QLMR_JET_BLOCK_REG(objGribPBDown, sprPastelBlueDown)
QLMR_JET_BLOCK_REG(objGribPBLeft, sprPastelBlueLeft)
QLMR_JET_BLOCK_REG(objGribPBRight, sprPastelBlueRight)
QLMR_JET_BLOCK_REG(objGribPBUp, sprPastelBlueUp)
QLMR_JET_BLOCK_REG(objGribPGDown, sprPastelGreenDown)
QLMR_JET_BLOCK_REG(objGribPGLeft, sprPastelGreenLeft)
QLMR_JET_BLOCK_REG(objGribPGRight, sprPastelGreenRight)
QLMR_JET_BLOCK_REG(objGribPGUp, sprPastelGreenUp)
#undef QLMR_JET_BLOCK_REG
