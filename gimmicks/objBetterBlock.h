#pragma once
// The scripted moving-block family: blocks and platforms that move however
// their children like and still push, carry and crush the Kid correctly.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objPlayer;

// The family's notion of a solid: the engine's solid flag, or a scripted block.
bool scrIsBlock(const engine::Instance* inst);
bool scrIsBetterBlock(const engine::Instance* inst);
bool scrIsBetterPlatform(const engine::Instance* inst);

class objBetterBlock : public objPlatform {
  QLMR_OBJECT(objBetterBlock, objPlatform, 47)
 public:
  double bbox_tPrevious = 0, bbox_bPrevious = 0, bbox_lPrevious = 0, bbox_rPrevious = 0;
  double wasCarrying = 0;
  double player = engine::noone;
  double carry = 1;
  QLMR_VARS(bbox_tPrevious, bbox_bPrevious, bbox_lPrevious, bbox_rPrevious, wasCarrying, player, carry)

  void ev_create() override;
  void ev_user(int n) override;

  void push_horizontal();  // user event 0
  void push_vertical();    // user event 1
  void ride();             // user event 2
  void record_bbox();      // user event 3
};

class objBetterMovingPlatform : public objPlatform {
  QLMR_OBJECT(objBetterMovingPlatform, objPlatform, 62)
 public:
  double player = engine::noone;
  double wasCarrying = 0;
  double bbox_tPrevious = 0, bbox_bPrevious = 0;
  QLMR_VARS(player, wasCarrying, bbox_tPrevious, bbox_bPrevious)

  void ev_create() override;
  void ev_user(int n) override;
  void ride();  // user event 0
};

class objBetterBlockCtrl : public engine::Instance {
  QLMR_OBJECT(objBetterBlockCtrl, engine::Instance, 262)
 public:
  void ev_create() override;
  void ev_end_step() override;
};
