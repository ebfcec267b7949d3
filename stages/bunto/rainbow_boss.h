#pragma once
// The rainbow boss: it hovers over the room and is hurt only by the boss
// bullets that the floor spike fires up into it when the Kid shoots the
// spike. Four phases of seven points, each with its own shots and, from the
// second on, colour beams that sweep the room and change how the Kid moves.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objBunto_BossBullet;

class objBunto_Yuyuko : public engine::Instance {
  QLMR_OBJECT(objBunto_Yuyuko, engine::Instance, 31210)
 public:
  double MaxHP = 28, CurrentHP = 28, RecoveryTime = 0, MaxRecovery = 75;
  double attackTimer1A = 50, SpiralDirection = 0, RoundsFired = 0, attackTimer1B = 200;
  double attackTimer2 = 50, SpeedChange = 0, Attack2Start = 0;
  double attackTimer3A = 125, Attack3Start = 0, SpawnLocation = -16, ShotPattern = 0, attackTimer3B = 100;
  double attackTimer4 = 50, Attack4Start = 0;
  QLMR_VARS(MaxHP, CurrentHP, RecoveryTime, MaxRecovery, attackTimer1A, SpiralDirection, RoundsFired,
            attackTimer1B, attackTimer2, SpeedChange, Attack2Start, attackTimer3A, Attack3Start, SpawnLocation,
            ShotPattern, attackTimer3B, attackTimer4, Attack4Start)
  void ev_create() override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_draw() override;
  void ev_destroy() override;
  void col_objBunto_BossBullet(objBunto_BossBullet& b);
  void col_objBullet(objBullet& b);
  // 1 to 4 by the points left; 0 at none.
  int phase() const;

 private:
  // A hit of either bullet, then what the points left call for.
  void hit();
  void afterHit();
  bool greenOpenerDue_ = false;
};

class objBunto_HealthBar : public engine::Instance {
  QLMR_OBJECT(objBunto_HealthBar, engine::Instance, 31211)
 public:
  void ev_draw() override;
};

class objBunto_ShootingSpike : public engine::Instance {
  QLMR_OBJECT(objBunto_ShootingSpike, engine::Instance, 31212)
 public:
  void ev_create() override;
  void col_objBullet(objBullet& b);
};

class objBunto_BossBullet : public engine::Instance {
  QLMR_OBJECT(objBunto_BossBullet, engine::Instance, 31213)
 public:
  void ev_create() override;
  void col_block(engine::Instance& block);
};
