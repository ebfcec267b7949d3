/*
 * Declares blocks, platforms and fields that work through engine events: an ev_ override runs at
 * its moment in an instance's life, and a col_ method receives the other party of a contact. Types
 * built on objBlock or objPlatform inherit that base's behaviour and add to it, while those built
 * directly on engine::Instance take nothing from objBlock. Tunable numbers are plain double
 * members that are also listed in QLMR_VARS. Several ev_create overrides set them again, and then
 * the value from ev_create is the one that holds after creation.
 */
#pragma once
// Template solids that each add one small rule, the classic moving platforms,
// the push block, toggle blocks, balance platforms, and the elevator, wind and
// still-water fields.
#include "gimmicks/objBlock.h"

class objPlayer;
class objBullet;

class objMirvoBlockWithShadow : public objBlock {
  QLMR_OBJECT(objMirvoBlockWithShadow, objBlock, 14001)
  QLMR_DRAW_ONLY_PICTURES(objMirvoBlockWithShadow);
 public:
  double shadow_dist = 2;
  QLMR_VARS(shadow_dist)
  void ev_create() override;
  void ev_draw() override;
};

class objSlipBlock : public objBlock {
  QLMR_OBJECT(objSlipBlock, objBlock, 14002)
 public:
  // Both this initialiser and ev_create give 0.2, so a new default has to be changed in both
  // places.
  double slip = 0.2;
  QLMR_VARS(slip)
  void ev_create() override { slip = 0.2; }
};

class objBlockInvis : public objBlock {
  QLMR_OBJECT(objBlockInvis, objBlock, 49)
 public:
  void ev_step() override;
  void ev_alarm(int n) override;
};

// Derives from engine::Instance rather than objBlock, so code that works on objBlock never
// receives one; its one reaction is to the Kid's touch.
class objBlockFake : public engine::Instance {
  QLMR_OBJECT(objBlockFake, engine::Instance, 14004)
 public:
  void col_objPlayer(objPlayer& other);
};

class objSlideBlock : public objBlock {
  QLMR_OBJECT(objSlideBlock, objBlock, 14005)
 public:
  // The L and R children replace ev_create without calling this one, so a block leaves creation
  // with -2, 0 or 2 depending on its type.
  double h = 0;
  QLMR_VARS(h)
  void ev_create() override { h = 0; }
};

class objSlideBlockL : public objSlideBlock {
  QLMR_OBJECT(objSlideBlockL, objSlideBlock, 14006)
 public:
  void ev_create() override { h = -2; }
};

class objSlideBlockR : public objSlideBlock {
  QLMR_OBJECT(objSlideBlockR, objSlideBlock, 14007)
 public:
  void ev_create() override { h = 2; }
};

class objBossBlock : public objBlock {
  QLMR_OBJECT(objBossBlock, objBlock, 14008)
 public:
  double itemNum = 0;
  QLMR_VARS(itemNum)
  void ev_create() override { itemNum = 0; }
  void ev_step() override;
};

class objBreakableBlock : public objBlock {
  QLMR_OBJECT(objBreakableBlock, objBlock, 14009)
 public:
  void col_objBullet(objBullet& other);
  void ev_room_start() override;
};

class objMiniBlock : public objBlock {
  QLMR_OBJECT(objMiniBlock, objBlock, 14010)
};

// ---- Classic moving platforms --------------------------------------------

// One step of a moving platform's own motion: the Kid on it is carried first,
// then upward motion (held in yspeed) is applied here and downward left in vspeed.
void platformCarryStep(objPlatform& p);

class objMovingPlatform : public objPlatform {
  QLMR_OBJECT(objMovingPlatform, objPlatform, 63)
 public:
  double bounce = 1;
  QLMR_VARS(bounce)
  void ev_create() override;
  void ev_step() override;
};

class objMovingPlatformNoBounce : public objMovingPlatform {
  QLMR_OBJECT(objMovingPlatformNoBounce, objMovingPlatform, 64)
 public:
  void ev_create() override;
};

// Overrides ev_step again, so the step inherited from objMovingPlatform runs only if this override
// calls it. Creation still comes from objMovingPlatformNoBounce.
class objBlockRise : public objMovingPlatformNoBounce {
  QLMR_OBJECT(objBlockRise, objMovingPlatformNoBounce, 14022)
 public:
  void ev_step() override;
};

class objBlockFall : public objMovingPlatformNoBounce {
  QLMR_OBJECT(objBlockFall, objMovingPlatformNoBounce, 14023)
 public:
  void ev_step() override;
};

class objSidewaysPlatform : public objMovingPlatform {
  QLMR_OBJECT(objSidewaysPlatform, objMovingPlatform, 14024)
};

// ---- Push block ----------------------------------------------------------

class objPushBlock : public objBlock {
  QLMR_OBJECT(objPushBlock, objBlock, 86)
 public:
  // The class has no ev_create of its own, so these initialisers are what give a new block its
  // speeds and zeroed movement records.
  double pushSpeed = 2, grav = 0.2, maxFallSpeed = 9, h = 0, v = 0, xMoved = 0, yMoved = 0, xPrev = 0, yPrev = 0;
  QLMR_VARS(pushSpeed, grav, maxFallSpeed, h, v, xMoved, yMoved, xPrev, yPrev)
  void ev_step() override;
  void ev_end_step() override;
  void col_objBlock(objBlock& other);
  void col_objBullet(objBullet& other);
};

// ---- Toggle blocks -------------------------------------------------------

class objToggleBlockEmpty : public engine::Instance {
  QLMR_OBJECT(objToggleBlockEmpty, engine::Instance, 14030)
 public:
  double ready = 0;
  QLMR_VARS(ready)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
};

// Unlike the empty type this one is an objBlock, and it alone of the pair has an end step. The two
// have no common toggle base, so each declares its own ready.
class objToggleBlockFull : public objBlock {
  QLMR_OBJECT(objToggleBlockFull, objBlock, 14031)
 public:
  double ready = 0;
  QLMR_VARS(ready)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_end_step() override;
};

// ---- Balance platform ----------------------------------------------------

class objBalancePlatform : public objPlatform {
  QLMR_OBJECT(objBalancePlatform, objPlatform, 14040)
 public:
  double pid = 0, other_platform = 0, canmove_down = 0, canmove_up = 0;
  QLMR_VARS(pid, other_platform, canmove_down, canmove_up)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};

// ---- Fields ----------------------------------------------------------------

class objElevatorBlockUp : public engine::Instance {
  QLMR_OBJECT(objElevatorBlockUp, engine::Instance, 14050)
 public:
  // Holds the sprite on its current frame; the engine would otherwise go on advancing image_index.
  void ev_create() override { image_speed = 0; }
  void ev_step() override;
  void ev_room_start() override;
};

class objElevatorBlockDown : public engine::Instance {
  QLMR_OBJECT(objElevatorBlockDown, engine::Instance, 14051)
 public:
  void ev_create() override { image_speed = 0; }
  void ev_step() override;
};

class objWindField : public engine::Instance {
  QLMR_OBJECT(objWindField, engine::Instance, 14052)
 public:
  // A negative hsp points left, since x grows to the right. animT goes up by 1 each step.
  double hsp = -2, animT = 0;
  QLMR_VARS(hsp, animT)
  void ev_create() override;
  void ev_step() override { animT += 1; }
  void ev_draw() override;
};

class objWaterUnrefreshing : public engine::Instance {
  QLMR_OBJECT(objWaterUnrefreshing, engine::Instance, 84)
 public:
  void col_objPlayer(objPlayer& other);
};
