// The desert rooms at the start of the bamboo stage.
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_sheep.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/room_look.h"
#include "stages/gubbs/warps.h"
#include "stages/objArrowIndicator.h"

using namespace engine;
using namespace gubbs;

// Desert entry: ride the rise platforms up out of the pit, cross the ledge
// under the hanging spikes, take the fall platform down the narrow shaft and
// run the lower corridor past the sheep gate to the exit on the right.
QLMR_ROOM(rGubbStage1) {
  stageRoom(r);
  backdrop(r, bDesertBackGubb, 1);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "B...vvvvvvvvv..........<B",  //  1
          "B>.....................<B",  //  2
          "B>............uu.u.u.uu<B",  //  3
          "B>............#########<B",  //  4
          "B>.............d.d.d.d.dB",  //  5
          "B>......................B",  //  6
          "Br......u.u.....u^u^u^u^B",  //  7
          "B>.....BBBB..._.HHHHHHHHB",  //  8  a fall platform drops down the shaft
          "B>.........lH..HHHHHHHHHB",  //  9
          "B>.........lH>.<HHHHHHHHB",  // 10
          "B>.........lH>.<HHHHHHHHB",  // 11
          "...u.......lH>.<HHHHHHHHB",  // 12  the Kid starts here
          "####===....lH>.<HHHHHHHHB",  // 13  three rise platforms
          "H>..^^^^^^^^H>.<HHHHHHHHB",  // 14
          "H>..........H...vvvvvvvvB",  // 15
          "H>.......................",  // 16
          "H>..^^^^^^^^^^.uuu...uuu.",  // 17
          "HBBBBBBBBBBBBBBBBB^_^B##B",  // 18  a fall platform over the spike gap
      },
      bDesertTilesGubb);
  r.place<objMovingPlatform>(64, 320);  // under the shortcut
  r.place<objJumpRefresher>(384, 224);
  r.place<objSheepBlockG>(448, 480);  // the fall shaft ends on it
  r.place<objSheepSpikeG>(608, 512);
  r.place<objSheepSpikeG>(640, 512);
  r.place<objSheepSpikeG>(640, 544);
  r.place<objSaveVHard>(64, 384);
  r.place<objSaveBlocker>(128, 384);
  r.place<objSaveVHard>(448, 544);
  r.place<objSaveBlocker>(416, 544);
  r.place<objArrowIndicator>(160, 352);
  r.place<objBorderGubb>(0, 0);
  r.place<objPlayMusic>(96, 384, [](objPlayMusic& m) { m.BGM = musBioHellGubb; });
  r.place<objPlayerStart>(0, 384);
  r.place<objGubbWarpNext>(800, 512);
  r.place<objGubbWarpNext>(800, 544);
  // The shortcut to the room before the boss, once the stage has been cleared.
  r.place<objGubbWarp>(56, 272, [](objGubbWarp& w) {
    w.roomTo = rGubbStage7;
    if (!truth(global.stageCleared[28])) {
      w.instance_destroy();
      return;
    }
    w.warpText = "Avoidance";
  });
}
