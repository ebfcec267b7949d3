#pragma once
// Colour blocks: of four colours only the current one is solid. Landing on a
// solid block and then leaving it moves the cycle on: the next colour turns
// solid and the one left dissolves. A persistent controller keeps the cycle in
// globals; trigger areas restart it at a colour and set how far it runs.
#include "engine/engine.h"
#include "gimmicks/objBlock.h"

class objMirvoColorBlock : public objBlock {
  QLMR_OBJECT(objMirvoColorBlock, objBlock, 48020)
 public:
  double color_id = 0, active = 0, active_block_x_scale = 0, active_block_y_scale = 0, glow_alpha = 0,
         glow_spd = 2, draw_t = 0, ease_t = 0, ease_length = 15;
  QLMR_VARS(color_id, active, active_block_x_scale, active_block_y_scale, glow_alpha, glow_spd, draw_t, ease_t,
            ease_length)
  void ev_create() override;
  void ev_end_step() override;
  void ev_user(int n) override;
  void ev_room_start() override;
  void ev_draw() override;
};

class objMirvoColorBlockRed : public objMirvoColorBlock {
  QLMR_OBJECT(objMirvoColorBlockRed, objMirvoColorBlock, 48021)
 public:
  void ev_create() override {
    objMirvoColorBlock::ev_create();
    color_id = 0;
  }
};
class objMirvoColorBlockBlue : public objMirvoColorBlock {
  QLMR_OBJECT(objMirvoColorBlockBlue, objMirvoColorBlock, 48022)
 public:
  void ev_create() override {
    objMirvoColorBlock::ev_create();
    color_id = 1;
  }
};
class objMirvoColorBlockGreen : public objMirvoColorBlock {
  QLMR_OBJECT(objMirvoColorBlockGreen, objMirvoColorBlock, 48023)
 public:
  void ev_create() override {
    objMirvoColorBlock::ev_create();
    color_id = 2;
  }
};
class objMirvoColorBlockYellow : public objMirvoColorBlock {
  QLMR_OBJECT(objMirvoColorBlockYellow, objMirvoColorBlock, 48024)
 public:
  void ev_create() override {
    objMirvoColorBlock::ev_create();
    color_id = 3;
  }
};

class objMirvoColorBlockController : public engine::Instance {
  QLMR_OBJECT(objMirvoColorBlockController, engine::Instance, 48025)
 public:
  void ev_create() override;
  void ev_end_step() override;
  void ev_room_start() override;
  // The cycle's start: red solid, blue next, red and blue only.
  static void resetCycle();
};

class objPlayer;

class objMirvoChangeColorBlockGlobals : public engine::Instance {
  QLMR_OBJECT(objMirvoChangeColorBlockGlobals, engine::Instance, 48026)
 public:
  double start_id = 0, new_max = 3;
  QLMR_VARS(start_id, new_max)
  void ev_create() override;
  void col_objPlayer(objPlayer& kid);
};
