#pragma once
// Save points, the save blockers and the toast of the newer save point.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objSave : public engine::Instance {
  QLMR_OBJECT(objSave, engine::Instance, 264)
 public:
  double canSave = 1, grav = 1, starStage1SaveDestroy = 0;
  QLMR_VARS(canSave, grav, starStage1SaveDestroy)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);

 protected:
  // The variants' create: gravity, the hardest difficulty that keeps them, shown sprite.
  void variantCreate(double g, double keepUpTo, int shownSprite);
};

class objSaveMedium : public objSave {
  QLMR_OBJECT(objSaveMedium, objSave, 16010)
 public:
  void ev_create() override;
};
class objSaveVHard : public objSave {
  QLMR_OBJECT(objSaveVHard, objSave, 16011)
 public:
  void ev_create() override;
};
class objSaveMediumFlip : public objSave {
  QLMR_OBJECT(objSaveMediumFlip, objSave, 16012)
 public:
  void ev_create() override;
};
class objSaveFlip : public objSave {
  QLMR_OBJECT(objSaveFlip, objSave, 267)
 public:
  void ev_create() override;
};
class objSaveVHardFlip : public objSave {
  QLMR_OBJECT(objSaveVHardFlip, objSave, 16013)
 public:
  void ev_create() override;
};

// Keeps shots away from save points; the Kid's bullet ends on it.
class objSaveBlocker : public engine::Instance {
  QLMR_OBJECT(objSaveBlocker, engine::Instance, 55)
};

// The animated save point of the star and final stages.
class objSave_new : public objSave {
  QLMR_OBJECT(objSave_new, objSave, 16014)
 public:
  double textY = 0, textAlpha = 0, flareAlpha = 0;
  QLMR_VARS(textY, textAlpha, flareAlpha)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_alarm(int n) override;
  void ev_animation_end() override;
  void ev_step() override;
  void ev_draw() override;
};

class objSaveBlocker_new : public engine::Instance {
  QLMR_OBJECT(objSaveBlocker_new, engine::Instance, 16015)
 public:
  double maxTime = 50, timer = 50, glowAlpha = 0;
  QLMR_VARS(maxTime, timer, glowAlpha)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_draw() override;
  void col_objBullet(objBullet& other);
};

class objMirvoSaveToast : public engine::Instance {
  QLMR_OBJECT(objMirvoSaveToast, engine::Instance, 16016)
 public:
  double timer = 0;
  QLMR_VARS(timer)
  void ev_create() override;
  void ev_step() override;
};
