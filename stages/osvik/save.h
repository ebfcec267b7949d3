#pragma once
// The stage's save point (shoot it, or touch it with shoot pressed), the word
// that springs up over it and the small star that every spark of the stage uses.
#include "engine/engine.h"
#include "player/objPlayer.h"

class objBullet;

class objOsvik_Save : public engine::Instance {
  QLMR_OBJECT(objOsvik_Save, engine::Instance, 37030)
 public:
  double dissapear = 0, canSave = 1, grav = 1, draw_xscale = 1, draw_yscale = 1, i = 0, a = 0;
  QLMR_VARS(dissapear, canSave, grav, draw_xscale, draw_yscale, i, a)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_animation_end() override;
  void ev_draw() override;
  void col_objBullet(objBullet& other);
  void col_objPlayer(objPlayer& other);
};

class objOsvik_SaveText : public engine::Instance {
  QLMR_OBJECT(objOsvik_SaveText, engine::Instance, 37031)
 public:
  double draw_xscale = 0.02, draw_yscale = 2;
  QLMR_VARS(draw_xscale, draw_yscale)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_begin_step() override;
  void ev_step() override;
  void ev_draw() override;
};

class objOsvik_StarEffect : public engine::Instance {
  QLMR_OBJECT(objOsvik_StarEffect, engine::Instance, 37032)
 public:
  double RandomScale = 1, MinScale = 0.015;
  QLMR_VARS(RandomScale, MinScale)
  void ev_create() override;
  void ev_step() override;
};

namespace osvik {
// A spark flying off with the key-part sprite, as keys, boxes and blocks throw them.
objOsvik_StarEffect* keySpark(double x, double y, double minScale = 0.05);
}
