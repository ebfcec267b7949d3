/*
 * Each step the emitter tests one random number against its mode's chance, and a hit creates a
 * star that then runs by itself until it has faded.
 */
#include "stages/jesk/sparkles.h"
#include "assets/ids/jesk.h"

using namespace engine;

void objJeskSecretTell::ev_create() {
  mode = 0;
  t = 0;
}

void objJeskSecretTell::ev_step() {
  double r = random(1);
  // On average one star in 100 steps for mode 0, one in 20 for mode 1.
  bool release = (req(mode, 0) && r < 0.01) || (req(mode, 1) && r < 0.05);
  if (!release) return;
  auto* s = instance_create<objJeskSparkle>(x, y);
  s->direction = random_range(-90, 90);  // into the room from a left-edge emitter
  // Replaces the 0.625 scale from the star's create event.
  if (req(mode, 1)) {
    s->image_xscale = 2;
    s->image_yscale = 2;
  }
}

void objJeskSparkle::ev_create() {
  image_xscale = 0.625;
  image_yscale = 0.625;
  d_ang = random_range(10, 20);
  speed = random(2);
  image_angle = random(360);
  anglepol = choose({-1.0, 1.0});
}

void objJeskSparkle::ev_step() {
  image_angle += d_ang * anglepol;
  d_ang *= 0.98;
  speed = speed * 0.95;
  image_alpha -= 0.015;
  if (image_alpha <= 0) instance_destroy();
}

QLMR_REGISTER(objJeskSecretTell, d.depth = 0;);
QLMR_REGISTER(objJeskSparkle, d.sprite = sprJeskSparkle; d.depth = 0;);
