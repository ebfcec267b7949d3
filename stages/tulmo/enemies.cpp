/*
 * Two kinds of flame enemy change between a deadly moving form and a frozen solid one, and a
 * circle steers a ring of the first kind. User event 0 puts the current theme on an enemy,
 * changing its sprite, animation, solidity and motion together; the deadly touch and the bobbing
 * ask for the theme themselves at every use. The circle creates its enemies at room start, keeps
 * their ids and writes their positions each step.
 */
#include "stages/tulmo/enemies.h"

#include <cmath>

#include "assets/ids/tulmo.h"
#include "frame/globals.h"
#include "player/player.h"
#include "stages/tulmo/theme.h"

using namespace engine;

namespace {
constexpr double kEnemyDepth = 1000001;

// A negative index means that no room has this name, and the answer is then false.
bool inStarStage() {
  int star = room_get_index("rStarLevel5");
  return star >= 0 && room == star;
}

// The frozen flame under its ice cube.
void drawEnemy(Instance& self) {
  self.draw_self();
  if (tulmoIce()) draw_sprite_ext(sprTulmoIceCube, 0, self.x - 16, self.y - 16, 1, 1, 0, 16777215, 1);
}

// Ice: the frame freezes and the enemy turns solid; fire: it burns and moves on.
void wearTheme(Instance& self) {
  const bool ice = tulmoIce();
  self.sprite_index = ice ? sprTulmoEnemyIce_1 : sprTulmoEnemyFire_1;
  self.image_speed = ice ? 0 : 0.2;
  self.solid = ice;
}
}  // namespace

void objTulmoEnemy_1::ev_create() {
  image_index = irandom(3);
  image_speed = 0.2;
  image_xscale = image_yscale = 2;
  if (!inStarStage()) depth = kEnemyDepth;
  spd = 0;
  linearBounce = 0;
  oscillator = 0;
  offset = 0;
  count_t = 0;
}

void objTulmoEnemy_1::ev_user(int n) {
  if (n != 0) return;
  wearTheme(*this);
  // spd keeps the travelling speed through the ice, so the next fire theme can bring it back.
  speed = tulmoIce() ? 0 : spd;
}

void objTulmoEnemy_1::ev_step() {
  if (req(oscillator, 1) && !tulmoIce()) {
    // The height is worked out from ystart each time, not added up, and count_t stands still in
    // ice, so the bobbing resumes at the point where it froze.
    y = ystart + scrTulmoOscillate(count_t, 96, 200, offset);
    count_t += 1;
  }
}

void objTulmoEnemy_1::ev_draw() { drawEnemy(*this); }

void objTulmoEnemy_1::col_kid(objPlayer&) {
  if (!tulmoIce()) scrKillPlayer();
}

void objTulmoEnemy_1::col_marker(Instance&) {
  if (truth(linearBounce)) direction = direction + 180;
}

void objTulmoEnemy_2::ev_create() {
  image_index = irandom(3);
  image_speed = 0.2;
  image_xscale = image_yscale = 2;
  depth = kEnemyDepth;
  spd = -2;
  linearBounce = 0;
  pth_index = pthTulmoEnemyMove_1;
  // The negative speed runs the path backwards, and the final false lays it out from the enemy's
  // own place, not at its room coordinates.
  path_start(static_cast<int>(pth_index), spd, 2, false);
}

void objTulmoEnemy_2::ev_user(int n) {
  if (n != 0) return;
  wearTheme(*this);
  path_speed = tulmoIce() ? 0 : spd;
}

void objTulmoEnemy_2::ev_draw() { drawEnemy(*this); }

void objTulmoEnemy_2::col_kid(objPlayer&) {
  if (!tulmoIce()) scrKillPlayer();
}

void objTulmoEnemy_2::col_marker(Instance&) {
  if (truth(linearBounce)) direction = direction + 180;
}

// ---- Circle ------------------------------------------------------------------------

void objTulmoCircle::ev_create() {
  numCherries = 3;
  dt = 0.005;
  motion = 1;
  radius = 80;
  t = 0;
  divX = 1;
  divY = 1;
}

void objTulmoCircle::ev_room_start() {
  cherries.clear();
  for (int i = 0; i < static_cast<int>(numCherries); ++i) {
    auto* e = instance_create<objTulmoEnemy_1>(x, y);
    e->depth = depth;
    cherries.push_back(e->id);
  }
  // A step at once spreads the ring; until then the new enemies all sit on the centre.
  event_perform(*this, EventType::Step, 0);
}

void objTulmoCircle::ev_step() {
  const int n = static_cast<int>(cherries.size());
  for (int i = 0; i < n; ++i) {
    // Each enemy is offset by an equal share of a turn: with three of them and t at 0 the angles
    // are 0, 120 and 240 degrees.
    double a = t + static_cast<double>(i) / numCherries;
    double r = radius, theta = a * 360;
    switch (static_cast<int>(motion)) {
      // Motion 2 pulses the radius through zero to the far side; 3 swings the angles back and
      // forth; 4 adds a sway of up to 30 degrees, in which the enemies keep their spacing because
      // their sines differ by whole turns.
      case 2: r = radius * std::sin(4 * M_PI * t); break;
      case 3: theta = 360 * std::sin(2 * M_PI * a); break;
      case 4: theta = a * 360 + 30 * std::sin(2 * M_PI * a * numCherries); break;
      default: break;
    }
    // Looking the id up each step lets the ring go on with a gap when one of its enemies is gone.
    if (Instance* e = find_instance(cherries[i])) {
      e->x = x + lengthdir_x(r / divX, theta);
      e->y = y + lengthdir_y(r / divY, theta);
    }
  }
  if (!tulmoIce()) t += dt;
}

QLMR_REGISTER(objTulmoEnemy_1, d.sprite = sprTulmoEnemyFire_1; d.depth = 0; d.solid = false;
              d.collide(&objTulmoEnemy_1::col_kid);
              d.collide_index(objTulmoWall::kIndex, &objTulmoEnemy_1::col_marker););
QLMR_REGISTER(objTulmoEnemy_2, d.sprite = sprTulmoEnemyFire_1; d.depth = 1000001; d.solid = false;
              d.collide(&objTulmoEnemy_2::col_kid);
              d.collide_index(objTulmoWall::kIndex, &objTulmoEnemy_2::col_marker););
QLMR_REGISTER(objTulmoCircle, d.visible = false; d.depth = -5;);
