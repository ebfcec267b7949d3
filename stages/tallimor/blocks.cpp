/*
 * Gives the blocks and props their behaviour, mostly by splitting what is seen from what is solid.
 * Some are solid objects that start unseen and show themselves when the Kid is near; others are
 * pictures over an objBlock whose id they keep, so that picture and solid can go separately.
 * Global switches, a touch or a hit from below move them on, and flags keep one-time changes from
 * repeating. The mystery block links several pieces: it releases the mushroom, which then travels
 * by itself and changes the tower or the Kid it meets.
 */
#include "stages/tallimor/blocks.h"

#include "assets/ids/blocks.h"
#include "assets/ids/tallimor.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "player/player.h"
#include "stages/tallimor/goombas.h"
#include "stages/tallimor/traps.h"

using namespace engine;

namespace {
double placeBlock(const Instance& at) { return instance_create<objBlock>(at.x, at.y)->id; }
void destroyId(double id) {
  if (Instance* i = find_instance(id)) i->instance_destroy();
}
// Up to 1 px away counts, because a solid block keeps the Kid beside it and he need not overlap
// it.
bool kidWithin1(const Instance& self) {
  return instance_exists<objPlayer>() && distance_to_object(self, objPlayer::kIndex) <= 1;
}
}  // namespace

// ---- Coin block and coin ---------------------------------------------------------------

void objTallimorCoinBlock::ev_create() {
  flag = 0;
  idd = 0;
}

void objTallimorCoinBlock::col_objPlayer(objPlayer& kid) {
  // Only a Kid coming up from below, once.
  if (!(kid.yprevious > kid.y && kid.y > bbox_bottom() && req(flag, 0))) return;
  flag = 1;
  visible = true;
  solid = true;
  kid.vspeed = 0;
  // This class is not an objBlock itself, so movers that test for objBlock, such as the mushroom,
  // need this one to be stopped.
  instance_create<objBlock>(x, y);
  instance_create<objTallimorBlockCoin>(x + 16, y + 16);
  hazards::play(sndTallimorCoin);
}

void objTallimorBlockCoin::ev_create() {
  image_speed = 0;
  image_index = 3;
}

void objTallimorBlockCoin::ev_step() {
  // The goal lies 2 px past the removal height, as lerp closes only 15% of the gap each step and
  // never passes its goal: 34 px shrinks to under 2 after 18 steps.
  y = lerp(y, ystart - 34, 0.15);
  if (y < ystart - 32) instance_destroy();
}

// ---- Cloud and flame -------------------------------------------------------------------

void objTallimorCloud::ev_begin_step() { y = ystart; }
// The dip is set from ystart, not added to y, so a Kid who stays on it holds the cloud 4 px down;
// ev_begin_step lifts it again as each step starts.
void objTallimorCloud::col_objPlayer(objPlayer&) { y = ystart + 4; }

void objTallimorFlameTrigger::ev_create() { flag = 0; }

void objTallimorFlameTrigger::col_objPlayer(objPlayer&) {
  // 0 is waiting, 1 is armed and 2 is spent: a touch does nothing before the flag is 1, and a
  // second touch starts no second flame.
  if (!req(flag, 1)) return;
  flag = 2;
  // The flame bursts at one fixed place, wherever the strip stands.
  instance_create<objTallimorFlameUp>(304, 1060);
  hazards::play(sndTallimorLongFire);
  with<objTallimorWideplatformTrigger1>([](objTallimorWideplatformTrigger1& t) { t.flag = 3; });
}

void objTallimorFlameUp::ev_create() { image_speed = 0.16; }
void objTallimorFlameUp::ev_animation_end() { instance_destroy(); }

// ---- Shiny, fake, invisible and switch blocks ------------------------------------------

void objTallimorShinyBlock::ev_create() {
  image_speed = 0.2;
  a = placeBlock(*this);
}
void objTallimorShinyBlock::ev_destroy() { destroyId(a); }

void objTallimorShinyBlock2::ev_create() { image_speed = 0.2; }

