/*
 * Defines globalRuvo, the one shared set of lighting function ids.
 */
#include "stages/ruvo/globals_ruvo.h"

QLMR_GLOBALS_PART(GlobalsRuvo, globalRuvo, 16);
