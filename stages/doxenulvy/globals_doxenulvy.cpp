/*
 * Gives the stage's shared state, declared in the header, its definition.
 */
#include "stages/doxenulvy/globals_doxenulvy.h"

QLMR_GLOBALS_PART(GlobalsDoxenulvy, globalDoxenulvy, 14);
