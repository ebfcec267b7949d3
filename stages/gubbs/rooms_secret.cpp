// The bamboo stage's two secret rooms.
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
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

// Blocky caves, crossed three times. Right along the floor, where every jump
// lifts the hidden floor spikes and swaps the hanging ones, and through the blue
// sheep gate; the arrow in the corner turns the Kid upside down, up the shaft
// and back left along the shelf's underside once the expanding column has drawn
// in. Past the shelf's end up into the arrow that turns him back onto the shelf
// top, right along it under the cherries, and up the green sheep block and the
// donuts to the item.
QLMR_ROOM(rGubbSecret1) {
  stageRoom(r);
  backdrop(r, bMineNeedle1Gubb);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "H..vvvvv.....vvvvvvvv...H",  //  1
          "H.......................H",  //  2
          "H.....................^<H",  //  3
          "H....................####",  //  4  the ledge under the item
          "H....................vvvH",  //  5
          "H......v....v...v......<H",  //  6
          "H....d....d...d.........H",  //  7
          "H.......................H",  //  8
          "H.....^^...^^..^^...^^^^H",  //  9  the shelf top, walked right
          "...#####################H",  // 10  the shelf; the back way out at its left
          "H......v..........vv....H",  // 11  its underside, walked left upside down
          "H.......................H",  // 12
          "H>.............<H>......H",  // 13
          "H>.............<H.......H",  // 14
          "H...............H.......H",  // 15  the wall over the sheep gate
          "H.......................H",  // 16
          "H^^^.....^^........^....H",  // 17  the Kid starts at the left
          "BBBBBBBBBBBBBBB##########",  // 18
      },
      bMinecraftGubb);
  // Hidden behind the front tiles, still deadly.
  r.place<objSpikeDown>(272, 352, [](objSpikeDown& s) { s.depth = 1000001; });
  r.place<objSpikeDown>(208, 352, [](objSpikeDown& s) { s.depth = 1000001; });
  // In the floor until the Kid jumps; the hanging rows answer the same jumps.
  for (double x : {160.0, 192.0, 224.0, 256.0, 352.0, 384.0, 416.0, 480.0, 544.0, 576.0, 640.0})
    r.place<objJumpSpike_UpIn>(x, 576);
  for (double x : {64.0, 96.0, 128.0, 352.0, 384.0, 448.0, 672.0}) r.place<objJumpSpikeDownOut>(x, 416);
  r.place<objJumpSpike_DownIn>(416, 384);
  r.place<objJumpSpike_DownIn>(704, 384);
  // Beside the climb to the item, and beside the rise past the shelf's end.
  r.place<objJumpSpike_LeftOut>(736, 224);
  r.place<objJumpSpike_LeftOut>(736, 256);
  r.place<objJumpSpike_RightOut>(32, 288);
  // On the shelf top: gone after a jump, back under the Kid with the next.
  r.place<objJumpSpike_UpOut>(288, 288);
  r.place<objJumpSpike_UpOut>(608, 288);
  r.place<objJumpSpikesBehindTiles>(0, 0);
  r.place<objSheepBlockB>(448, 544);
  r.place<objSheepSpikeB>(512, 512);
  r.place<objSheepSpikeB>(512, 544);
  r.place<objSheepBlockG>(608, 256);  // the first step up; the ledge has room to land once it is gone
  r.place<objSheepSpikeG>(672, 96);
  r.place<objCherryCircle>(416, 224);
  r.place<objCherryCircle>(560, 96);
  r.place<objBetterBlockDonutBlock>(544, 192);
  r.place<objBetterBlockDonutBlock>(640, 160);
  r.place<objBetterBlockExpandCtrl>(704, 384, [](objBetterBlockExpandCtrl& c) { c.horizontal = 0; });
  r.place<objBetterBlockExpandCtrl>(64, 224);  // the ledge over the rise past the shelf's end
  r.place<objBetterBlockScalingBlock>(224, 128);
  r.place<objJumpRefresher>(512, 224);
  r.place<objRotateKidDown>(736, 544);  // upside down in the corner
  r.place<objRotateKidUp>(64, 256);     // and back onto the shelf top
  r.place<objSaveVHard>(192, 544);
  r.place<objSaveVHardFlip>(736, 352);
  r.place<objSaveBlocker>(224, 544);
  r.place<objGubbSecretMessage>(400, 64);
  r.place<objVashmereSecretItem>(720, 48, [](objVashmereSecretItem& s) { s.itemID = 12; });
  r.place<objPlayMusic>(208, 576, [](objPlayMusic& m) { m.BGM = musSultansGubb; });
  r.place<objPlayerStart>(144, 544);
  r.place<objGubbWarp>(752, 48, [](objGubbWarp& w) { w.roomTo = rGubbStage2; });
  r.place<objGubbWarp>(0, 320, [](objGubbWarp& w) { w.roomTo = rGubbStage2; });
}

