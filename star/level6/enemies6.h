#pragma once
// The sixth star level's walkers: a spawner that fills its path at room start
// and then releases one enemy per period; enemies hop along and leave at the end.
#include "engine/engine.h"
#include "gimmicks/objPlayerKiller.h"

class objStarStage6EnemySpawner : public engine::Instance {
  QLMR_OBJECT(objStarStage6EnemySpawner, engine::Instance, 55020)
 public:
  double spawn_dur = 60, enemy_spd = 1, enemy_path = -1, enemy = -1, t = 0;
  QLMR_VARS(spawn_dur, enemy_spd, enemy_path, t, enemy)
  void ev_create() override;
  void ev_step() override;
  void ev_room_start() override;
};

class objStarStage6Enemy : public objPlayerKiller {
  QLMR_OBJECT(objStarStage6Enemy, objPlayerKiller, 55021)
 public:
  double path = -1, spd = 1, path_starting_point = -1, t = 0, bounce_height = 5, bounce_y = 0, target_xscale = 2,
         flip_speed = 0.4;
  QLMR_VARS(path, spd, path_starting_point, t, bounce_y, target_xscale, bounce_height, flip_speed)
  void ev_create() override;
  void ev_alarm(int n) override;
  void ev_end_step() override;
  void ev_path_end() override { instance_destroy(); }
  void ev_draw() override;
};
