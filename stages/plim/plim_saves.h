#pragma once
// The dream rooms' trigger save: a save point that is gone for the visit once
// switch `trg` of the switch board is set. Not one of the save-point family.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objPlim_TriggerSave : public engine::Instance {
  QLMR_OBJECT(objPlim_TriggerSave, engine::Instance, 34500)
 public:
  double trg = 0, triggered = 0, canSave = 1, grav = 1;
  QLMR_VARS(trg, triggered, canSave, grav)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};
