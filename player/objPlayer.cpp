#include "player/objPlayer.h"

QLMR_REGISTER(objPlayer, d.persistent = true; d.depth = -10;);
QLMR_REGISTER(objPlayerStart, d.visible = false;);
QLMR_REGISTER(objBullet, d.depth = -1;);
