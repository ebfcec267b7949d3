// A stage of one short room for trying the whole stage flow headless: start,
// save point, secret, a hanging spike and the stage-clear warp, on one floor.
#include "frame/globals.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/rooms_common.h"
#include "stageflow/stage.h"

using namespace engine;

QLMR_ROOM(rStageFlowTest) {
  sfroom::testRoomLook(r);
  sfroom::blockRow(r, 0, 480, 25);
  r.place<objBlock>(768, 448);
  r.place<objPlayerStart>(32, 448);
  r.place<objSave>(160, 448);
  // 17: the secret that stage 4's row lists, the row this room stands in for in tests.
  r.place<objVashmereSecretItem>(272, 456, [](objVashmereSecretItem& s) { s.itemID = 17; });
  // High enough to walk under, low enough to jump into.
  r.place<objSpikeDown>(384, 400);
  r.place<objWarpStageClear>(640, 448);
  sfroom::tileBlocks(r);
  // Entered straight (--room) instead of through a door: take the stage whose
  // table row starts here, with the reset a door would make.
  r.creation_code = [] {
    if (!req(global.stage, 42) || !ds_grid_exists(global.stageData)) return;
    for (int s = 0; s < 42; ++s) {
      if (req(ds_grid_get(global.stageData, stagecol::kFirstRoom, s).real(), room)) {
        global.stage = s;
        resetStageVars();
        return;
      }
    }
  };
}
