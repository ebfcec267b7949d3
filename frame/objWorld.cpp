#include "frame/objWorld.h"

QLMR_REGISTER(objWorld, d.persistent = true; d.depth = -1000000;);
