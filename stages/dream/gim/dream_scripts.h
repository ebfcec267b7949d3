#pragma once
// The dream stage's small scripts: the snow flake's re-roll and two curves.
#include "engine/engine.h"

// Gives a snow flake its random motion and looks; with `respawnAtTop` it is
// first put back 30 pixels above the room.
double fenkResetSnow(engine::Instance& self, bool respawnAtTop);

// (value - a) / (b - a), unclamped; 0 when the span is empty, where the plain
// division would give not-a-number or an infinity.
double fenkInverseLerp(double a, double b, double value);

// 1 - (1 - t)^2, unclamped.
double fenkQuadEaseOut(double t);
