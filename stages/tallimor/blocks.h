/*
 * Declares one class per block or prop, with state held in double fields that are also listed in
 * QLMR_VARS. Classes derived from objBlock are found by tests for that type, while others that
 * need to stop things place a separate objBlock, and some keep its id to remove it later. The
 * flame and the explosion are built on objPlayerKiller instead. The pieces reach each other
 * through global switches, collision handlers and ids rather than stored pointers.
 */
#pragma once
// The course's blocks and props, most of them lies: hidden coin blocks, shiny
// blocks that smash, fake and invisible blocks, switch blocks, the ding and
// mystery blocks, dipping clouds, the one-shot flame, explosions and debris.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stages/tallimor/markers.h"

class objTallimorCoinBlock : public engine::Instance {
  QLMR_OBJECT(objTallimorCoinBlock, engine::Instance, 22030)
 public:
  double flag = 0, idd = 0;
  QLMR_VARS(flag, idd)
  void ev_create() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorBlockCoin : public engine::Instance {
  QLMR_OBJECT(objTallimorBlockCoin, engine::Instance, 22031)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objTallimorCloud : public engine::Instance {
  QLMR_OBJECT(objTallimorCloud, engine::Instance, 22032)
 public:
  void ev_begin_step() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorFlameTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorFlameTrigger, engine::Instance, 22033)
 public:
  // 0 idle, 1 armed, 2 fired; the collision handler itself only makes the step from 1 to 2.
  double flag = 0;
  QLMR_VARS(flag)
  void ev_create() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorFlameUp : public objPlayerKiller {
  QLMR_OBJECT(objTallimorFlameUp, objPlayerKiller, 22034)
 public:
  void ev_create() override;
  void ev_animation_end() override;
};

// Looks like a block, stands on a hidden one, and smashes.
class objTallimorShinyBlock : public engine::Instance {
  QLMR_OBJECT(objTallimorShinyBlock, engine::Instance, 22035)
 public:
  // Id of the objBlock placed by ev_create; ev_destroy removes it along with this instance, so no
  // unseen wall is left standing.
  double a = engine::noone;
  QLMR_VARS(a)
  void ev_create() override;
  void ev_destroy() override;
};

// The miniboss arena's walls.
class objTallimorShinyBlock2 : public objBlock {
  QLMR_OBJECT(objTallimorShinyBlock2, objBlock, 22036)
 public:
  void ev_create() override;
};

class objTallimorBlockFake : public engine::Instance {
  QLMR_OBJECT(objTallimorBlockFake, engine::Instance, 22037)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& b);
  void col_objPlayer(objPlayer& kid);
};

class objTallimorBlockFake2 : public engine::Instance {
  QLMR_OBJECT(objTallimorBlockFake2, engine::Instance, 22038)
 public:
  void ev_create() override;
  void col_objPlayer(objPlayer& kid);
};

// Solid until switch 0 opens it; then it vanishes at a touch.
class objTallimorBlockFakeTrigger : public engine::Instance {
  QLMR_OBJECT(objTallimorBlockFakeTrigger, engine::Instance, 22039)
 public:
  // flag turns 1 when the switch opens the block; a is the id of the objBlock that keeps it solid
  // until then.
  double flag = 0, a = engine::noone;
  QLMR_VARS(flag, a)
  void ev_create() override;
  void ev_step() override;
  void col_objPlayer(objPlayer& kid);
};

class objTallimorBlockInvis : public objBlock {
  QLMR_OBJECT(objTallimorBlockInvis, objBlock, 22040)
 public:
  void ev_create() override;
  void ev_step() override;
};

class objTallimorTriggerBlock : public objBlock {
  QLMR_OBJECT(objTallimorTriggerBlock, objBlock, 22041)
 public:
  // Index into global.trigger. ev_create puts it back to 0, so a creator must set it after the
  // instance is made.
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
};

class objTallimorDingBlock : public objBlock {
  QLMR_OBJECT(objTallimorDingBlock, objBlock, 22042)
 public:
  void ev_create() override {}
  void ev_step() override;
};

class objTallimorMysteryBlock : public objBlock {
  QLMR_OBJECT(objTallimorMysteryBlock, objBlock, 22043)
 public:
  // Becomes 1 at the first knock and stays so, which limits the block to a single mushroom.
  double used = 0;
  QLMR_VARS(used)
  void ev_create() override;
  void ev_step() override;
};

// Named ahead because the mushroom's handler takes it by reference; code that uses its members
// needs the full type.
class objTallimorGoombaTower;

class objTallimorMushroom : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorMushroom, objTallimorDoNotDeactivate, 22044)
 public:
  // moving is 0 while it rises out of the block and 1 after; the sign of spd is the walking
  // direction, and yspd is the fall per step, grown by grv.
  double moving = 0, spd = 2, grv = 0.2, yspd = 0;
  QLMR_VARS(moving, spd, grv, yspd)
  void ev_create() override;
  void ev_step() override;
  void col_objTallimorGoombaTower(objTallimorGoombaTower& tower);
  void col_objPlayer(objPlayer& kid);
};

class objTallimorExplosion : public objPlayerKiller {
  QLMR_OBJECT(objTallimorExplosion, objPlayerKiller, 22045)
 public:
  void ev_create() override;
  void ev_animation_end() override;
};

class objTallimorBlockDebris : public objTallimorDoNotDeactivate {
  QLMR_OBJECT(objTallimorBlockDebris, objTallimorDoNotDeactivate, 22046)
 public:
  void ev_create() override;
  void ev_end_step() override;
};

// Scale given to the Kid by the mushroom; put back when he dies or restarts.
inline constexpr double kTallimorBigKid = 3.5;
