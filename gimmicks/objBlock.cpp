/*
 * Registers the two block roots: the plain one solid, the platform not.
 */
#include "gimmicks/objBlock.h"
#include "assets/ids/player.h"

QLMR_REGISTER(objBlock, d.sprite = sprBlockMask; d.solid = true; d.visible = false; d.depth = -100;);
QLMR_REGISTER(objPlatform, d.sprite = sprPlatform; d.solid = false; d.visible = false; d.depth = 1;);
