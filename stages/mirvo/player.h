#pragma once
// The player actor: a top-down walker in eight directions that builds towers,
// picks up coins and hearts and loses hit points to shots, splashes and leaks.
#include "stages/mirvo/kit.h"

class objMirvoProjectile;
class objMirvoEnemyProjectile;

class objMirvoPlayer : public objMirvoActor {
  QLMR_OBJECT(objMirvoPlayer, objMirvoActor, 23041)
 public:
  double max_hp = 50, hp = 50, iframes = 0, max_iframes = 40, spd = 2, hor = 0, ver = 0, target_xscale = 1,
         draw_xscale = 1, flip_speed = 0.4;
  QLMR_VARS(max_hp, hp, iframes, max_iframes, spd, hor, ver, target_xscale, draw_xscale, flip_speed)
  void ev_create() override;
  void ev_step() override;
  void col_objMirvoProjectile(objMirvoProjectile& shot);
  void col_objMirvoEnemyProjectile(objMirvoEnemyProjectile& shot);
  void ev_draw() override;
};
