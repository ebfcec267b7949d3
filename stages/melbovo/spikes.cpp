/*
 * Registers the eight spike objects, handing each its own sprite and a shared depth of 10; since
 * the classes add no behaviour, a spike differs from its siblings only in class, index and the
 * sprite given here.
 */
#include "stages/melbovo/spikes.h"
#include "assets/ids/melbovo.h"

QLMR_REGISTER(objMelbovoSpikeUp, d.sprite = sprMelbovoSpikeUp; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeRight, d.sprite = sprMelbovoSpikeRight; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeDown, d.sprite = sprMelbovoSpikeDown; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeLeft, d.sprite = sprMelbovoSpikeLeft; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeMiniUp, d.sprite = sprMelbovoSpikeMiniUp; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeMiniRight, d.sprite = sprMelbovoSpikeMiniRight; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeMiniDown, d.sprite = sprMelbovoSpikeMiniDown; d.depth = 10;);
QLMR_REGISTER(objMelbovoSpikeMiniLeft, d.sprite = sprMelbovoSpikeMiniLeft; d.depth = 10;);
