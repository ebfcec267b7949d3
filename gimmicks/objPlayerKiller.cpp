#include "gimmicks/objPlayerKiller.h"

QLMR_REGISTER(objPlayerKiller, d.sprite = sprPlayerKiller; d.depth = 0;);
