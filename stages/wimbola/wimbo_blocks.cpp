#include "stages/wimbola/wimbo_blocks.h"

QLMR_REGISTER(Obj_WimboBlockParent, d.depth = 0;);
