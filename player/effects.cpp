/*
 * Wraps the frame scripts for the Kid's code: a particle is made by id, looked up and returned as
 * a typed pointer, or nullptr when the lookup finds nothing; cosmetic sprites pass straight
 * through.
 */
#include "player/effects.h"

#include "frame/links.h"
#include "frame/scripts.h"

namespace kid {

objMirvoParticle* particle(double x, double y, double life, int sprite, double image_speed, double dir, double spd,
                           double shrink, double fade, double depth_check) {
  double id = scrMirvoMakeParticle(x, y, life, sprite, image_speed, dir, spd, shrink, fade, depth_check);
  engine::Instance* p = engine::find_instance(id);
  return p ? p->as<objMirvoParticle>() : nullptr;
}

double hatSprite(double n) { return scrGetCosmeticHatSprite(n); }
double petSprite(double n) { return scrGetCosmeticPetSprite(n); }

}  // namespace kid
