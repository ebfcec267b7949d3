/*
 * Provides the one globalPlayer object that the header declares extern.
 */
#include "player/globals_player.h"

QLMR_GLOBALS_PART(GlobalsPlayer, globalPlayer, 1);
