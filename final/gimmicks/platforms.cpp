/*
 * Drives platforms in three ways. A wheel sets the position of its own platforms from an angle on
 * each step. A spawner gives each platform a direction and speed, fills its lane at room start and
 * then adds one per period, and a killer destroys those that reach it. A path platform counts
 * whole pixels from arrow to arrow: each arrow measures the way to the next at room start, and the
 * platform copies that distance and direction when its own distance is used up.
 */
#include "final/gimmicks/platforms.h"

#include <cmath>

#include "assets/ids/final_gimmicks.h"
#include "frame/scripts.h"
#include "player/objPlayer.h"

using namespace engine;

void objMirvoPlatformWheel::ev_create() {
  platform_num = 3;
  big_platforms = 1;
  dt = 0.005;
  radius = 100;
  t = 0;
  dots_per_line = 3;
  image_speed = 0;
}

// The platforms are made here and not in ev_create, so settings changed between the two events
// still count.
void objMirvoPlatformWheel::ev_room_start() {
  platform.clear();
  for (int i = 0; i < platform_num; i++) {
    auto* p = instance_create<objMirvoFSPlatform>(x, y);
    if (big_platforms < 0.5) p->sprite_index = sprMirvoSmallPlatform;
    platform.push_back(p->id);
  }
  ev_step();  // the platforms stand on the circle before the first drawing
}

void objMirvoPlatformWheel::ev_step() {
  for (size_t i = 0; i < platform.size(); i++) {
    // Spreads the platforms evenly: three of them stand at 0, 120 and 240 degrees. t counts whole
    // turns, so a dt of 0.005 makes one turn in 200 steps.
    double angle = (t + static_cast<double>(i) / platform_num) * 360;
    // Platforms are kept by id and looked up each time, because one may have been destroyed, for
    // instance by a platform killer.
    if (Instance* p = find_instance(platform[i])) {
      p->x = engine::round(x + lengthdir_x(radius, angle));
      p->y = engine::round(y + lengthdir_y(radius, angle));
    }
  }
  t += dt;
}

void objMirvoPlatformWheel::ev_draw() {
  draw_self();
  if (!draw_shows()) return;
  for (double id : platform) {
    Instance* p = find_instance(id);
    if (!p) continue;
    // A distance of 90 with three dots puts them 30, 60 and 90 pixels from the pivot.
    double spacing = distance_to_point(*this, p->x, p->y) / dots_per_line;
    double angle = point_direction(x, y, p->x, p->y);
    for (int j = 1; j <= dots_per_line; j++)
      draw_sprite(sprite_index, 1, x + lengthdir_x(spacing * j, angle), y + lengthdir_y(spacing * j, angle));
  }
}

void objMirvoPlatformArrow::ev_create() {
  dir = arrowDir();
  dist_to_next_arrow_x = 0;
  dist_to_next_arrow_y = 0;
}

// Looks ahead in 16-pixel strides, at most 49 of them (784 pixels), laying a dot at each. With no
// arrow in reach both distances stay 0, and a platform arriving here goes no further.
void objMirvoPlatformArrow::ev_room_start() {
  for (int i = 1; i < 50; i++) {
    double px = x + lengthdir_x(16 * i, dir), py = y + lengthdir_y(16 * i, dir);
    instance_create<objMirvoPlatformPathDot>(px, py);
    Instance* next = instance_place(*this, px, py, objMirvoPlatformArrow::kIndex);
    if (next && next != this) {
      // Measured between the origins, since the masks may already touch when the stride is still
      // off centre. Kept per axis and unsigned, because the platform counts pixels down on each
      // axis.
      dist_to_next_arrow_x = std::fabs(x - next->x);
      dist_to_next_arrow_y = std::fabs(y - next->y);
      return;
    }
  }
}

void objMirvoPlatformArrow::ev_draw() { draw_sprite(sprMirvoPlatformPathDot, 0, x, y); }

void objMirvoPlatformPathDot::ev_create() {
  image_index = 1;
  image_speed = 0;
}

void scrMirvoPrefillLane(Instance& spawner, double spawn_dir, double spacing, double& current_dist, int killer,
                         const std::function<void(double, double)>& lay) {
  // The walk is bounded: a spacing that is zero or never a whole number of
  // pixels would otherwise keep it going for ever. No lane is longer than the
  // room's width and height together.
  double limit = room_width + room_height;
  int count = 0;
  while (count < 10 && current_dist <= limit) {
    double d = current_dist;
    double px = spawner.x + lengthdir_x(d, spawn_dir), py = spawner.y + lengthdir_y(d, spawn_dir);
    // Tested before laying, with the spawner's own mask, so nothing is laid on the killer.
    if (place_meeting(spawner, px, py, killer)) return;
    if (spacing > 0) {
      double m = std::fmod(d, spacing);
      // The remainder of a fractional spacing can fall a hair under the spacing instead of at 0,
      // so both ends count as a multiple.
      if (req(m, 0) || req(m, spacing)) {
        lay(px, py);
        count++;
      }
    } else if (d == 0) {
      lay(px, py);  // a stream that does not move has just the one at the spawner
      return;
    }
    current_dist += 1;
  }
}

void objMirvoPlatformSpawner::ev_create() {
  spawn_dir = 0;
  spawn_spd = 2;
  spawn_period = 60;
  big_platform = 1;
  t = 0;
  current_dist = 0;
  deactivation_range = 2000;
}

void objMirvoPlatformSpawner::spawn(double px, double py) {
  auto* p = instance_create<objMirvoFSPlatform>(px, py);
  p->direction = spawn_dir;
  p->speed = spawn_spd;
  if (big_platform < 0.5) p->sprite_index = sprMirvoSmallPlatform;
}