void objTallimorBlockFake::ev_create() { image_speed = 0; }
void objTallimorBlockFake::col_objBullet(objBullet& b) { b.instance_destroy(); }
void objTallimorBlockFake::col_objPlayer(objPlayer&) {
  hazards::play(sndBlockChange);
  instance_destroy();
}

void objTallimorBlockFake2::ev_create() { image_speed = 0.2; }
void objTallimorBlockFake2::col_objPlayer(objPlayer&) {
  hazards::play(sndBlockChange);
  instance_destroy();
}

void objTallimorBlockFakeTrigger::ev_create() {
  flag = 0;
  a = placeBlock(*this);
}
void objTallimorBlockFakeTrigger::ev_step() {
  if (truth(global.trigger[0]) && req(flag, 0)) {
    flag = 1;
    // From here the picture has nothing solid of its own beneath it, and flag 1 lets the next
    // touch remove it.
    destroyId(a);
  }
}
void objTallimorBlockFakeTrigger::col_objPlayer(objPlayer&) {
  if (!req(flag, 1)) return;
  hazards::play(sndBlockChange);
  instance_destroy();
}

void objTallimorBlockInvis::ev_create() { image_speed = 0.2; }
void objTallimorBlockInvis::ev_step() {
  if (visible || !kidWithin1(*this)) return;
  hazards::play(sndBlockChange);
  visible = true;
}

void objTallimorTriggerBlock::ev_create() {
  image_speed = 0.2;
  trg = 0;
}
void objTallimorTriggerBlock::ev_step() {
  int i = static_cast<int>(trg);
  // An index outside the switch list leaves the block standing instead of reading past the end.
  // After creation trg is 0, which watches switch 0 until it is set otherwise.
  if (i >= 0 && i < static_cast<int>(global.trigger.size()) && truth(global.trigger[i])) instance_destroy();
}

void objTallimorDingBlock::ev_step() {
  if (visible || !kidWithin1(*this)) return;
  audio_stop_sound(sndTallimorDingBlock);
  hazards::play(sndTallimorDingBlock);
  visible = true;
}

// ---- Mystery block and mushroom --------------------------------------------------------

void objTallimorMysteryBlock::ev_create() {
  image_speed = 0.2;
  used = 0;
}

void objTallimorMysteryBlock::ev_step() {
  if (!req(used, 0) || !instance_exists<objPlayer>() || !place_meeting(*this, x, y + 1, objPlayer::kIndex)) return;
  used = 1;
  instance_create<objTallimorMushroom>(x, y);
  sprite_index = sprTallimorEmptyBlock;
  image_speed = 0;
  hazards::play(sndTallimorMysteryBlock);
  with<objTallimorDingBlock>([](objTallimorDingBlock& d) { d.instance_destroy(); });
}

void objTallimorMushroom::ev_create() {
  moving = 0;
  spd = 2;
  grv = 0.2;
  yspd = 0;
}

void objTallimorMushroom::ev_step() {
  // Rises 1 px a step for 32 steps without looking for blocks, since it starts inside the mystery
  // block, which is an objBlock.
  if (req(moving, 0)) {
    y -= 1;
    if (y <= ystart - 32) moving = 1;
  }
  // The step it clears the block it already moves on.
  if (!req(moving, 1)) return;
  // Looks a whole stride ahead, then closes the gap pixel by pixel: with spd 2 and a wall 1 px off
  // it moves 1 px, then turns round.
  if (place_meeting(*this, x + spd, y, objBlock::kIndex)) {
    while (place_meeting(*this, x + sign(spd), y, objBlock::kIndex)) x -= sign(spd);
    spd = -spd;
  } else {
    x += spd;
  }
  // Falls only without a block 1 px below. yspd grows by 0.2 a step (0.2, 0.4, 0.6), and an
  // overlap after the move is undone upwards, which also ends the fall.
  if (!place_meeting(*this, x, y + 1, objBlock::kIndex)) {
    yspd += grv;
    y += yspd;
    while (place_meeting(*this, x, y, objBlock::kIndex)) {
      y -= 1;
      yspd = 0;
    }
  }
}

