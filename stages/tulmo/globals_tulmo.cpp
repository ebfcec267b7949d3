/*
 * Sets up globalTulmo, the one record the stage's code shares.
 */
#include "stages/tulmo/globals_tulmo.h"

QLMR_GLOBALS_PART(GlobalsTulmo, globalTulmo, 18);