void objMirvoPlatformSpawner::ev_step() {
  t += 1;
  // The period is tested first because fmod by 0 gives no number. With 60, the first platform
  // comes on step 60.
  if (spawn_period > 0 && req(std::fmod(t, spawn_period), 0)) spawn(x, y);
}

void objMirvoPlatformSpawner::ev_room_start() {
  // The range only decides whether the lane is filled at room start; ev_step does not look at it.
  if (instance_exists<objPlayer>() && distance_to_object(*this, objPlayer::kIndex) > deactivation_range) return;
  // The spacing is what a platform covers in one period, so the fill matches the later stream: 60
  // steps at speed 2 lay platforms at 0, 120, 240 and so on.
  scrMirvoPrefillLane(*this, spawn_dir, spawn_period * spawn_spd, current_dist, objMirvoPlatformKiller::kIndex,
                      [&](double px, double py) { spawn(px, py); });
}

void objMirvoPlatformKiller::col_platform(objMirvoFSPlatform& other) { engine::instance_destroy(&other); }

void objMirvoFSPathPlatform::ev_create() {
  objBetterMovingPlatform::ev_create();
  spd = 2;
  dir = 0;
  distance_to_travel_x = distance_to_travel_y = 0;
  h_dist = v_dist = 0;
  left_over_spd_h = left_over_spd_v = 0;
}

// Event 10 snaps the platform onto the arrow it overlaps and takes over its heading; other numbers
// go to the base class. With no arrow there, everything is left as it was.
void objMirvoFSPathPlatform::ev_user(int n) {
  if (n != 10) {
    objBetterMovingPlatform::ev_user(n);
    return;
  }
  auto* a = static_cast<objMirvoPlatformArrow*>(instance_place(*this, x, y, objMirvoPlatformArrow::kIndex));
  if (!a) return;
  x = a->x;
  y = a->y;
  dir = a->dir;
  distance_to_travel_x = a->dist_to_next_arrow_x;
  distance_to_travel_y = a->dist_to_next_arrow_y;
}

void objMirvoFSPathPlatform::ev_step() {
  // The turn takes a step of its own, without movement. At distance 0 the arrow is read again on
  // each step, so it does not matter if the platform's room start ran before the arrow had
  // measured its distances.
  if (req(spd, 0) || rle(distance_to_travel_x + distance_to_travel_y, 0)) {
    ev_user(10);
    return;
  }
  h_dist = lengthdir_x(spd, dir);
  v_dist = lengthdir_y(spd, dir);
  // Pays back fractions saved from earlier steps once they reach a whole pixel. At speed 1.5 to
  // the right the platform moves 1, 1, then 2 pixels, with 0.5 left over.
  if (std::fabs(left_over_spd_h) >= 1) {
    double r = engine::round(left_over_spd_h);
    h_dist += r;
    left_over_spd_h -= r;
  }
  if (std::fabs(left_over_spd_v) >= 1) {
    double r = engine::round(left_over_spd_v);
    v_dist += r;
    left_over_spd_v -= r;
  }
  // Moves by whole pixels and counts each one off. Speed 3 over 16 pixels ends at 18 with -2 left;
  // the next step snaps back to the arrow at 16 if the platform still overlaps it.
  while (std::fabs(h_dist) >= 1) {
    x += sign(h_dist);
    h_dist -= sign(h_dist);
    distance_to_travel_x -= 1;
  }
  while (std::fabs(v_dist) >= 1) {
    y += sign(v_dist);
    v_dist -= sign(v_dist);
    distance_to_travel_y -= 1;
  }
  left_over_spd_h += h_dist;
  left_over_spd_v += v_dist;
}

QLMR_REGISTER(objMirvoFSPlatform, d.sprite = sprMirvoLongPlatform; d.depth = -21;);
QLMR_REGISTER(objMirvoPlatformWheel, d.sprite = sprMirvoPlatformPivotPoint; d.depth = 0;);
QLMR_REGISTER(objMirvoPlatformArrow, d.sprite = -1; d.depth = 0;);
QLMR_REGISTER(objMirvoPlatformArrowUp, d.sprite = sprMirvoPlatformPathArrowUp;);
QLMR_REGISTER(objMirvoPlatformArrowDown, d.sprite = sprMirvoPlatformPathArrowDown;);
QLMR_REGISTER(objMirvoPlatformArrowRight, d.sprite = sprMirvoPlatformPathArrowRight;);
QLMR_REGISTER(objMirvoPlatformArrowLeft, d.sprite = sprMirvoPlatformPathArrowLeft;);
QLMR_REGISTER(objMirvoPlatformPathArrowUpRight, d.sprite = sprMirvoPlatformPathArrowUpRight;);
QLMR_REGISTER(objMirvoPlatformPathArrowDownRight, d.sprite = sprMirvoPlatformPathArrowDownRight;);
QLMR_REGISTER(objMirvoPlatformPathArrowDownLeft, d.sprite = sprMirvoPlatformPathArrowDownLeft;);
QLMR_REGISTER(objMirvoPlatformPathArrowUpLeft, d.sprite = sprMirvoPlatformPathArrowUpLeft;);
QLMR_REGISTER(objMirvoPlatformPathDot, d.sprite = sprMirvoPlatformPathDot; d.depth = 0;);
QLMR_REGISTER(objMirvoPlatformSpawner, d.sprite = sprMirvoPlatformSpawner; d.depth = -1000; d.visible = false;);
QLMR_REGISTER(objMirvoPlatformKiller, d.sprite = sprMirvoPlatformKiller; d.depth = -1000; d.visible = false;
              d.collide(&objMirvoPlatformKiller::col_platform););
QLMR_REGISTER(objMirvoFSPathPlatform, d.sprite = sprMirvoLongPlatform; d.depth = -21;);
