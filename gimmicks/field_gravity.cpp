/*
 * Changes the Kid's global modes when he touches an object or when a room starts. The gravity
 * flippers, flip blocks and coins first test the mode they are about to change, so they act only
 * from the state they accept. The kill blocks test gravity too, but they only kill. The small-Kid
 * swap has no such test and relies on destroying itself after one use. The two room-start markers
 * set their mode whatever it was before.
 */
#include "gimmicks/field_gravity.h"

#include "assets/ids/hazards.h"
#include "assets/rooms.h"
#include "frame/globals.h"
#include "gimmicks/hazard_common.h"
#include "gimmicks/objBlock.h"
#include "player/player.h"
#include "stageflow/objSave.h"

using namespace engine;

// Works only while global.grav is 1; objGravityDown is the mirror case for -1. A Kid who stays
// inside the arrow is therefore not flipped on every step.
void objGravityUp::col_objPlayer(objPlayer&) {
  if (req(global.grav, 1)) scrFlipGrav();
}
void objGravityDown::col_objPlayer(objPlayer&) {
  if (req(global.grav, -1)) scrFlipGrav();
}

void objFlipBlockUp::ev_create() { djump = 0; }
// The setting is 0 from creation, so a block uses scrFlipGravNoDjump unless it is given a non-zero
// djump afterwards.
void objFlipBlockUp::col_objPlayer(objPlayer&) {
  if (!req(global.grav, 1)) return;
  if (truth(djump))
    scrFlipGrav();
  else
    scrFlipGravNoDjump();
}
void objFlipBlockDown::ev_create() { djump = 0; }
void objFlipBlockDown::col_objPlayer(objPlayer&) {
  if (!req(global.grav, -1)) return;
  if (truth(djump))
    scrFlipGrav();
  else
    scrFlipGravNoDjump();
}

// Deadly at any gravity other than 1, and without effect at 1. The Down block kills under the
// opposite rule.
void objKidBlockUp::col_objPlayer(objPlayer&) {
  if (rne(global.grav, 1)) scrKillPlayer();
}
void objKidBlockDown::col_objPlayer(objPlayer&) {
  if (rne(global.grav, -1)) scrKillPlayer();
}

void objRoomStartVPlayer::ev_room_start() { global.playerV = 1; }

void objVCoinA::ev_create() { image_speed = 0.15; }
// Coins A and B work in turn: A needs playerV 0 and leaves 1, B needs 1 and leaves 0. A coin
// touched in the wrong mode stays in place.
void objVCoinA::col_objPlayer(objPlayer&) {
  if (!req(global.playerV, 0)) return;
  global.playerV = 1;
  hazards::play(sndVCoin);
  instance_destroy();
}
void objVCoinB::ev_create() { image_speed = 0.15; }
void objVCoinB::col_objPlayer(objPlayer&) {
  if (!req(global.playerV, 1)) return;
  global.playerV = 0;
  hazards::play(sndVCoin);
  instance_destroy();
}

void objDotkidSwap::ev_create() { starStage1SaveDestroy = 0; }

// The order matters: the mode and the mask change first, so the wall test below sees the Kid at
// his new size.
void objDotkidSwap::col_objPlayer(objPlayer& other) {
  global.dotkid = truth(global.dotkid) ? 0 : 1;
  scrSetPlayerMask(other);
  hazards::play(sndDotkidChange);
  if (room == rStarLevel1) {
    // A Kid growing back beside a wall slides out of it towards the swap's line.
    double sx = x;
    with<objPlayer>([sx](objPlayer& p) {
      // Stops once he is free or less than one pixel from the line. With sx 100 and p.x 110.5 he
      // goes at most to 100.5; without the distance limit he could hop between 100.5 and 99.5 for
      // ever.
      while (place_meeting(p, p.x, p.y, objBlock::kIndex) && std::fabs(p.x - sx) >= 1) {
        if (p.x > sx)
          p.x -= 1;
        else
          p.x += 1;
      }
    });
  }
  if (truth(starStage1SaveDestroy)) {
    with<objSave>([](objSave& s) {
      if (truth(s.starStage1SaveDestroy)) s.instance_destroy();
    });
  }
  // The swap must go, or a Kid still overlapping it would change size again on the next step.
  instance_destroy();
}

void objRoomStartDotkid::ev_room_start() {
  global.dotkid = 1;
  with<objPlayer>([](objPlayer& p) { scrSetPlayerMask(p); });
}

QLMR_REGISTER(objGravityUp, d.sprite = sprGravityUp; d.depth = 0; d.collide(&objGravityUp::col_objPlayer););
QLMR_REGISTER(objGravityDown, d.sprite = sprGravityDown; d.depth = 0; d.collide(&objGravityDown::col_objPlayer););
QLMR_REGISTER(objFlipBlockUp, d.sprite = sprFlipBlockUp; d.depth = 0; d.collide(&objFlipBlockUp::col_objPlayer););
QLMR_REGISTER(objFlipBlockDown, d.sprite = sprFlipBlockDown; d.depth = 0;
              d.collide(&objFlipBlockDown::col_objPlayer););
QLMR_REGISTER(objKidBlockUp, d.sprite = sprKidBlockUp; d.depth = 0; d.collide(&objKidBlockUp::col_objPlayer););
QLMR_REGISTER(objKidBlockDown, d.sprite = sprKidBlockDown; d.depth = 0; d.collide(&objKidBlockDown::col_objPlayer););
QLMR_REGISTER(objRoomStartVPlayer, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objVCoinA, d.sprite = sprVCoinA; d.depth = 0; d.collide(&objVCoinA::col_objPlayer););
QLMR_REGISTER(objVCoinB, d.sprite = sprVCoinB; d.depth = 0; d.collide(&objVCoinB::col_objPlayer););
QLMR_REGISTER(objDotkidSwap, d.sprite = sprDotkidChanger; d.depth = 0; d.collide(&objDotkidSwap::col_objPlayer););
QLMR_REGISTER(objRoomStartDotkid, d.sprite = -1; d.depth = 0;);