void objTallimorMushroom::col_objTallimorGoombaTower(objTallimorGoombaTower& tower) {
  // The lift comes before the scaling, so the height read is still the old one: 32 px at scale 1
  // gives 128, just what growth to scale 5 adds.
  tower.y -= tower.sprite_height() * 4;
  tower.image_xscale = 5;
  tower.image_yscale = tower.image_xscale;
  tower.ev_user(0);
  hazards::play(sndTallimorMushroom);
  instance_destroy();
}

void objTallimorMushroom::col_objPlayer(objPlayer& kid) {
  kid.image_xscale = kTallimorBigKid;
  hazards::play(sndTallimorMushroom);
  instance_destroy();
}

// ---- Explosion and debris --------------------------------------------------------------

void objTallimorExplosion::ev_create() {
  image_xscale = 10;
  image_yscale = image_xscale;
  image_speed = 0.5;
}
void objTallimorExplosion::ev_animation_end() { instance_destroy(); }

// No starting speed is set here, so a piece just drops unless its creator gives it one.
void objTallimorBlockDebris::ev_create() {
  image_speed = 0;
  gravity = 0.2;
}

// Gone once it has left view 0.
void objTallimorBlockDebris::ev_end_step() {
  if (bbox_right() < view_xview[0] || bbox_left() > view_xview[0] + view_wview[0] || bbox_top() > view_yview[0] + view_hview[0] ||
      bbox_bottom() < view_yview[0])
    instance_destroy();
}

QLMR_REGISTER(objTallimorCoinBlock, d.sprite = sprTallimorEmptyBlock; d.visible = false;
              d.collide(&objTallimorCoinBlock::col_objPlayer););
QLMR_REGISTER(objTallimorBlockCoin, d.sprite = sprTallimorCoin; d.depth = -5;);
QLMR_REGISTER(objTallimorCloud, d.sprite = sprTallimorCloud; d.depth = -20; d.collide(&objTallimorCloud::col_objPlayer););
QLMR_REGISTER(objTallimorFlameTrigger, d.sprite = sprTriggerMask; d.visible = false;
              d.collide(&objTallimorFlameTrigger::col_objPlayer););
QLMR_REGISTER(objTallimorFlameUp, d.sprite = sprTallimorFlameUp;);
QLMR_REGISTER(objTallimorShinyBlock, d.sprite = sprTallimorShinyBlock; d.depth = 1;);
QLMR_REGISTER(objTallimorShinyBlock2, d.sprite = sprTallimorShinyBlock; d.solid = true; d.visible = true;);
QLMR_REGISTER(objTallimorBlockFake, d.sprite = sprTallimorFakeBlock2; d.depth = -50;
              d.collide(&objTallimorBlockFake::col_objBullet); d.collide(&objTallimorBlockFake::col_objPlayer););
QLMR_REGISTER(objTallimorBlockFake2, d.sprite = sprTallimorShinyBlock; d.collide(&objTallimorBlockFake2::col_objPlayer););
QLMR_REGISTER(objTallimorBlockFakeTrigger, d.sprite = sprTallimorFakeBlock2;
              d.collide(&objTallimorBlockFakeTrigger::col_objPlayer););
// Solid but unseen from the start, so the Kid is stopped by it before ev_step shows it.
QLMR_REGISTER(objTallimorBlockInvis, d.sprite = sprTallimorShinyBlock; d.visible = false; d.solid = true;);
QLMR_REGISTER(objTallimorTriggerBlock, d.sprite = sprTallimorShinyBlock; d.visible = true; d.solid = true;);
QLMR_REGISTER(objTallimorDingBlock, d.sprite = sprTallimorDingBlock; d.visible = false; d.solid = true;);
QLMR_REGISTER(objTallimorMysteryBlock, d.sprite = sprTallimorMysteryBlock; d.visible = true; d.solid = true;);
QLMR_REGISTER(objTallimorMushroom, d.sprite = sprTallimorMushroom; d.visible = true;
              d.collide(&objTallimorMushroom::col_objTallimorGoombaTower); d.collide(&objTallimorMushroom::col_objPlayer););
QLMR_REGISTER(objTallimorExplosion, d.sprite = sprTallimorExplosion; d.depth = -200;);
QLMR_REGISTER(objTallimorBlockDebris, d.sprite = sprTallimorBlockDebris; d.visible = true;);
