/*
 * Registers the slope family. The kinds share the same defaults (solid, invisible, depth 100) and
 * differ by sprite alone, which is what gives each its own slanted mask.
 */
#include "gimmicks/slopes.h"
#include "assets/ids/player.h"

QLMR_REGISTER(objSlope, d.sprite = sprSlopeBlock; d.solid = true; d.visible = false; d.depth = 100;);
QLMR_REGISTER(objSlopeDownLeft, d.sprite = sprSlopeDownLeft; d.solid = true; d.visible = false; d.depth = 100;);
QLMR_REGISTER(objSlopeDownRight, d.sprite = sprSlopeDownRight; d.solid = true; d.visible = false; d.depth = 100;);
QLMR_REGISTER(objSlopeUpLeft, d.sprite = sprSlopeUpLeft; d.solid = true; d.visible = false; d.depth = 100;);
QLMR_REGISTER(objSlopeUpRight, d.sprite = sprSlopeUpRight; d.solid = true; d.visible = false; d.depth = 100;);
