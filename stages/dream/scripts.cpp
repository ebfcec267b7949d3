#include "stages/dream/scripts.h"

#include <cmath>

using namespace engine;

double fenkQuadEaseOut(double u) { return 1 - (1 - u) * (1 - u); }

double fenkInverseLerp(double a, double b, double v) {
  // An empty span gives 0 rather than a not-a-number that would reach a sound's gain.
  if (req(a, b)) return 0;
  return (v - a) / (b - a);
}

double fenkResetSnow(Instance& f, bool respawnAtTop) {
  if (respawnAtTop) {
    f.x = random_range(-200, 800);
    f.y = -30;
  }
  f.direction = -70 + random_range(-4, 4);
  f.image_speed = 0;
  f.image_index = irandom(f.image_number() - 1);
  double size;
  if (random(1) < 0.25) {  // a near flake, over the Kid
    f.depth = -15;
    f.image_alpha = 0.75;
    f.speed = random_range(2, 3.5);
    size = random_range(1.5, 4);
  } else {
    f.depth = 6000000;
    f.image_alpha = 1;
    f.speed = random_range(0.5, 1.5);
    size = random_range(0.5, 1.5);
  }
  f.image_xscale = size * choose({1.0, -1.0});
  f.image_yscale = f.image_xscale * choose({1.0, -1.0});
  return 0;
}
