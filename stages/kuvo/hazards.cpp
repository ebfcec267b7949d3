/*
 * Moves the small hazards with a little state advanced every step. A circling centre creates its
 * blades at room start, keeps their ids in cherries, and then writes their positions from one
 * shared phase, t. The star spawner fills the sky at room start and feeds new stars in at the left
 * edge, while old ones remove themselves outside the room.
 */
#include "stages/kuvo/hazards.h"
#include "assets/ids/kuvo.h"
#include "assets/rooms.h"

#include <cmath>

using namespace engine;

void objCogWheel_Kuvo::ev_create() {
  depth = -3;
  spd = 4;
}

void objCogWheel_Kuvo::ev_step() { image_angle -= 7; }

void objSawbladeCircleSmall_Kuvo::ev_create() {
  numCherries = 3;
  radius = 80;
  dt = 0.005;
  motion = 1;
  t = 0;
  cherries.clear();
  sprite_index = choose({sprAstroid1_Kuvo, sprAstroid2_Kuvo});
}

void objSawbladeCircleSmall_Kuvo::ev_room_start() {
  cherries.clear();
  for (int i = 0; i < static_cast<int>(numCherries); ++i) {
    auto* blade = instance_create<objCogWheel_Kuvo>(x, y);
    blade->sprite_index = sprite_index;
    blade->depth = -5;
    cherries.push_back(blade->id);
  }
  ev_step();  // the blades stand in place before the first draw
}

KuvoBladeSpot kuvoBladeSpot(const objSawbladeCircleSmall_Kuvo& c, int i) {
  // a counts whole turns: with 3 cherries and t at 0, blade 1 has a = 1/3 and stands at 120
  // degrees.
  double a = c.t + i / c.numCherries;
  double r = c.radius, d = a * 360;
  switch (static_cast<int>(c.motion)) {
    // The radius swings twice per unit of t. With dt 0.005 and radius 80 it is 80 after 25 steps,
    // 0 after 50 and -80 after 75, which puts the blade opposite its angle.
    case 2: r = c.radius * std::sin(c.t * pi * 4); break;
    case 3: d = 360 * std::sin(degtorad(a * 360)); break;
    case 4: d = a * 360 + 30 * std::sin(degtorad(a * 360 * c.numCherries)); break;
    default: break;
  }
  return {c.x + lengthdir_x(r, d), c.y + lengthdir_y(r, d)};
}

void objSawbladeCircleSmall_Kuvo::ev_step() {
  for (size_t i = 0; i < cherries.size(); ++i) {
    Instance* blade = find_instance(cherries[i]);
    // A lost blade is skipped but keeps its slot, so the others hold their angles.
    if (!blade) continue;
    KuvoBladeSpot at = kuvoBladeSpot(*this, static_cast<int>(i));
    blade->x = at.x;
    blade->y = at.y;
  }
  t += dt;
}

void objAstroid_Kuvo::ev_create() {
  image_speed = room_speed / 100;
  pathFollower = 0;
  spd = 3;
  timer = 0;
  if (room == rStarLevel4) sprite_index = choose({sprAstroid1_Kuvo, sprAstroid2_Kuvo});
}

void objAstroid_Kuvo::ev_room_start() { sprite_index = choose({sprAstroid1_Kuvo, sprAstroid2_Kuvo}); }

void objAstroid_Kuvo::ev_step() {
  if (!truth(pathFollower)) return;
  timer += 1;
  if (room != rStarLevel4 && timer >= 80) {
    path_speed = irandom_range(1, 3);
    timer = 0;
  }
}

void objSmallStarSpawner_Kuvo::ev_create() {
  timer = 0;
  highRoom = 0;
}

void objSmallStarSpawner_Kuvo::ev_room_start() {
  bool high = truth(highRoom);
  for (int i = 0; i < (high ? 150 : 50); ++i) instance_create<objSmallStar_Kuvo>(random(800), random(high ? 1824 : 608));
}

void objSmallStarSpawner_Kuvo::ev_step() {
  // One star a step in a high room, one in three steps otherwise: three times the stars for three
  // times the height, which keeps the opening density.
  timer += 1;
  if (truth(highRoom))
    instance_create<objSmallStar_Kuvo>(0, random(1824));
  else if (req(std::fmod(timer, 3), 1))
    instance_create<objSmallStar_Kuvo>(0, random(608));
}

void objSmallStar_Kuvo::ev_create() {
  image_speed = 0;
  image_index = choose({0.0, 1.0, 2.0, 3.0});
  speed = choose({4.0, 5.0});
  direction = 0;
  depth = 1500000;
}

void objSmallStar_Kuvo::ev_outside_room() { instance_destroy(); }

QLMR_REGISTER(objCogWheel_Kuvo, d.sprite = sprCogWheel_Kuvo;);
QLMR_REGISTER(objSawbladeCircleSmall_Kuvo, d.sprite = sprAstroid1_Kuvo; d.visible = false; d.depth = -5;);
QLMR_REGISTER(objAstroid_Kuvo, d.sprite = sprAstroid1_Kuvo;);
QLMR_REGISTER(objSmallStarSpawner_Kuvo, d.sprite = -1;);
QLMR_REGISTER(objSmallStar_Kuvo, d.sprite = sprSmallStar_Kuvo;);
