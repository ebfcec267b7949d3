/*
 * Registers the marker with its sprite, drawn at depth -300.
 */
#include "star/objStarDestroyer.h"

QLMR_REGISTER(objStarDestroyer, d.sprite = sprStarX; d.depth = -300;);
