/*
 * Re-rolls a snow flake in place, keeping its position unless asked to move it, and supplies two
 * stateless curve helpers that leave their input unclamped.
 */
#include "stages/dream/gim/dream_scripts.h"

#include <cmath>

#include "stages/dream/gim/dream_hooks.h"

using namespace engine;

namespace dreamgim {
void (*dreamStartTransition)() = [] { room_goto_next(); };
bool (*dreamTransitionRunning)() = [] { return false; };
void (*dreamGotoNext)() = [] { room_goto_next(); };
}  // namespace dreamgim

double fenkResetSnow(Instance& self, bool respawnAtTop) {
  if (respawnAtTop) {
    self.x = random_range(-200, 800);
    self.y = -30;
  }
  self.direction = -70 + random_range(-4, 4);
  self.image_speed = 0;
  self.image_index = irandom(self.image_number() - 1);
  double size;
  if (random(1) < 0.25) {  // a near flake, over the Kid
    self.depth = -15;
    self.image_alpha = 0.75;
    self.speed = random_range(2, 3.5);
    size = random_range(1.5, 4);
  } else {
    self.depth = 6000000;
    self.image_alpha = 1;
    self.speed = random_range(0.5, 1.5);
    size = random_range(0.5, 1.5);
  }
  // The two sign rolls are independent, so a flake may be mirrored either way, while both scales
  // keep the same magnitude and its proportions hold.
  self.image_xscale = size * choose({1.0, -1.0});
  self.image_yscale = self.image_xscale * choose({1.0, -1.0});
  return 0;
}

double fenkInverseLerp(double a, double b, double value) {
  double span = b - a;
  if (span == 0) return 0;
  return (value - a) / span;
}

// Halfway in, t = 0.5 already gives 0.75; past t = 1 the curve falls again, back to 0 at t = 2.
double fenkQuadEaseOut(double t) { return 1 - (1 - t) * (1 - t); }
