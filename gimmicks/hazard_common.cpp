/*
 * Passes both room questions on to the stage flow's scripts.
 */
#include "gimmicks/hazard_common.h"

#include "frame/globals.h"
#include "stageflow/roomsets.h"

using namespace engine;

namespace hazards {

bool is_bedo_room() { return scrIsBedoRoom(); }
bool is_duud_room() { return scrIsDuudRoom(); }

}  // namespace hazards
