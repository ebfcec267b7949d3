#pragma once
// Rows of the boss's projectiles laid out in one call.
#include "final/boss_attacks/beam.h"

// count beams spaced along x (or y when vertical), with one warning sound. The
// start goes back count / 2 spacings, so a row is not centred on (x, y).
void scrFBASMultiBeam(double x, double y, double count, double spacing, double vertical, const FBPBeamArgs& a = {});
