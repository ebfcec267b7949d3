#pragma once
// Small helpers of the Kid's effects.
#include "engine/engine.h"
#include "frame/objects.h"

namespace kid {

// One sprite particle (the shared particle object), or nullptr when none was made.
objMirvoParticle* particle(double x, double y, double life, int sprite, double image_speed, double dir, double spd,
                           double shrink, double fade, double depth_check);

// Sprite of the worn hat and pet (-1 for none), as the Kid takes them.
double hatSprite(double n);
double petSprite(double n);

}  // namespace kid
