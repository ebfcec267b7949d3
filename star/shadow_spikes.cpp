#include "star/shadow_spikes.h"

using namespace engine;

QLMR_REGISTER(objMirvoShadowSpike, d.sprite = sprSpikeUp; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeU, d.sprite = sprSpikeUp; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeR, d.sprite = sprSpikeRight; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeL, d.sprite = sprSpikeLeft; d.depth = -1;);
QLMR_REGISTER(objMirvoShadowSpikeD, d.sprite = sprSpikeDown; d.depth = -1; d.visible = false;);
