/*
 * Turns the laser wheels, which share one create and step body and differ in rate and sprite.
 * Create stores the rate in image_angle_speed and step adds that field to image_angle, so a rate
 * changed later applies from the next step.
 */
#include "stages/bedo/wheels.h"
#include "assets/ids/bedo.h"

using namespace engine;

// Degrees a step, anticlockwise when positive.
#define QLMR_BEDO_WHEEL_EVENTS(Cls, Rate)                \
  void Cls::ev_create() { image_angle_speed = Rate; }    \
  void Cls::ev_step() { image_angle += image_angle_speed; }
// At 2 degrees a step a full turn takes 180 steps; 3 gives 120 and 1.5 gives 240.
QLMR_BEDO_WHEEL_EVENTS(objBedozSpiningLaz, 2)
QLMR_BEDO_WHEEL_EVENTS(objBedozSpiningLazSoloHor, 3)
QLMR_BEDO_WHEEL_EVENTS(objBedozSpiningLazSoloVer, 3)
QLMR_BEDO_WHEEL_EVENTS(objBedozSpiningLazDuoHor, 1.5)
QLMR_BEDO_WHEEL_EVENTS(objBedozSpiningLazDuoVer, 1.5)
QLMR_BEDO_WHEEL_EVENTS(objBedozSpiningLazSomething, 1.5)
#undef QLMR_BEDO_WHEEL_EVENTS

QLMR_REGISTER(objBedozSpiningLaz, d.sprite = sprBedoWheel2; d.depth = 4;);
QLMR_REGISTER(objBedozSpiningLazSoloHor, d.sprite = sprBedoWheel3; d.depth = 4;);
QLMR_REGISTER(objBedozSpiningLazSoloVer, d.sprite = sprBedoWheel6; d.depth = 4;);
QLMR_REGISTER(objBedozSpiningLazDuoHor, d.sprite = sprBedoWheel4; d.depth = 4;);
QLMR_REGISTER(objBedozSpiningLazDuoVer, d.sprite = sprBedoWheel5; d.depth = 4;);
QLMR_REGISTER(objBedozSpiningLazSomething, d.sprite = sprBedoWheel7; d.depth = 4;);
