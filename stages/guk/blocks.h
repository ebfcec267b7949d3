#pragma once
// The grapple stage's blocks: falling and moving blocks with their stop
// blocks, conveyors, electric and no-grapple blocks.
#include "gimmicks/block_simple.h"
#include "gimmicks/objBlock.h"

class objPlayer;
class objGrappleHook;

// A plain solid the stage places; the hook holds it like any block.
class objGUKGrappleBlock : public objBlock {
  QLMR_OBJECT(objGUKGrappleBlock, objBlock, 41017)
};

// Stops falling and moving blocks; for everyone else an ordinary solid.
class objGUKStopBlock : public objBlock {
  QLMR_OBJECT(objGUKStopBlock, objBlock, 41011)
};

class objGUKFallingBlock : public objBlock {
  QLMR_OBJECT(objGUKFallingBlock, objBlock, 41010)
 public:
  double touched = 0, anim_frames = 30, block = engine::noone, plat = engine::noone, rng = 0;
  QLMR_VARS(touched, anim_frames, block, plat, rng)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_outside_room() override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
  void col_hook(objGrappleHook& other);
  void col_stop(objGUKStopBlock& other);
  void touch();
};

class objGUKMovingBlockH : public objMovingPlatformNoBounce {
  QLMR_OBJECT(objGUKMovingBlockH, objMovingPlatformNoBounce, 41012)
 public:
  double spd = 0, touched = 0, anim_frames = 20, destination = 0, rng = 0;
  QLMR_VARS(spd, touched, anim_frames, destination, rng)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
  void col_hook(objGrappleHook& other);
  void col_stop(objGUKStopBlock& other);
};

// The belt; the name is spelled as the rooms know it.
class objGUKConveryor : public objBlock {
  QLMR_OBJECT(objGUKConveryor, objBlock, 41013)
 public:
  double spd = 3;
  QLMR_VARS(spd)
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_hook(objGrappleHook& other);
};

class objGUKElectricBlock : public objBlock {
  QLMR_OBJECT(objGUKElectricBlock, objBlock, 41014)
 public:
  void ev_create() override;
  void ev_draw() override;
  void col_hook(objGrappleHook& other);
  void col_objPlayer(objPlayer& other);
};

class objGUKElectricBlockOff : public objBlock {
  QLMR_OBJECT(objGUKElectricBlockOff, objBlock, 41015)
 public:
  void ev_draw() override;
};

class objGUKNoGrappleBlock : public objBlock {
  QLMR_OBJECT(objGUKNoGrappleBlock, objBlock, 41016)
 public:
  void ev_create() override { image_speed = 0.2; }
  void col_hook(objGrappleHook& other);
};

namespace guk {
// The electric blocks' look: the block, then the no-grapple sign over its middle.
void drawElectric(engine::Instance& b, int colour);
}  // namespace guk
