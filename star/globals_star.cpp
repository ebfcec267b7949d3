/*
 * Defines the star stages' shared state as globals part 11.
 */
#include "star/globals_star.h"

QLMR_GLOBALS_PART(GlobalsStar, globalStar, 11);
