// The desert rooms at the start of the bamboo stage.
#include "frame/globals.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_sheep.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/platforms.h"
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

// Three floors: along the bottom to the rise platforms, up the shaft past the
// spike nest, then left over the falling stepping stones and out at the top.
// The sand at the bottom right hides the way to the first secret room.
QLMR_ROOM(rGubbStage2) {
  stageRoom(r);
  backdrop(r, bDesertBackGubb, 1);
  map(r,
      {
          "..################BBBBBBB",  //  0  out at the top left
          "..ddd..ddd.dddd.dddd....B",  //  1
          ".......................<B",  //  2
          "....u...u...u.u........<B",  //  3
          "BB_.BB_.BB_.BBBBBB.....<B",  //  4  fall platforms between the ledges
          "B>.....................<B",  //  5
          "B>.....................<B",  //  6
          "B>.uuu..uuu..uuu.......<B",  //  7
          "BBBBBBBBBBBBBBBBBBB...BBB",  //  8  the lift shaft
          "Bvvvvvvvvvvvvvvvvvv...vvB",  //  9
          "B>rlrlrlrlrlrlrlrl.....<B",  // 10
          "B>rlrlrlrlrlrlr.r......<B",  // 11
          "B>^^^^^^^........rr...<<B",  // 12
          "BBBBBBBBBBBBBBBBBBB...BBB",  // 13  the lift shaft
          "B>dddddddddd...d.d.....<B",  // 14
          "B>.....................<B",  // 15
          ".........................",  // 16  the tunnel to the secret, behind sand
          "..^^^.u.^^^u.^^^uu.^==.BB",  // 17  the Kid starts at the left; two rise platforms
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  // 18
      },
      bDesertTilesGubb);
  for (double x : {712.0, 736.0, 768.0}) r.place<objSandFakeGubb>(x, 512);
  r.place<objSparkleSecretIndicator>(736, 480);
  r.place<objSaveVHard>(32, 544);
  r.place<objSaveVHard>(544, 224);
  r.place<objArrowIndicator>(608, 480);
  r.place<objBorderGubb>(0, 0);
  r.place<objPlayMusic>(64, 544, [](objPlayMusic& m) { m.BGM = musBioHellGubb; });
  r.place<objPlayerStart>(0, 544);
  r.place<objGubbWarpNext>(0, -32);
  r.place<objGubbWarpNext>(16, -32);
  r.place<objGubbWarp>(800, 512, [](objGubbWarp& w) { w.roomTo = rGubbSecret1; });
}
