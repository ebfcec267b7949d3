/*
 * Moves the stage's platforms by setting their position from a fixed start point plus an offset,
 * so a swing does not drift. The falling one leaves this scheme for gravity once it has carried
 * something. A wheel's hub makes its platforms one step after its own creation, keeps their ids
 * and places them in begin step, before their own step events. The two clouds differ in their
 * frame and in whether they are solid.
 */
#include "stages/osvik/platforms.h"

#include "assets/ids/osvik.h"
#include "frame/scripts.h"
#include "stages/osvik/world.h"

using namespace engine;

void objOsvik_FallPlatform::ev_create() {
  // The base sets itself up first, so the values below are the ones that stay.
  objBetterMovingPlatform::ev_create();
  // A random phase, so neighbouring platforms do not bob together.
  offset = random(64);
  Floating = 1;
  oscillate = 1;
  image_speed = 0.2;
  gravity = 0;
  gravity_direction = 270;
}

void objOsvik_FallPlatform::ev_step() {
  if (truth(Floating) && truth(oscillate)) y = ystart + scrOscillate(4, 100, offset);
  image_angle = view_angle[0];
}

void objOsvik_FallPlatform::ev_end_step() {
  // The carry of this end step has already run: standing on it once drops it.
  if (truth(wasCarrying)) {
    // Floating must be cleared along with setting gravity, or the step event would put y back on
    // the swing. Direction 270, set at creation, is down.
    Floating = 0;
    gravity = 0.1;
    image_speed = 0;
  }
}

void objOsvik_MovingPlatform::ev_create() {
  objBetterMovingPlatform::ev_create();
  der_lateral = izq_lateral = down_vertical = up_vertical = 0;
  Distance = 32;
  Speed = 100;
  image_speed = 0;
  image_index = 0;
}

void objOsvik_MovingPlatform::ev_step() {
  // The first flag of a pair wins if both are set. Across and down are separate, so one flag from
  // each gives a diagonal path.
  if (truth(der_lateral)) x = xstart + scrOscillate(Distance, Speed, 0);
  else if (truth(izq_lateral)) x = xstart - scrOscillate(Distance, Speed, 0);
  if (truth(down_vertical)) y = ystart + scrOscillate(Distance, Speed, 0);
  else if (truth(up_vertical)) y = ystart - scrOscillate(Distance, Speed, 0);
  osvik::byWorld(image_index, 0.0, 1.0);
}

void obj_ferrisplatform::ev_create() {
  num_plat = 4;
  size = 64;
  spd = 1.25;
  turn = 1;
  angle = 45;
  active = 0;
  alarm[0] = 1;  // after the room's settings
}

void obj_ferrisplatform::ev_begin_step() {
  if (req(active, 1)) {
    for (size_t i = 0; i < platform.size(); ++i) {
      Instance* p = find_instance(platform[i]);
      // A platform that no longer exists is skipped and the others keep their places.
      if (!p) continue;
      // Platforms are spread evenly: four with angle 45 stand at 45, 135, 225 and 315 degrees. The
      // sine is subtracted below because y grows downwards.
      double th = (angle + static_cast<double>(i) * 360 / num_plat) * M_PI / 180;
      p->x = x + size * std::cos(th);
      p->y = y - 8 - size * std::sin(th);
    }
  }
  // 1.25 degrees a step makes a full turn in 288 steps, clockwise with turn at 1 and the other way
  // at -1.
  angle -= spd * turn;
  if (angle > 360) angle -= 360;
}

void obj_ferrisplatform::ev_alarm(int n) {
  if (n != 0) return;
  platform.clear();
  for (int i = 0; i < static_cast<int>(num_plat); ++i) {
    obj_ferrisplatform_platform* p = instance_create<obj_ferrisplatform_platform>(x, y);
    platform.push_back(p->id);
    // The platform holds its own id, so the lookup in its draw event finds itself.
    p->platform = p->id;
  }
  active = 1;
}

void obj_ferrisplatform_platform::ev_create() {
  objBetterMovingPlatform::ev_create();
  image_speed = 0;
  image_index = 0;
}

void obj_ferrisplatform_platform::ev_step() { osvik::byWorld(image_index, 0.0, 1.0); }

void obj_ferrisplatform_platform::ev_draw() {
  // A spoke of three links from the hub to the platform, under it.
  double px = x, py = y;
  if (Instance* self = find_instance(platform)) px = self->x, py = self->y;
  // The platform was created at the hub, so xstart and ystart are still the hub's position. Links
  // go at one third and two thirds of the way and at the platform, and adding 8 undoes the hub's
  // lift of 8. The platform comes last, over them.
  double hx = engine::round(xstart);
  for (double f : {0.666666666666667, 0.333333333333333})
    draw_sprite(sprOsvik_FerrisFragment_1, 0, hx + (px - xstart) * f, ystart + (py + 8 - ystart) * f);
  draw_sprite(sprOsvik_FerrisFragment_1, 0, engine::round(x), y + 8);
  draw_sprite(sprite_index, image_index, engine::round(x), engine::round(y));
}

void objOsvik_Cloud::ev_create() { image_speed = 0; }

void objOsvik_Cloud_1::ev_create() {
  image_speed = 0;
  image_index = 1;
}

QLMR_REGISTER(objOsvik_FallPlatform, d.sprite = sprOsvik_FallPlatform; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_MovingPlatform, d.sprite = sprOsvik_FerrisPlatform; d.visible = true; d.depth = 0;);
QLMR_REGISTER(obj_ferrisplatform, d.sprite = sprOsvik_FerrisFragment; d.visible = true; d.depth = 0;);
QLMR_REGISTER(obj_ferrisplatform_platform, d.sprite = sprOsvik_FerrisPlatform; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Cloud, d.sprite = sprOsvik_Cloud; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objOsvik_Cloud_1, d.sprite = sprOsvik_Cloud; d.visible = true; d.solid = true; d.depth = 0;);
