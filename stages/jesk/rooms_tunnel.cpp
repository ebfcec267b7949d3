// Stage 1: a long tunnel over a bed of spikes, crossed by flipping between its
// floor and its ceiling. Each flipper stands just past the end of the surface
// the Kid walks, with a block behind it so the shot ends there and does not
// reach the next one.
#include "assets/rooms.h"
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/jesk/flippers.h"
#include "stages/jesk/room_look.h"

using namespace engine;
using namespace jesk;

QLMR_ROOM(rJeskStage1) {
  stageRoom(r, 2400, 608, true);
  pulsingBackdrop(r);
  map(r, {
      "#######=======######=======#######=======#######=======######=======#######",  //  0
      "H...........vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv..........H",  //  1
      "H.........................................................................H",  //  2
      "H###################..=========#########..========.########.=======.......H",  //  3
      "H>....................o..........o........o.........o........o.......o...<H",  //  4
      "H>.......................................................................<H",  //  5
      "H>.......................................................................<H",  //  6
      "H>.......................................................................<H",  //  7
      "H>........................................................................H",  //  8
      "H...................................o.....................................H",  //  9
      "...............o...........o######.............o........o........o#########",  // 10
      "#############....########....H..H....########..#######..#######....H...H...",  // 11
      "..H...H...H........H...H.....H..H.......H..H......H........H.......H...H...",  // 12
      "..H...H...H........H...H.....H..H.......H..H......H........H.......H...H...",  // 13
      "..H...H...H........H...H.....H..H.......H..H......H........H.......H...H...",  // 14
      "..H...H...H........H...H.....H..H.......H..H......H........H.......H...H...",  // 15
      "..H...H...H........H...H.....H..H.......H..H......H........H.......H...H...",  // 16
      "...........^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^..........",  // 17
      "######======#######======######=======######======######======#######======",  // 18
         });
  r.place<objBlock>(-32, 0).yscale = 19;  // no way out by the left edge
  r.place<objBlock>(0, -32).xscale = 75;
  r.place<objPlayerStart>(0, 320);
  r.place<objSaveVHard>(128, 320);
  r.place<objSaveBlocker>(160, 320);
  r.place<objSaveVHard>(320, 320);
  r.place<objSaveVHard>(928, 288);
  // Floor-height flippers take the Kid up, ceiling-height ones bring him down.
  r.place<objJeskShootFlipperL>(448, 320);
  r.place<objJeskShootFlipperR>(672, 128);
  r.place<objJeskShootFlipperL>(832, 320);
  r.place<objJeskShootFlipperL>(1024, 128);
  r.place<objJeskShootFlipperL>(1120, 288);  // from the raised floor by the third save
  r.place<objJeskShootFlipperR>(1312, 128);
  r.place<objJeskShootFlipperL>(1472, 320);
  r.place<objJeskShootFlipperL>(1632, 128);
  r.place<objJeskShootFlipperL>(1760, 320);
  r.place<objJeskShootFlipperR>(1920, 128);
  r.place<objJeskShootFlipperL>(2048, 320);
  r.place<objJeskShootFlipperL>(2176, 128);
  // Two more up by the exit, out of the shot's way.
  r.place<objJeskShootFlipperR>(2240, 128);
  r.place<objJeskShootFlipperL>(2272, 128);
  r.place<objWarp>(2304, 288, [](objWarp& w) { w.roomTo = rJeskStage2; });
}
