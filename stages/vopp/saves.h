#pragma once
// The stage's own save points: shoot while touching one saves (a bullet does
// only in the star stage that borrows them); each save squashes the point
// and back. The rainbow variant breaks after one press.
#include "engine/engine.h"

class objPlayer;
class objBullet;

class objVopp_Save : public engine::Instance {
  QLMR_OBJECT(objVopp_Save, engine::Instance, 36050)
 public:
  double canSave = 1, grav = 1, h = 0, sat = 255;
  QLMR_VARS(canSave, grav, h, sat)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void ev_draw() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

class objVopp_SaveL : public engine::Instance {
  QLMR_OBJECT(objVopp_SaveL, engine::Instance, 36051)
 public:
  double canSave = 1, grav = 1, h = 0, sat = 255;
  QLMR_VARS(canSave, grav, h, sat)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void ev_draw() override;
  void col_objPlayer(objPlayer& other);
};
