#pragma once
// Small helpers of the Kid's effects and cosmetics.
#include "engine/engine.h"

namespace kid {

// One sprite particle of the shared particle object, or nullptr while that
// object is not part of the game.
engine::Instance* particle(double x, double y, double life, int sprite, double image_speed, double dir,
                           double spd, double shrink, double fade, double depth_check);

// Sprite of hat 0-13 and pet 0-3; -1 for any other number or a missing sprite.
double hatSprite(double n);
double petSprite(double n);

}  // namespace kid
