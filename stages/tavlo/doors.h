#pragma once
// Trigger buttons and spike doors: the Kid's touch, a shot or a pushed box
// presses a button for the rest of the visit; every door on the same switch
// board entry then withdraws its spikes over 33 steps and is gone.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objBullet;

class objTavloTriggerButton : public engine::Instance {
  QLMR_OBJECT(objTavloTriggerButton, engine::Instance, 27060)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
  void col_objBullet(objBullet& other);
  void press();
};

class objTavloSpikeDoor : public objPlayerKiller {
  QLMR_OBJECT(objTavloSpikeDoor, objPlayerKiller, 27061)
 public:
  double trg = 0, triggered = 0;
  QLMR_VARS(trg, triggered)
  void ev_create() override;
  void ev_step() override;
  void ev_animation_end() override { instance_destroy(); }
};
