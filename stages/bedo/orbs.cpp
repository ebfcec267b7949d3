/*
 * Sets the starting motion of the laser city's blobs and orbs, and drives the ring of blobs.
 * Straight flyers only get a speed and direction here; their bouncing comes from objCherryBounce.
 * The ring creates its blobs at room start, keeps their ids and repositions them each step.
 */
#include "stages/bedo/orbs.h"
#include "assets/ids/bedo.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// One frame every 15 steps.
void objBedozNotCherry::ev_create() { image_speed = 0.0666666666666667; }
void objBedozNotCherry::ev_outside_room() { instance_destroy(); }

void objBedozNotCherryBounceVert::ev_create() {
  Parent::ev_create();
  direction = 90;
  speed = 2;
}
void objBedozNotCherryBounceHor::ev_create() {
  Parent::ev_create();
  direction = 0;
  speed = 2;
}

void objBedozOrb::ev_create() { image_speed = 0.3; }

void objBedozOrbBounceVert::ev_create() {
  Parent::ev_create();
  direction = 90;
  speed = 2;
  // Set again because the parent's create belongs to the blob kind, not the orb.
  image_speed = 0.3;
}
void objBedozOrbBounceHor::ev_create() {
  Parent::ev_create();
  direction = 0;
  speed = 2;
  image_speed = 0.3;
}

void objBedozNotCherryCircle::ev_create() {
  numCherries = 2;
  radius = 80;
  motion = 1;
  dt = 0.005;
  t = 0;
  cherries.clear();
}

// Waits for room start because placement code changes the settings after create: rstage7 asks for
// 3 blobs at radius 50.
void objBedozNotCherryCircle::ev_room_start() {
  const int n = static_cast<int>(numCherries);
  cherries.assign(static_cast<size_t>(std::max(0, n)), -1);
  for (int i = 0; i < n; ++i) {
    Instance* c = instance_create<objCherryNotDestroyOutsideRoom>(x, y);
    cherries[static_cast<size_t>(i)] = c->id;
    c->sprite_index = sprite_index;
    c->depth = -5;
  }
  // Puts the blobs on their path at once instead of leaving them stacked on the centre; it also
  // advances t by one dt.
  ev_step();
}

void objBedozNotCherryCircle::ev_step() {
  const double pi = 3.14159265358979323846;
  const double n = numCherries;
  for (size_t i = 0; i < cherries.size(); ++i) {
    // In turns: with 3 blobs at t = 0 the angles are 0, 120 and 240 degrees. A dt of 0.005 makes a
    // full turn in 200 steps.
    double a = t + static_cast<double>(i) / n;
    double r = radius;
    double d = a * 360;
    // Motion 2 lets the radius go negative, carrying blobs through the centre to the far side. In
    // motion 4 a whole blob count gives all blobs the same offset, so their spacing stays even.
    if (req(motion, 2)) r = radius * std::sin(t * pi * 4);
    else if (req(motion, 3)) d = 360 * std::sin(a * 2 * pi);
    else if (req(motion, 4)) d = a * 360 + 30 * std::sin(a * n * 2 * pi);
    // Looked up by id each step, so a blob that no longer exists is skipped.
    if (Instance* c = find_instance(cherries[i])) {
      c->x = x + lengthdir_x(r, d);
      c->y = y + lengthdir_y(r, d);
    }
  }
  t += dt;
}

QLMR_REGISTER(objBedozNotCherry, d.sprite = sprBedoBlob; d.depth = 0;);
QLMR_REGISTER(objBedozNotCherryBounceVert, d.sprite = sprBedoBlob2; d.depth = 0;);
QLMR_REGISTER(objBedozNotCherryBounceHor, d.sprite = sprBedoBlob2; d.depth = 0;);
QLMR_REGISTER(objBedozOrb, d.sprite = sprBedoEnergyBall; d.depth = 0;);
QLMR_REGISTER(objBedozOrbBounceVert, d.sprite = sprBedoEnergyBall; d.depth = 0;);
QLMR_REGISTER(objBedozOrbBounceHor, d.sprite = sprBedoEnergyBall; d.depth = 0;);
// Never drawn, but the sprite matters: ev_room_start copies it to the blobs.
QLMR_REGISTER(objBedozNotCherryCircle, d.sprite = sprBedoBlob3; d.depth = -5; d.visible = false;);
