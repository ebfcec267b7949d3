#include "final/boss_attacks/actions.h"

#include "final/boss_phase1/camera.h"

using namespace engine;

void scrFBShakeCam(double dur, double xdist, double ydist, double xrep, double yrep) {
  with<objMirvoFBCam>([&](objMirvoFBCam& c) {
    c.shake_t = 0;
    c.shake_dur = dur;
    c.shake_x_dist = xdist;
    c.shake_y_dist = ydist;
    c.shake_x_repeats = xrep;
    c.shake_y_repeats = yrep;
  });
}
