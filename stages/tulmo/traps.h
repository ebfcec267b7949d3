#pragma once
// The stage's room pieces: the edge warp that carries the Kid on into the
// next room, the trigger blocks and the hidden spike that act once their
// board entry is set, the theme vines (climbable in fire only), and the region
// that puts the climbed-past half of the tall room to sleep.
#include "engine/engine.h"
#include "gimmicks/field_vines.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objWarps.h"

class objTulmoRTM_Warp : public objRoomChanger {
  QLMR_OBJECT(objTulmoRTM_Warp, objRoomChanger, 30014)
 public:
  double addX = 0, addY = 0;
  QLMR_VARS(addX, addY)
  void ev_create() override;
  void col_kid(objPlayer& kid);
};

class objTulmoBlockTriggerFadeIn : public objBlock {
  QLMR_OBJECT(objTulmoBlockTriggerFadeIn, objBlock, 30015)
 public:
  double trg = 1, triggered = 0;
  QLMR_VARS(trg, triggered)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
};

class objTulmoBlockTriggerFadeOut : public objBlock {
  QLMR_OBJECT(objTulmoBlockTriggerFadeOut, objBlock, 30016)
 public:
  double trg = 0, triggered = 0, alphaSpd = 0.02;
  QLMR_VARS(trg, triggered, alphaSpd)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_user(int n) override;
};

class objTulmoTriggerVisible : public engine::Instance {
  QLMR_OBJECT(objTulmoTriggerVisible, engine::Instance, 30017)
 public:
  double trg = 2, triggered = 0;
  QLMR_VARS(trg, triggered)
  void ev_create() override;
  void ev_step() override;
  void col_kid(objPlayer& kid);
};

class objTulmoVineR : public objRedVineR {
  QLMR_OBJECT(objTulmoVineR, objRedVineR, 30018)
 public:
  void ev_create() override;
  void ev_user(int n) override;
};

class objTulmoVineL : public objRedVineL {
  QLMR_OBJECT(objTulmoVineL, objRedVineL, 30019)
 public:
  void ev_create() override;
  void ev_user(int n) override;
};

class objTulmoDeactivateRegion : public engine::Instance {
  QLMR_OBJECT(objTulmoDeactivateRegion, engine::Instance, 30020)
 public:
  double min_X = 0, min_Y = 0, max_X = 0, max_Y = 0;
  QLMR_VARS(min_X, min_Y, max_X, max_Y)
  void ev_create() override;
  void ev_user(int n) override;
  void col_touch(engine::Instance& kid);
};
