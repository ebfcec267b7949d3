// The bamboo stage's two secret rooms.
#include "frame/objPlayMusic.h"
#include "gimmicks/block_variants.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/hazard_cherries.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_lasers.h"
#include "gimmicks/hazard_sheep.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objSave.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/platforms.h"
#include "stages/gubbs/room_look.h"
#include "stages/gubbs/warps.h"

using namespace engine;
using namespace gubbs;

// Blocky caves: across the floor of jumping spikes and through the sheep gates,
// upside down under the shelf, back up past the spinning cherries and up the
// moving blocks to the item in the top right corner.
QLMR_ROOM(rGubbSecret1) {
  stageRoom(r);
  backdrop(r, bMineNeedle1Gubb);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "H.vvvvvvvvvvvv..........B",  //  1
          "H.......................B",  //  2
          "H.......................B",  //  3
          "H....................B###",  //  4  the ledge under the item
          "H..........d.d.d........B",  //  5
          "H.......................B",  //  6
          "H.......................B",  //  7
          "H.......................B",  //  8
          "H...^^^^^......^^^^^....B",  //  9
          ".....#########.######...B",  // 10  the shelf; out to the left at its end
          "H....vvvvv...vvvvv......B",  // 11
          "H.......................B",  // 12
          "H.......................B",  // 13
          "H>.....................<B",  // 14
          "H>.....................<B",  // 15
          "H>.....................<B",  // 16
          "H.....^^^^.......^^^...<B",  // 17  the Kid starts at the left
          "#########################",  // 18
      },
      bMinecraftGubb);
  // Hidden behind the front tiles, still deadly.
  r.place<objSpikeDown>(272, 352, [](objSpikeDown& s) { s.depth = 1000001; });
  r.place<objSpikeDown>(208, 352, [](objSpikeDown& s) { s.depth = 1000001; });
  // The floor's jumping spikes: they move on every jump of the Kid.
  for (double x : {256.0, 288.0, 320.0, 352.0, 448.0, 480.0, 512.0, 608.0, 640.0, 672.0, 704.0})
    r.place<objJumpSpike_UpIn>(x, 576);
  for (double x : {160.0, 224.0, 288.0, 384.0, 448.0, 544.0, 640.0}) r.place<objJumpSpikeDownOut>(x, 448);
  r.place<objJumpSpike_DownIn>(352, 448);
  r.place<objJumpSpike_DownIn>(576, 448);
  r.place<objJumpSpike_LeftOut>(736, 416);
  r.place<objJumpSpike_LeftOut>(736, 384);
  r.place<objJumpSpike_UpOut>(128, 288);
  r.place<objJumpSpike_UpOut>(416, 288);
  r.place<objJumpSpike_RightOut>(32, 384);
  r.place<objJumpSpikesBehindTiles>(0, 0);
  r.place<objSheepBlockB>(416, 512);
  r.place<objSheepSpikeB>(480, 512);
  r.place<objSheepSpikeB>(480, 544);
  r.place<objSheepBlockG>(576, 224);
  r.place<objSheepSpikeG>(608, 288);
  r.place<objCherryCircle>(256, 160);
  r.place<objCherryCircle>(512, 160);
  r.place<objBetterBlockDonutBlock>(608, 224);
  r.place<objBetterBlockDonutBlock>(672, 160);
  r.place<objBetterBlockExpandCtrl>(704, 384, [](objBetterBlockExpandCtrl& c) { c.horizontal = 0; });
  r.place<objBetterBlockExpandCtrl>(96, 256);
  r.place<objBetterBlockScalingBlock>(384, 224);
  r.place<objJumpRefresher>(560, 128);
  r.place<objRotateKidUp>(704, 512);     // up onto the shelf's underside
  r.place<objRotateKidDown>(64, 384);    // and down again at its end
  r.place<objSaveVHard>(192, 544);
  r.place<objSaveVHardFlip>(512, 352);
  r.place<objSaveBlocker>(224, 544);
  r.place<objGubbSecretMessage>(400, 64);
  r.place<objVashmereSecretItem>(720, 48, [](objVashmereSecretItem& s) { s.itemID = 12; });
  r.place<objPlayMusic>(208, 576, [](objPlayMusic& m) { m.BGM = musSultansGubb; });
  r.place<objPlayerStart>(144, 544);
  r.place<objGubbWarp>(752, 48, [](objGubbWarp& w) { w.roomTo = rGubbStage2; });
  r.place<objGubbWarp>(0, 320, [](objGubbWarp& w) { w.roomTo = rGubbStage2; });
}
