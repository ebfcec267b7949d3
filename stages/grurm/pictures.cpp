/*
 * Registers the still objects' sprites, depths and flags; none has event code here.
 */
#include "stages/grurm/pictures.h"
#include "assets/ids/grurm.h"

using namespace engine;

QLMR_REGISTER(objGribPipe, d.sprite = sprGribPipe; d.solid = true; d.visible = true; d.depth = 0;);
QLMR_REGISTER(objGribSubtle, d.sprite = sprGribSubtle; d.depth = 0;);
QLMR_REGISTER(objGribPreBossImages, d.sprite = sprGribBossShootsMotorcycleMen; d.depth = 0;);
// The step event of objGribBossMoment makes it visible once hp reaches 0.
QLMR_REGISTER(objJurmTouchMe, d.sprite = sprJurmTouchMe; d.visible = false; d.depth = 0;);
QLMR_REGISTER(objNoBorderDeathThisScreen, d.depth = 0;);
