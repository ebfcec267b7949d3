/*
 * Gives the shared stage globals their one definition, declared extern in the header.
 */
#include "stages/globals_stages.h"

QLMR_GLOBALS_PART(GlobalsStages, globalStages, 13);
