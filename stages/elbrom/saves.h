#pragma once
// Pastel save points (stand at one and press shoot; a bullet does nothing),
// the autosaver on each room's start, and the invisible markers that have the
// save script cap the stored height or store the V-mode copy room instead.
#include "engine/engine.h"
#include "player/objPlayer.h"

class PasteloftSavePoint : public engine::Instance {
 public:
  double canSave = 1, grav = 1;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void col_objPlayer(objPlayer& other);

 protected:
  void saveCreate();  // true when the save point stays on this difficulty
};

class objPasteloftSave : public PasteloftSavePoint {
  QLMR_OBJECT(objPasteloftSave, engine::Instance, 26500)
 public:
  double destroyOnDotkidTrigger = 0, starStage6Destroy = 0;
  QLMR_VARS(canSave, grav, destroyOnDotkidTrigger, starStage6Destroy)
  void ev_create() override;
};

// Never placed. They save exactly as the plain save point: their own reduced
// scripts would write a record missing most of its keys.
#define QLMR_PASTELOFT_SAVE_SPECIAL(Cls, Index)         \
  class Cls : public PasteloftSavePoint {               \
    QLMR_OBJECT(Cls, engine::Instance, Index)           \
   public:                                              \
    QLMR_VARS(canSave, grav)                            \
    void ev_create() override { saveCreate(); }         \
  };
QLMR_PASTELOFT_SAVE_SPECIAL(objPasteloftSaveSpecial, 26501)
QLMR_PASTELOFT_SAVE_SPECIAL(objPasteloftSaveSpecial2, 26502)
QLMR_PASTELOFT_SAVE_SPECIAL(objPasteloftSaveSpecial3, 26503)
#undef QLMR_PASTELOFT_SAVE_SPECIAL

class objPasteloftAutosaver : public engine::Instance {
  QLMR_OBJECT(objPasteloftAutosaver, engine::Instance, 26504)
 public:
  void ev_create() override;
  void ev_alarm(int n) override;
  void col_objPlayer(objPlayer& other);
};

// Markers without code; the save script looks for them under the Kid.
class objElbromSaveSpecial : public engine::Instance {
  QLMR_OBJECT(objElbromSaveSpecial, engine::Instance, 26505)
};
class objElbromSaveSpecial2 : public engine::Instance {
  QLMR_OBJECT(objElbromSaveSpecial2, engine::Instance, 26506)
};
class objElbromSaveSpecial3 : public engine::Instance {
  QLMR_OBJECT(objElbromSaveSpecial3, engine::Instance, 26507)
};
