/*
 * Registers the stage's warp, spike killers and secret picture with their sprites and depths;
 * apart from one create event, behaviour comes from the base classes.
 */
#include "stages/plim/plim_scenery.h"
#include "assets/ids/plim.h"
#include "assets/ids/stageflow.h"

using namespace engine;

// Opacity is set per instance here, since the registration below gives only sprite and depth.
void objTevraPlimSecretIndicator::ev_create() { image_alpha = 0.5; }

QLMR_REGISTER(objPlim_Warp, d.sprite = Plim_Warp; d.depth = 0;);
QLMR_REGISTER(InvPlim_SpikeUp, d.sprite = Plim_SpikeUp; d.visible = false; d.depth = 10;);
QLMR_REGISTER(InvPlim_SpikeRight, d.sprite = Plim_SpikeRight; d.visible = false; d.depth = 10;);
QLMR_REGISTER(InvPlim_SpikeLeft, d.sprite = Plim_SpikeLeft; d.visible = false; d.depth = 10;);
QLMR_REGISTER(InvPlim_SpikeDown, d.sprite = Plim_SpikeDown; d.visible = false; d.depth = 10;);
QLMR_REGISTER(objTevraPlimSecretIndicator, d.sprite = sprMirvoStageSecret; d.depth = 0;);
