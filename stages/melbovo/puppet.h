#pragma once
// The hold-still trap: a gift box jiggles, a puppet springs out and watches,
// and a left, right or jump press sends a scare face after the Kid.
#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objMelbovoPuppetGift : public objBetterBlock {
  QLMR_OBJECT(objMelbovoPuppetGift, objBetterBlock, 53068)
 public:
  double cooldown = 120, cooldown2 = 50, trg = 0;
  QLMR_VARS(cooldown, cooldown2, trg)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_room_end() override;
};

class objMelbovoPuppet : public objPlayerKiller {
  QLMR_OBJECT(objMelbovoPuppet, objPlayerKiller, 53069)
 public:
  double trg = 0, cooldown = 100;
  QLMR_VARS(trg, cooldown)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_animation_end() override;
};

class objMelbovoPuppetAttack : public objPlayerKiller {
  QLMR_OBJECT(objMelbovoPuppetAttack, objPlayerKiller, 53070)
 public:
  void ev_create() override;
  void ev_step() override;
};
