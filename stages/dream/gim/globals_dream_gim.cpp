/*
 * Defines globalDreamGim through the engine's macro for parts of global state.
 */
#include "stages/dream/gim/globals_dream_gim.h"

QLMR_GLOBALS_PART(GlobalsDreamGim, globalDreamGim, 20);
