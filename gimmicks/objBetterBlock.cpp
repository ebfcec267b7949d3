#include "gimmicks/objBetterBlock.h"

QLMR_REGISTER(objBetterBlock, d.solid = true; d.depth = -100;);
QLMR_REGISTER(objBetterBlockCtrl, d.persistent = true; d.visible = false;);
