/*
 * Moves a ring of cherries as one and registers the plain killer shapes. The ring object is itself
 * hidden and holds its cherries by id: its first step creates them, each step places them around
 * its own position, and its destruction removes them.
 */
#include "stages/doxenulvy/killers.h"
#include "assets/ids/doxenulvy.h"

#include <cmath>

using namespace engine;

void objDoxen_Cherry::ev_create() { image_speed = 0; }

void objDoxen_CherryCircle::ev_create() {
  numCherries = 3;
  dt = choose<double>({-1, 1}) / 150;
  motion = 1;
  radius = 0;
  targetRadius = 80;
  t = 0;
  init = 0;
  cherries.assign(3, -1);
  alarm[0] = 50;
}

void objDoxen_CherryCircle::ev_step() {
  int n = static_cast<int>(numCherries);
  // Creation waits for the first step, so a count or sprite set after ev_create still takes
  // effect.
  if (init == 0) {
    init = 1;
    cherries.assign(static_cast<size_t>(std::max(n, 0)), -1);
    for (int i = 0; i < n; ++i) {
      auto* c = instance_create<objDoxen_Cherry>(x, y);
      c->sprite_index = sprite_index;
      c->depth = -5;
      cherries[static_cast<size_t>(i)] = c->id;
    }
  }
  if (radius < targetRadius) radius += 2;
  for (int i = 0; i < n && i < static_cast<int>(cherries.size()); ++i) {
    // Phases are fractions of a turn: three cherries start at 0, 120 and 240 degrees, and a dt of
    // 1/150 takes 150 steps for a full circle.
    double p = t + static_cast<double>(i) / numCherries;
    double r = radius, a = 360 * p;
    // Motion 2 pulses the radius, and a negative value carries each cherry through the centre to
    // the other side. In motion 4 the cherries' phases differ by whole turns inside the sine, so
    // all swing by the same angle, up to 30 degrees.
    if (motion == 2) r = radius * std::sin(4 * M_PI * t);
    else if (motion == 3) a = 360 * std::sin(degtorad(360 * p));
    else if (motion == 4) a = 360 * p + 30 * std::sin(degtorad(360 * p * numCherries));
    if (Instance* c = find_instance(cherries[static_cast<size_t>(i)])) {
      c->x = x + lengthdir_x(r, a);
      c->y = y + lengthdir_y(r, a);
    }
  }
  t += dt;
  // The engine reports leaving the room once; the ring is only far enough away
  // later, so the distance is checked every step as well.
  if (farOutside()) instance_destroy();
}

void objDoxen_CherryCircle::ev_alarm(int n) {
  if (n == 0) speed *= 2;
}

bool objDoxen_CherryCircle::farOutside() const {
  return x > room_width + radius + 16 || x < -16 - radius || y > room_height + radius + 16 || y < -16 - radius;
}

void objDoxen_CherryCircle::ev_outside_room() {
  if (farOutside()) instance_destroy();
}

void objDoxen_CherryCircle::ev_destroy() {
  if (init != 1) return;
  for (double id : cherries)
    if (Instance* c = find_instance(id)) c->instance_destroy();
}

QLMR_REGISTER(objDoxen_Cherry, d.sprite = sprDoxen_Cherry;);
QLMR_REGISTER(objDoxen_CherryCircle, d.sprite = sprDoxen_Cherry; d.depth = -5; d.visible = false;);
QLMR_REGISTER(objDoxen_KillBlock, d.sprite = sprDoxen_KillerBlock;);
QLMR_REGISTER(objDoxen_KillSlope, d.sprite = sprDoxen_KillerSlope;);
QLMR_REGISTER(objDoxen_KillSlopeSmall, d.sprite = sprDoxen_KillerSlopeSmall;);
QLMR_REGISTER(objDoxen_KillSlopeMedium, d.sprite = sprDoxen_KillerSlopeMedium;);
