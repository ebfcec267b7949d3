/*
 * Keeps a steady stream of enemies moving along a path. The spawner lays a full set along the path
 * at room start, then adds one each time its counter completes a period. Both go through release,
 * which hands over path and speed once the enemy exists. The path then moves the enemy, while its
 * end step works out facing, hop and tilt for drawing.
 */
#include "star/level6/enemies6.h"

#include <cmath>
#include <string>

#include "assets/ids/star.h"
#include "frame/scripts.h"

using namespace engine;

void objStarStage6EnemySpawner::ev_create() {
  spawn_dur = 60;
  enemy_spd = 1;
  enemy_path = pathStar6Enemies1;
  enemy = objStarStage6Enemy::kIndex;
  t = 0;
}

namespace {
objStarStage6Enemy* release(objStarStage6EnemySpawner& s) {
  auto* e = dynamic_cast<objStarStage6Enemy*>(instance_create(s.x, s.y, static_cast<int>(s.enemy)));
  if (!e) return nullptr;
  e->path = s.enemy_path;
  e->spd = s.enemy_spd;
  return e;
}
}  // namespace

// Fill the path so the stream is whole from the first step.
void objStarStage6EnemySpawner::ev_room_start() {
  double len = path_exists(enemy_path) ? path_get_length(enemy_path) : 0;
  // The spacing is the stream's own (70 steps at 3.5 is 245 px), cut to whole pixels.
  double spacing = std::trunc(spawn_dur * enemy_spd);
  double n = spacing > 0 ? std::trunc(std::trunc(len) / spacing) : 0;
  if (n < 1) {
    show_debug_message("enemy spawner at " + std::to_string(x) + "," + std::to_string(y) +
                       ": path shorter than one spacing, nothing laid");
    return;
  }
  // Dividing the whole path by n spreads the remainder evenly: 1000 px at a spacing of 245 gives n
  // = 4, so the enemies start at 0, 0.25, 0.5 and 0.75, which is 250 px apart.
  double step = 1 / n;
  for (int i = 0; i < static_cast<int>(n); ++i)
    if (auto* e = release(*this)) e->path_starting_point = step * i;
}

void objStarStage6EnemySpawner::ev_step() {
  t += 1;
  if (spawn_dur > 0 && req(std::fmod(t, spawn_dur), 0)) release(*this);
}

void objStarStage6Enemy::ev_create() {
  spd = 1;
  path_starting_point = -1;
  t = 0;
  bounce_height = 5;
  bounce_y = 0;
  target_xscale = 2;
  flip_speed = 0.4;
  image_speed = 0;
  image_xscale = 0;
  image_yscale = 2;
  // release fills in path, speed and starting point only after this event has run, so path_start
  // has to wait for the alarm.
  alarm[11] = 1;
}

void objStarStage6Enemy::ev_alarm(int n) {
  if (n != 11 || !path_exists(path)) return;
  path_start(static_cast<int>(path), spd, path_action_stop, true);
  // Must follow path_start, which puts the position back to the path's beginning; -1 keeps that
  // beginning.
  if (path_starting_point != -1) path_position = path_starting_point;
}

void objStarStage6Enemy::ev_end_step() {
  if (xprevious < x) target_xscale = 2;
  if (xprevious > x) target_xscale = -2;
  image_xscale = lerp(image_xscale, target_xscale, flip_speed);
  t += 1;
  // Ten degrees a step makes a 36-step wave, and the absolute value folds it into hops of 18
  // steps.
  bounce_y = std::fabs(dsin(t * 10) * bounce_height);
  image_angle = dsin(t * 10) * 5;
}

void objStarStage6Enemy::ev_draw() {
  if (!scrInView(*this)) return;
  double w = std::fabs(sprite_width() / 2), h = std::fabs(sprite_height() / 4);
  draw_set_colour(1316910);
  draw_set_alpha(0.4);
  // The shadow ignores bounce_y, so it stays on the ground while the sprite hops.
  draw_ellipse(x - w - 1, y - h - 2, x + w - 1, y + h - 2, false);
  draw_set_alpha(1);
  draw_sprite_ext(sprite_index, image_index, x, y - bounce_y, image_xscale, image_yscale, image_angle, image_blend,
                  image_alpha);
}

QLMR_REGISTER(objStarStage6EnemySpawner, d.depth = 0; d.visible = true;);
QLMR_REGISTER(objStarStage6Enemy, d.sprite = sprMirvoEnemyHungryTagPrecise; d.depth = -202;);
