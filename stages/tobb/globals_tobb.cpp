/*
 * Defines globalTobb, the key store the stage's letters share.
 */
#include "stages/tobb/globals_tobb.h"

QLMR_GLOBALS_PART(GlobalsTobb, globalTobb, 17);
