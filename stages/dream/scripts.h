#pragma once
// The dream stage's small scripts: the transition cloud's ease, the distance
// to volume mapping of its sounds, and re-rolling a snow flake.
#include "engine/engine.h"

// 1 - (1 - u)^2: fast at first, flat at the end; not clamped.
double fenkQuadEaseOut(double u);
// (v - a) / (b - a), not clamped. An empty span gives 0, never a NaN that
// would reach a sound's gain.
double fenkInverseLerp(double a, double b, double v);
// New motion and looks for a snow flake; with `respawnAtTop` it also goes back
// 30 pixels above the room at a random x.
double fenkResetSnow(engine::Instance& flake, bool respawnAtTop);
