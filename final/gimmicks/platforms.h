#pragma once
// The final stage's moving jump-through platforms: wheels that turn them round
// a pivot, spawners that stream them to a killer, and path platforms that run
// along a track of arrows.
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "gimmicks/objBetterBlock.h"

class objMirvoFSPlatform : public objBetterMovingPlatform {
  QLMR_OBJECT(objMirvoFSPlatform, objBetterMovingPlatform, 47040)
};

class objMirvoPlatformWheel : public engine::Instance {
  QLMR_OBJECT(objMirvoPlatformWheel, engine::Instance, 47041)
  QLMR_DRAW_ONLY_PICTURES(objMirvoPlatformWheel);
 public:
  double platform_num = 3, big_platforms = 1, dt = 0.005, radius = 100, t = 0, dots_per_line = 3;
  std::vector<double> platform;
  QLMR_VARS(platform_num, big_platforms, dt, radius, t, dots_per_line, platform)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;
  void ev_draw() override;
};

// A marker of a platform track: a path platform reaching it turns to `dir` and
// runs on to the next arrow, found at room start while the dots are laid.
class objMirvoPlatformArrow : public engine::Instance {
  QLMR_OBJECT(objMirvoPlatformArrow, engine::Instance, 47042)
 public:
  double dir = 0, dist_to_next_arrow_x = 0, dist_to_next_arrow_y = 0;
  QLMR_VARS(dir, dist_to_next_arrow_x, dist_to_next_arrow_y)
  void ev_create() override;
  void ev_room_start() override;
  void ev_draw() override;

 protected:
  virtual double arrowDir() const { return 0; }
};

#define QLMR_PLATFORM_ARROW(NAME, INDEX, DIR)                 \
  class NAME : public objMirvoPlatformArrow {                 \
    QLMR_OBJECT(NAME, objMirvoPlatformArrow, INDEX)           \
   protected:                                                 \
    double arrowDir() const override { return DIR; }          \
  };
QLMR_PLATFORM_ARROW(objMirvoPlatformArrowUp, 47043, 90)
QLMR_PLATFORM_ARROW(objMirvoPlatformArrowDown, 47044, 270)
QLMR_PLATFORM_ARROW(objMirvoPlatformArrowRight, 47045, 0)
QLMR_PLATFORM_ARROW(objMirvoPlatformArrowLeft, 47046, 180)
QLMR_PLATFORM_ARROW(objMirvoPlatformPathArrowUpRight, 47047, 45)
QLMR_PLATFORM_ARROW(objMirvoPlatformPathArrowDownRight, 47048, -45)
QLMR_PLATFORM_ARROW(objMirvoPlatformPathArrowDownLeft, 47049, -135)
QLMR_PLATFORM_ARROW(objMirvoPlatformPathArrowUpLeft, 47050, 135)
#undef QLMR_PLATFORM_ARROW

class objMirvoPlatformPathDot : public engine::Instance {
  QLMR_OBJECT(objMirvoPlatformPathDot, engine::Instance, 47051)
 public:
  void ev_create() override;
};

class objMirvoPlatformSpawner : public engine::Instance {
  QLMR_OBJECT(objMirvoPlatformSpawner, engine::Instance, 47052)
 public:
  double spawn_dir = 0, spawn_spd = 2, spawn_period = 60, big_platform = 1, t = 0, current_dist = 0,
         deactivation_range = 2000;
  QLMR_VARS(spawn_dir, spawn_spd, spawn_period, big_platform, t, current_dist, deactivation_range)
  void ev_create() override;
  void ev_room_start() override;
  void ev_step() override;

 private:
  void spawn(double px, double py);
};

class objMirvoPlatformKiller : public engine::Instance {
  QLMR_OBJECT(objMirvoPlatformKiller, engine::Instance, 47053)
 public:
  void col_platform(objMirvoFSPlatform& other);
};

class objMirvoFSPathPlatform : public objBetterMovingPlatform {
  QLMR_OBJECT(objMirvoFSPathPlatform, objBetterMovingPlatform, 47054)
 public:
  double spd = 2, dir = 0, distance_to_travel_x = 0, distance_to_travel_y = 0, h_dist = 0, v_dist = 0,
         left_over_spd_h = 0, left_over_spd_v = 0;
  QLMR_VARS(spd, dir, distance_to_travel_x, distance_to_travel_y, h_dist, v_dist, left_over_spd_h, left_over_spd_v)
  void ev_create() override;
  void ev_room_start() override { ev_user(10); }
  void ev_step() override;
  void ev_user(int n) override;
};

// The room-start fill of a stream spawner (platforms or dark voids): walks the
// lane a pixel at a time and calls lay(px, py) at every multiple of the
// spacing, up to ten, stopping at the first point that meets a killer.
void scrMirvoPrefillLane(engine::Instance& spawner, double spawn_dir, double spacing, double& current_dist,
                         int killer, const std::function<void(double, double)>& lay);
