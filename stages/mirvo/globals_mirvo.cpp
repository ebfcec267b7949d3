/*
 * Defines the one globalMirvo object that the header declares extern.
 */
#include "stages/mirvo/globals_mirvo.h"

QLMR_GLOBALS_PART(GlobalsMirvo, globalMirvo, 19);
