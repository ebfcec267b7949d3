/*
 * Runs two mirrored cannons and the flames they shoot. A cannon's alarm tilts its picture, creates
 * a flame with a heading and speed, throws muzzle sparks and arms itself again, while its step
 * eases the tilt back. A flame grows to full size in flight and destroys itself on a block, on the
 * player or outside the room, and its destroy event scatters embers.
 */
#include "stages/osvik/cannons.h"

#include "assets/ids/osvik.h"
#include "stages/osvik/save.h"
#include "stages/osvik/world.h"

using namespace engine;

namespace {

// One spark of a cannon's muzzle or a flame's end.
void spark(double x, double y, double dir, double speed, int sprite) {
  objOsvik_StarEffect* s = instance_create<objOsvik_StarEffect>(x, y);
  s->depth = -2;
  s->gravity = 0;
  s->direction = dir;
  s->speed = speed;
  s->sprite_index = sprite;
  s->MinScale = 0.05;
  s->image_angle = 0;
}

// Starts the flame at no size, for flameStep to grow, and on a random frame so that flames do not
// all flicker alike.
void flameCreate(Instance& f) {
  f.image_speed = 0.5;
  f.image_index = random(4);
  f.image_xscale = 0;
  f.image_yscale = 0;
}

void flameStep(Instance& f, int normal, int negative) {
  // Closes 30 percent of the gap to full size per step: 0, 0.3, 0.51, 0.657.
  f.image_xscale = lerp(f.image_xscale, 1, 0.3);
  f.image_yscale = lerp(f.image_yscale, 1, 0.3);
  osvik::byWorld(f.sprite_index, normal, negative);
}

void embers(double x, double y) {
  for (int k = 0; k < 8; ++k)
    spark(x, y, random(360), random_range(2, 4), choose({sprOsvik_FirePart_01, sprOsvik_FirePart_02}));
}

// Takes the tilt as an argument instead of using image_angle, so the recoil shows in the picture
// without turning the instance and its collision mask.
void cannonDraw(Instance& c, double angle) {
  draw_sprite_ext(c.sprite_index, c.image_index, c.x, c.y, c.image_xscale, c.image_yscale, angle, c.image_blend,
                  c.image_alpha);
}

}  // namespace

// Creation does not arm alarm[0]; once that alarm has run a first time it keeps itself going.
void objOsvik_Cannon::ev_create() {
  Draw_Angle = 0;
  dir = 0;
  image_speed = 0;
  period = 100;
}

void objOsvik_Cannon::ev_alarm(int n) {
  if (n != 0) return;
  // The recoil jumps to 25 degrees, and ev_step takes a fifth off each time: 25, 20, 16, 12.8.
  Draw_Angle = 25;
  objOsvik_Fire* f = instance_create<objOsvik_Fire>(x + 32, y - 16);
  f->direction = dir;
  f->speed = 4;
  for (int k = 0; k < 8; ++k)
    spark(x + random_range(5, 19), y - 28, random_range(dir - 16, dir + 16), random_range(2, 4), sprOsvik_KeyPart);
  // Reads period at each shot, so a changed value counts from the next arming on.
  alarm[0] = period;
}

void objOsvik_Cannon::ev_step() {
  Draw_Angle = lerp(Draw_Angle, 0, 0.2);
  osvik::byWorld(image_index, 0.0, 1.0);
}

void objOsvik_Cannon::ev_draw() { cannonDraw(*this, Draw_Angle); }

void objOsvik_Cannon_1::ev_create() {
  // Rests at 360, not 0, so the recoil to 335 eases back the short way: 335, 340, 344. With a
  // target of 0 the barrel would swing almost a full turn.
  Draw_Angle = 360;
  dir = 180;
  image_speed = 0;
}

void objOsvik_Cannon_1::ev_alarm(int n) {
  if (n != 0) return;
  Draw_Angle = 335;
  objOsvik_Fire_1* f = instance_create<objOsvik_Fire_1>(x - 39, y - 16);
  f->direction = dir;
  f->speed = 4;
  for (int k = 0; k < 8; ++k) spark(x - 23, y - 24, random_range(dir - 16, dir + 16), random_range(2, 4), sprOsvik_KeyPart);
  // This cannon has no period field; its interval is fixed here.
  alarm[0] = 100;
}

void objOsvik_Cannon_1::ev_step() {
  Draw_Angle = lerp(Draw_Angle, 360, 0.2);
  osvik::byWorld(image_index, 0.0, 1.0);
}

void objOsvik_Cannon_1::ev_draw() { cannonDraw(*this, Draw_Angle); }

void objOsvik_Fire::ev_create() { flameCreate(*this); }
void objOsvik_Fire::ev_step() { flameStep(*this, sprOsvik_Fire, sprOsvik_Fare); }
// The embers appear 32 pixels to the right, on the side this flame flies towards.
void objOsvik_Fire::ev_destroy() { embers(x + 32, y); }
// A flame that flies off without touching anything would live for ever.
void objOsvik_Fire::ev_outside_room() { instance_destroy(); }
void objOsvik_Fire::col_objBlock(objBlock&) { instance_destroy(); }
// Only removes the flame; this handler does no killing itself.
void objOsvik_Fire::col_objPlayer(objPlayer&) { instance_destroy(); }

void objOsvik_Fire_1::ev_create() { flameCreate(*this); }
void objOsvik_Fire_1::ev_step() { flameStep(*this, sprOsvik_Fire_1, sprOsvik_Fare_1); }
// Mirrored: this flame flies left, so its embers appear on the left.
void objOsvik_Fire_1::ev_destroy() { embers(x - 32, y); }
void objOsvik_Fire_1::ev_outside_room() { instance_destroy(); }
void objOsvik_Fire_1::col_objBlock(objBlock&) { instance_destroy(); }
void objOsvik_Fire_1::col_objPlayer(objPlayer&) { instance_destroy(); }

QLMR_REGISTER(objOsvik_Cannon, d.sprite = sprOsvik_Cannon; d.visible = true; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Cannon_1, d.sprite = sprOsvik_Cannon_1; d.visible = true; d.solid = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Fire, d.sprite = sprOsvik_Fire; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Fire::col_objBlock); d.collide(&objOsvik_Fire::col_objPlayer););
QLMR_REGISTER(objOsvik_Fire_1, d.sprite = sprOsvik_Fire_1; d.visible = true; d.depth = 0;
              d.collide(&objOsvik_Fire_1::col_objBlock); d.collide(&objOsvik_Fire_1::col_objPlayer););
