/*
 * Supplies the single globalFinal object that the header declares extern.
 */
#include "final/globals_final.h"

QLMR_GLOBALS_PART(GlobalsFinal, globalFinal, 12);
