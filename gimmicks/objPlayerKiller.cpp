/*
 * Gives the killer root its default sprite and depth, nothing more.
 */
#include "gimmicks/objPlayerKiller.h"
#include "assets/ids/hazards.h"

QLMR_REGISTER(objPlayerKiller, d.sprite = sprPlayerKiller; d.depth = 0;);
