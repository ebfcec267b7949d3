#pragma once
// Blocks that hide: the void block shows itself only near the Kid or when shot;
// the troll block is passable until its trigger arms it and unseen until touched.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objBullet;

class objMirvoVoidBlock : public objBlock {
  QLMR_OBJECT(objMirvoVoidBlock, objBlock, 47020)
 public:
  double full_vis_dist = 40, min_vis_dist = 80, shoot_reveal_dur = 15, shoot_t = 0, glow_alpha = 0;
  QLMR_VARS(full_vis_dist, min_vis_dist, shoot_reveal_dur, shoot_t, glow_alpha)
  void ev_create() override;
  void ev_step() override;
  void ev_draw() override;
  void col_bullet(objBullet& other);
};

class objMirvoTrollBlock : public objBlock {
  QLMR_OBJECT(objMirvoTrollBlock, objBlock, 47021)
 public:
  double trg = -1;
  QLMR_VARS(trg)
  void ev_create() override;
  void ev_step() override;
};
