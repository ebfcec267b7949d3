#include "frame/globals.h"

// Rank 0: the frame's part dumps last, so its value shows for a name another part shares.
QLMR_GLOBALS_PART(Globals, global, 0);
