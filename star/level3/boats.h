#pragma once
// The third star stage's boat sections: a diamond the Kid shoots to glide his
// boat 64 pixels right per hit, the attacker above each section that the first
// hit wakes (rings of shots, or volleys from the screen's corners), the marker
// that silences it again, and the zone that snaps the pools' water to a height.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"

class objPlayer;
class objBullet;

class objStarYuyuko : public engine::Instance {
  QLMR_OBJECT(objStarYuyuko, engine::Instance, 45021)
 public:
  // 0 idle, 1 rings, 2 corner volleys, 3 flying off.
  double index = 0, state = 0, SpiralDirection = 0, RoundsFired = 0, attackTimer1A = 0, attackTimer4 = 0;
  QLMR_VARS(index, state, SpiralDirection, RoundsFired, attackTimer1A, attackTimer4)
  void ev_create() override;
  void ev_step() override;

 private:
  void settle();
  void ring();
  void cornerShot();
};

// Silences the attacker of its own section.
class objStarYuyukoState0 : public engine::Instance {
  QLMR_OBJECT(objStarYuyukoState0, engine::Instance, 45022)
 public:
  double index = 0;
  QLMR_VARS(index)
  void col_objPlayer(objPlayer& other);
};

// Unplaced: sends every attacker to corner volleys.
class objStarBoatTrigger1 : public engine::Instance {
  QLMR_OBJECT(objStarBoatTrigger1, engine::Instance, 45023)
 public:
  void col_objPlayer(objPlayer& other);
};

// Unplaced: sends every attacker flying off.
class objStarBoatTrigger2 : public engine::Instance {
  QLMR_OBJECT(objStarBoatTrigger2, engine::Instance, 45024)
 public:
  void col_objPlayer(objPlayer& other);
};

class objStarBoatDiamod : public engine::Instance {
  QLMR_OBJECT(objStarBoatDiamod, engine::Instance, 45025)
 public:
  double index = 0, xTarget = 0, yTarget = 0;
  QLMR_VARS(index, xTarget, yTarget)
  void ev_create() override;
  void ev_step() override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
};

// A moving solid with no code: its diamond sets its x, the block controller
// carries the Kid standing on it.
class objStarStage3Boat : public objBetterBlock {
  QLMR_OBJECT(objStarStage3Boat, objBetterBlock, 45026)
 public:
  double index = 0;
  QLMR_VARS(index)
};

class objStarSetWaterLevel : public engine::Instance {
  QLMR_OBJECT(objStarSetWaterLevel, engine::Instance, 45027)
 public:
  double waterY = 0;
  QLMR_VARS(waterY)
  void ev_create() override;
  void col_objPlayer(objPlayer& other);
};
