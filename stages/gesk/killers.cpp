/*
 * Registers the round killer with its sprite, visible at depth 0.
 */
#include "stages/gesk/killers.h"
#include "assets/ids/gesk.h"

QLMR_REGISTER(objGesk_SpikeNo, d.sprite = sprGesk_SpikeNo; d.depth = 0; d.visible = true;);
