/*
 * Registers the direction arrow with its sprite at depth 0.
 */
#include "stages/objArrowIndicator.h"

QLMR_REGISTER(objArrowIndicator, d.sprite = sprArrowIndicator; d.depth = 0;);
