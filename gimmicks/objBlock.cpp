#include "gimmicks/objBlock.h"

QLMR_REGISTER(objBlock, d.solid = true; d.depth = -100;);
QLMR_REGISTER(objPlatform, d.depth = 1;);
