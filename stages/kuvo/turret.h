#pragma once
// The camera turret: it sweeps until nothing solid stands between it and the
// Kid, then fires a laser shot every 23 steps; the Kid can shoot it down.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

class objTurret2_Kuvo : public engine::Instance {
  QLMR_OBJECT(objTurret2_Kuvo, engine::Instance, 532)
 public:
  double HP = 3, mortal = 1, active = 0, seenPlayer = 0, runTimer = 0, timer = 0, runAniTimer = 1, aniTimer = 0;
  double hasPlayedPingPingSound = 0, snd = -1, theAngle = 0;
  QLMR_VARS(HP, mortal, active, seenPlayer, runTimer, timer, runAniTimer, aniTimer, hasPlayedPingPingSound, theAngle,
            snd)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_room_start() override;
  void ev_step() override;
  void col_objBullet(objBullet& other);
  void ev_draw() override;
  void ev_destroy() override;
  void ev_room_end() override;
};

class objMonsterHp_Kuvo : public engine::Instance {
  QLMR_OBJECT(objMonsterHp_Kuvo, engine::Instance, 35090)
 public:
  double startingHP = 3, currentHP = 3;
  QLMR_VARS(startingHP, currentHP)
  void ev_create() override;
  void ev_draw() override;
};

// Flies straight through everything; only the room's edge removes it.
class objLaserShot_Kuvo : public objPlayerKiller {
  QLMR_OBJECT(objLaserShot_Kuvo, objPlayerKiller, 534)
 public:
  double dieToBlock = 0, tag = 0;
  QLMR_VARS(dieToBlock, tag)
  void ev_create() override;
  void ev_outside_room() override;
};
