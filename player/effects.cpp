#include "player/effects.h"

#include "player/lookup.h"

namespace kid {

engine::Instance* particle(double x, double y, double life, int sprite, double image_speed, double dir,
                           double spd, double shrink, double fade, double depth_check) {
  int k = obj("objMirvoParticle");
  if (k < 0) return nullptr;
  engine::Instance* p = engine::instance_create(x, y, k);
  if (!p) return nullptr;
  p->sprite_index = sprite;
  p->image_speed = image_speed;
  p->direction = dir;
  p->speed = spd;
  (void)life;
  (void)shrink;
  (void)fade;
  (void)depth_check;
  return p;
}

double hatSprite(double n) {
  static const char* kHats[] = {"sprMirvoHatSombrero",   "sprMirvoHatMotherClucker", "sprMirvoHatOldPC",
                                "sprMirvoHatOongaBoonga", "sprMirvoHatDuality",       "sprMirvoHatPropellerHat",
                                "sprMirvoHatClownFace",   "sprMirvoHatBlorb",         "sprMirvoHatGhoul",
                                "sprMirvoHatCyberHead",   "sprMirvoHatChair",         "sprMirvoHatBurger",
                                "sprMirvoHatCrusher",     "sprMirvoHatCrown"};
  if (n < 0 || n > 13 || n != static_cast<int>(n)) return -1;
  return asset(kHats[static_cast<int>(n)]);
}

double petSprite(double n) {
  static const char* kPets[] = {"sprMirvoPetGhosty", "sprMirvoPetFenksBall", "sprMirvoPetTrollBuddy",
                                "sprMirvoPetRNG"};
  if (n < 0 || n > 3 || n != static_cast<int>(n)) return -1;
  return asset(kPets[static_cast<int>(n)]);
}

}  // namespace kid
