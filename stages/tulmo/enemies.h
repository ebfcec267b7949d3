#pragma once
// The flame enemies: in the fire theme they move and kill, in the ice theme
// they freeze into solid blocks. Enemy 1 stands, runs between markers or bobs;
// enemy 2 laps a path; a circle turns a ring of enemy 1 around its centre.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"

class objTulmoEnemy_1 : public objBlock {
  QLMR_OBJECT(objTulmoEnemy_1, objBlock, 30007)
  QLMR_DRAW_ONLY_PICTURES(objTulmoEnemy_1);
 public:
  double spd = 0, linearBounce = 0, oscillator = 0, offset = 0, count_t = 0;
  QLMR_VARS(spd, linearBounce, oscillator, offset, count_t)
  void ev_create() override;
  void ev_step() override;
  void ev_user(int n) override;
  void ev_draw() override;
  void col_kid(objPlayer& kid);
  void col_marker(engine::Instance& marker);
};

class objTulmoEnemy_2 : public objBlock {
  QLMR_OBJECT(objTulmoEnemy_2, objBlock, 30008)
  QLMR_DRAW_ONLY_PICTURES(objTulmoEnemy_2);
 public:
  double spd = -2, linearBounce = 0, pth_index = -1;
  QLMR_VARS(spd, linearBounce, pth_index)
  void ev_create() override;
  void ev_user(int n) override;
  void ev_draw() override;
  void col_kid(objPlayer& kid);
  void col_marker(engine::Instance& marker);
};

class objTulmoCircle : public engine::Instance {
  QLMR_OBJECT(objTulmoCircle, engine::Instance, 30009)
 public:
  double numCherries = 3, dt = 0.005, motion = 1, radius = 80, t = 0, divX = 1, divY = 1;
  std::vector<double> cherries;
  QLMR_VARS(numCherries, dt, motion, radius, t, divX, divY, cherries)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
};
