/*
 * Supplies globalGuk, the state that the stage's objects share.
 */
#include "stages/guk/globals_guk.h"

QLMR_GLOBALS_PART(GlobalsGuk, globalGuk, 15);
