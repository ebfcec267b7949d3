/*
 * Registers two objects that are only pictures, differing in nothing but their sprite.
 */
#include "stages/decorations.h"
#include "assets/ids/duvo.h"
#include "assets/ids/plim.h"

QLMR_REGISTER(objTobbShootIndicator, d.sprite = sprTobbShootIndicator; d.depth = 0;);
QLMR_REGISTER(objArrowIndicator, d.sprite = sprArrowIndicator; d.depth = 0;);
