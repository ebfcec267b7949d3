/*
 * Provides the globalBrumolt object that the header declares as extern.
 */
#include "stages/brumolt/globals_brumolt.h"

QLMR_GLOBALS_PART(GlobalsBrumolt, globalBrumolt, 10);
