// The bamboo stage's closing rooms: the room before the boss, the boss arena
// (built exactly as the stage has it) and the end room with the clear warp.
#include "assets/ids/gubbs.h"
#include "assets/rooms.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_rotate.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stages/gubbs/boss.h"
#include "stages/gubbs/overlays.h"
#include "stages/gubbs/platforms.h"
#include "stages/gubbs/room_look.h"
#include "stages/gubbs/warps.h"

using namespace engine;
using namespace gubbs;

// A closed metal frame; the boss stands on the bottom edge and its timeline
// throws the frame apart and raises new floors.
QLMR_ROOM(rGubbBoss1) {
  stageRoom(r);
  for (double x : {0.0, 768.0})
    for (double y : {0.0, 576.0}) r.place<objGubbMetal1>(x, y);
  for (double y = 32; y <= 544; y += 32) {
    r.place<objGubbMetal3>(0, y);
    r.place<objGubbMetal3>(768, y);
  }
  for (double x = 32; x <= 736; x += 32) {
    r.place<objGubbMetal2>(x, 0);
    r.place<objGubbMetal2>(x, 576);
  }
  r.place<objGubbBoss>(400, 608);
  r.place<objBossBackGubb>(0, -608);  // it moves itself to (0, 0)
  r.place<objBorderGubb>(0, 0);
  r.place<objPlayerStart>(384, 544);
}

// A quiet corridor under the colour wash: flipped up at the start, the Kid
// walks the ceiling, drops at its end and takes the warp into the arena.
QLMR_ROOM(rGubbStage7) {
  stageRoom(r, 800, 608, true);
  map(r,
      {
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
          "#.......................#",  //  1
          "#.......................#",  //  2
          "#.......................#",  //  3
          "#.......................#",  //  4
          "#.......................#",  //  5
          "#.......................#",  //  6
          "#.......................#",  //  7
          "#.......................#",  //  8
          "#.......................#",  //  9
          "#.......................#",  // 10
          "#.......................#",  // 11
          "#.......................#",  // 12
          "#.......................#",  // 13
          "#.......................#",  // 14
          "#.......................#",  // 15
          "........................#",  // 16  the way in
          "........................#",  // 17
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  // 18
      },
      bMetalTilesGubb);
  r.place<objBossEntryBackGubb>(0, 0);
  r.place<objBorderGubb>(0, 0);
  r.place<objRotateKidUp>(0, 528);  // on the start point
  r.place<objSaveVHard>(352, 544);
  r.place<objSaveVHard>(448, 544);
  r.place<objSaveVHard>(416, 512);
  r.place<objGubbWarp>(384, 544, [](objGubbWarp& w) { w.roomTo = rGubbBoss1; });
  r.place<objPlayerStart>(0, 528);
}

// The end: a walk past a row of save points to the clear warp, over the
// letters I, D and K laid in coins below.
QLMR_ROOM(rGubbEnd) {
  stageRoom(r);
  backdrop(r, bMineNeedle3Gubb);
  map(r,
      {
          "#.......................#",  //  0
          "#.......................#",  //  1
          "#.......................#",  //  2
          "#.......................#",  //  3
          "#.......................#",  //  4
          "#.......................#",  //  5
          "#........................",  //  6  the Kid walks in here
          "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  7
      },
      bMetalTilesGubb);
  // I, D and K in coins, one coin a cell.
  r.grid(
      {
          "........ooo...oo....o..o.........",  // 10
          ".........o....o.o...o.o..........",  // 11
          ".........o....o.o...oo...........",  // 12
          ".........o....o.o...o.o..........",  // 13
          "........ooo...oo....o..o.........",  // 14
      },
      {{'o', objVCoinA::kIndex}}, 32, 0, 32 * 10);
  for (double x = 128; x < 128 + 14 * 32; x += 32) r.place<objSaveVHard>(x, 192);
  r.place<objWarpStageClear>(576, 160);
  r.place<objPlayerStart>(224, 192);
}