// Space station: right along the floor, up on the rise platforms into the
// middle corridor, its switch turns the laser gates off; left along the middle
// corridor under the low gates, up on the rise platform at its end, right along
// the top under the exit to the item, and back into the exit. Past the item the
// top floor ends in a bed of spiked pillars.
QLMR_ROOM(rGubbSecret2) {
  stageRoom(r);
  backdrop(r, bGubbStarsDark, -1, 1);
  map(r,
      {
          "#####BBBBBBBBBBBBBBBBBBBB",  //  0
          "Hrddddd.dddddddddddd.dddB",  //  1
          "H>...........w..w..^...lB",  //  2
          "H>..........lH>lH>lHr..lB",  //  3
          "H>..........lH>lH>lHr..lB",  //  4  the exit and the item over the top floor
          "H..ww^^..^.^^H^^H^^H^^^^B",  //  5  the top floor, walked right
          "H.BBBBBBBBBBBBBBBBBBBBBBB",  //  6
          "H..dd..dd...dd...dd...vvB",  //  7
          "H......................<B",  //  8
          "B......................<B",  //  9
          "B==^www..www..www..ww.^^B",  // 10  the middle floor, walked left; up at its end
          "B##BBBBBBBBBBBBBBBBBB.BBB",  // 11
          "B>vvvvvvvvvvvvvvvvvv...<B",  // 12
          "B>.....................<B",  // 13
          "Br.....................<B",  // 14
          "........................B",  // 15  the way back over the start
          "...^www..^^^^.www.^^^==^B",  // 16  the Kid starts at the left; rise platforms at the end
          "#########################",  // 17
          "#########################",  // 18
      },
      bMetalTilesGubb);
  // Under the rise platforms: no falling back once they have gone up.
  for (double x : {672.0, 688.0, 704.0}) r.place<objMiniUp>(x, 528);
  for (double x : {32.0, 48.0}) r.place<objMiniUp>(x, 336);
  // Spares out of reach in the top right corner.
  for (double y : {32.0, 64.0, 96.0, 128.0, 160.0}) {
    r.place<objRotateKidUp>(704, y);
    r.place<objRotateKidDown>(736, y);
  }
  // The middle gates, low across the corridor; what the switch lights instead
  // hangs among the pillars past the item.
  for (double y : {288.0, 320.0}) {
    r.place<objCLaserOnV>(256, y);
    r.place<objCLaserOnV>(416, y);
    r.place<objCLaserOnV>(576, y);
  }
  for (double x : {352.0, 384.0, 448.0, 480.0}) r.place<objCLaserOnH>(x, 64);
  r.place<objCLaserOffH>(544, 64);
  r.place<objCLaserOffH>(576, 64);
  r.place<objCLaserOffV>(640, 32);
  r.place<objCLaserOffV>(640, 64);
  r.place<objCLaserSwitch>(672, 288);  // met on arriving in the middle corridor
  // Spares out of reach past the item.
  r.place<objCLaserSwitch>(352, 96);
  for (double y : {64.0, 96.0, 128.0}) r.place<objCLaserSwitch>(672, y);
  r.place<objSaveVHard>(64, 544);
  r.place<objSaveVHard>(544, 320);
  for (double x : {32.0, 96.0}) r.place<objSaveBlocker>(x, 576);
  for (double x : {672.0, 736.0}) r.place<objSaveBlocker>(x, 352);
  for (double y : {64.0, 96.0, 128.0, 160.0}) r.place<objSaveBlocker>(0, y);
  r.place<objSpikeDown>(640, 144, [](objSpikeDown& s) { s.depth = -1; });
  // Stepping stones over the bottom floor's spikes.
  r.place<objPlatformFallGubb>(288, 448);
  r.place<objPlatformFallGubb>(576, 448);
  r.place<objGubbSpikes>(0, 0);
  r.place<objVashmereSecretItem>(320, 128, [](objVashmereSecretItem& s) { s.itemID = 13; });
  r.place<objPlayMusic>(64, 512, [](objPlayMusic& m) { m.BGM = musTetroGubb; });
  r.place<objPlayerStart>(0, 512);
  r.place<objGubbWarp>(256, 128, [](objGubbWarp& w) { w.roomTo = rGubbStage5; });
  r.place<objGubbWarp>(0, 480, [](objGubbWarp& w) { w.roomTo = rGubbStage5; });
  r.creation_code = [] {};  // the room has one, and it does nothing
}
