/*
 * Defines globalPulko, the one shared object holding the stage's global state.
 */
#include "stages/pulko/globals_pulko.h"

QLMR_GLOBALS_PART(GlobalsPulko, globalPulko, 9);
