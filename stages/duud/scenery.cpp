/*
 * Gives the dream world's pictures and secret items their sprites and depths; their behaviour
 * comes from the base classes.
 */
#include "stages/duud/scenery.h"
#include "assets/ids/duud.h"

QLMR_REGISTER(object249, d.sprite = sprite195; d.depth = 0;);
QLMR_REGISTER(object250, d.sprite = sprite196; d.depth = 0;);
QLMR_REGISTER(object251, d.sprite = sprite197; d.depth = 0;);
QLMR_REGISTER(object260, d.sprite = sprite198; d.depth = 0;);
QLMR_REGISTER(object261, d.sprite = sprite199_new; d.depth = 0;);
// The sprite numbers run backwards across these two items.
QLMR_REGISTER(object262, d.sprite = sprite201; d.depth = -9;);
QLMR_REGISTER(object263, d.sprite = sprite200; d.depth = -9;);
