#pragma once
// Moving obstacles of the chase: blocks and spikes in numbered groups that
// glide to new targets when the Kid touches a trigger, with a pink flash where
// they will come to rest; reset zones send every one of them home.
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objPlayerKiller.h"

class objPlayer;

// The state every moving obstacle carries, block or spike.
struct MovingObstacle {
  double num = 0, move_dur = 40, easing_style = 145;
  double begin_x = 0, begin_y = 0, start_x = 0, start_y = 0, target_x = 0, target_y = 0;
  double old_pos = 0, t = 41, shadow_dist = 3, flash_spr = -4;
  // The target the last move began with, per axis (see step()).
  double old_target_x = 0, old_target_y = 0;
  void init(engine::Instance& self);
  void home(engine::Instance& self);
  void step(engine::Instance& self);
  void shadow(engine::Instance& self) const;
};

#define QLMR_MOVING_OBSTACLE_VARS                                                                               \
  QLMR_VARS(num, move_dur, easing_style, begin_x, begin_y, start_x, start_y, target_x, target_y, old_pos, t, \
            shadow_dist, flash_spr)

class objMirvoMovingBlock : public objBetterBlock, public MovingObstacle {
  QLMR_OBJECT(objMirvoMovingBlock, objBetterBlock, 1847)
 public:
  QLMR_MOVING_OBSTACLE_VARS
  void ev_create() override;
  void ev_room_start() override { home(*this); }
  void ev_step() override { MovingObstacle::step(*this); }
  void ev_draw() override { shadow(*this); }
};

class objMirvoMovingKiller : public objPlayerKiller, public MovingObstacle {
  QLMR_OBJECT(objMirvoMovingKiller, objPlayerKiller, 47031)
 public:
  QLMR_MOVING_OBSTACLE_VARS
  void ev_create() override;
  void ev_room_start() override { home(*this); }
  void ev_step() override { MovingObstacle::step(*this); }
  void ev_draw() override { shadow(*this); }
};

// The four spikes differ only in sprite and flash sprite (a row each).
#define QLMR_MOVING_SPIKE(NAME, INDEX)                      \
  class NAME : public objMirvoMovingKiller {                \
    QLMR_OBJECT(NAME, objMirvoMovingKiller, INDEX)          \
   public:                                                  \
    void ev_create() override;                              \
  };
QLMR_MOVING_SPIKE(objMirvoMovingSpikeU, 47032)
QLMR_MOVING_SPIKE(objMirvoMovingSpikeD, 47033)
QLMR_MOVING_SPIKE(objMirvoMovingSpikeR, 47034)
QLMR_MOVING_SPIKE(objMirvoMovingSpikeL, 47035)
#undef QLMR_MOVING_SPIKE

class objMirvoMovingObstacleTrigger : public engine::Instance {
  QLMR_OBJECT(objMirvoMovingObstacleTrigger, engine::Instance, 47036)
 public:
  double amnt_of_nums = 10;
  std::vector<double> num, move_x, move_y, move_dur;
  QLMR_VARS(amnt_of_nums, num, move_x, move_y, move_dur)
  void ev_create() override;
  void col_player(objPlayer& other);
  // Sets entry i, growing the arrays as the room's code would.
  void entry(int i, double n, double mx, double my, double dur);
};

class objMirvoMovingObstacleReset : public engine::Instance {
  QLMR_OBJECT(objMirvoMovingObstacleReset, engine::Instance, 47037)
 public:
  void col_player(objPlayer& other);
};

class objMirvoMovingObstacleIndicatorSurf : public engine::Instance {
  QLMR_OBJECT(objMirvoMovingObstacleIndicatorSurf, engine::Instance, 47038)
 public:
  double indication_surf = -4, flash_dur = 20, flash_t = 20, flash_col = 0, surf_draw_x = 0, surf_draw_y = 0;
  QLMR_VARS(indication_surf, flash_dur, flash_t, flash_col, surf_draw_x, surf_draw_y)
  void ev_create() override;
  void ev_draw() override;
  void ev_destroy() override { ev_user(0); }
  void ev_room_end() override { ev_user(0); }
  void ev_game_end() override { ev_user(0); }
  void ev_user(int n) override;
};
