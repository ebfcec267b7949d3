#pragma once
// Eyes and eye blocks: an eye takes three shots (it heals after 80 quiet
// steps) and bursts into a ring of orbs; every broken eye counts on the eye
// blocks of its group, which glow up and vanish once enough have broken.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objBullet;

class objMirvoEye : public engine::Instance {
  QLMR_OBJECT(objMirvoEye, engine::Instance, 48050)
  QLMR_DRAW_ONLY_PICTURES(objMirvoEye);
 public:
  double num = 0, hp = 3, max_hp = 3, regen = 0, dur_before_regen = 80, regen_rate = 0.1, glow_t = 0,
         glow_alpha = 0;
  QLMR_VARS(num, hp, max_hp, regen, dur_before_regen, regen_rate, glow_t, glow_alpha)
  void ev_create() override;
  void ev_step() override;
  void ev_alarm(int n) override;
  void ev_destroy() override;
  void ev_draw() override;
  void col_objBullet(objBullet& b);
};

class objMirvoEyeBlock : public objBlock {
  QLMR_OBJECT(objMirvoEyeBlock, objBlock, 48051)
  QLMR_DRAW_ONLY_PICTURES(objMirvoEyeBlock);
 public:
  double num = 0, target = 1, eyes_destroyed = 0, t = 0, time_until_fade = 50, glow_alpha = 0;
  QLMR_VARS(num, target, eyes_destroyed, t, time_until_fade, glow_alpha)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
};
