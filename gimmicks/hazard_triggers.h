#pragma once
// The trigger board's objects: the invisible touch trigger, the shootable
// button, and the trap killer with its ready-made trap spikes and cherry.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"
#include "player/objPlayer.h"

namespace hazards {
// Entry `trg` of global.trigger; an index off the board reads as clear and
// swallows writes instead of running off the array.
double& trigger_entry(double trg);
inline bool trigger_set(double trg) { return engine::truth(trigger_entry(trg)); }
}  // namespace hazards

class objFreeTrigger : public engine::Instance {
  QLMR_OBJECT(objFreeTrigger, engine::Instance, 245)
 public:
  double trg = 0;
  double snd = -1;
  QLMR_VARS(trg, snd)
  void ev_create() override;
  void ev_room_start() override;
  void col_objPlayer(objPlayer& other);
};

class objTriggerButton : public engine::Instance {
  QLMR_OBJECT(objTriggerButton, engine::Instance, 15060)
 public:
  double trg = 0;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_room_start() override;
  void col_objBullet(objBullet& other);
};

class objKillerTrigger : public objPlayerKiller {
  QLMR_OBJECT(objKillerTrigger, objPlayerKiller, 15061)
 public:
  double trg = 0;
  double v = 0, h = 0;
  double dir = 0, spd = 0;
  double snd = -1;
  double triggered = 0;
  QLMR_VARS(trg, v, h, dir, spd, snd, triggered)
  void ev_create() override;
  void ev_step() override;
};

#define QLMR_TRAP(Cls, Index)                 \
  class Cls : public objKillerTrigger {       \
    QLMR_OBJECT(Cls, objKillerTrigger, Index) \
   public:                                    \
    void ev_create() override;                \
  };
QLMR_TRAP(objSpikeTriggerUp, 15062)
QLMR_TRAP(objSpikeTriggerRight, 15063)
QLMR_TRAP(objSpikeTriggerLeft, 15064)
QLMR_TRAP(objSpikeTriggerDown, 15065)
QLMR_TRAP(objCherryTrigger, 15066)
#undef QLMR_TRAP
