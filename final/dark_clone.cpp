/*
 * Registers objMirvoDarkClone with the engine, without a sprite of its own.
 */
#include "final/dark_clone.h"

using namespace engine;

QLMR_REGISTER(objMirvoDarkClone, d.sprite = -1;);
