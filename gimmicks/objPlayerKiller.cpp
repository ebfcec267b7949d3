#include "gimmicks/objPlayerKiller.h"

QLMR_REGISTER(objPlayerKiller, d.depth = 10;);
