// Stage 2: a shaft down from the start to the next-room warp in the bottom
// corner. Shelves of spikes are crossed flying in reverse water, the drops
// between them are lined with spikes and slowed by catharsis water, and the
// save ledges sit in the slow water's path.
#include "frame/objects.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarps.h"
#include "stages/jesk/room_look.h"

using namespace engine;
using namespace jesk;

QLMR_ROOM(rJeskStage2) {
  stageRoom(r, 800, 1824, true);
  pulsingBackdrop(r);
  map(r, {
      "H>.....................<H",  //  0
      "H......................<H",  //  1
      "I...####################I",  //  2
      "I>cc...................<I",  //  3
      "H>ccrRRRRRRRRRRRRRRr...<H",  //  4
      "H>ccrRRRRRRRRRRRRRRr...<H",  //  5
      "I>cc^^^^^^^^^^^^^^^^...<I",  //  6
      "I######======#######....I",  //  7
      "H>...................cc<H",  //  8
      "H>....rRRRRRRRRRRRRRrcc<H",  //  9
      "I>....rRRRRRRRRRRRRRrcc<I",  // 10
      "I>....^^^^^^^^^^^^^^^cc<I",  // 11
      "H.....######======######H",  // 12
      "H>CCCCCCvvvvvvvvvvvvvvvvH",  // 13
      "I>CCCCCCCC.............<I",  // 14
      "I>CCCCCCCC.............<I",  // 15
      "H>CCCCCCCC.............<H",  // 16
      "H>CCCCCCCC.............<H",  // 17
      "I>........#####........<I",  // 18
      "I>........vvvvv........<I",  // 19
      "H>.....................<H",  // 20
      "H>.....................<H",  // 21
      "I>...........#####......I",  // 22
      "I>.rRRRRRRRRRRRRr......<I",  // 23
      "H>.rRRRRRRRRRRRRr......<H",  // 24
      "H>.^^^^^^^^^^^^^^......<H",  // 25
      "I..########========....<I",  // 26
      "ICCCCCCC...............<I",  // 27
      "HCCCCCCC...............<H",  // 28
      "HCCCCCCC...............<H",  // 29
      "I>......#####..........<I",  // 30
      "I>......vv.............<I",  // 31
      "H>.....................<H",  // 32
      "H>..............^^^^^^^^H",  // 33
      "I>..######=======#######I",  // 34
      "I>....CC.....vvvvvvvvvvvI",  // 35
      "H.....CC...............<H",  // 36
      "H.....CC...............<H",  // 37
      "I.....CC...............<I",  // 38
      "I#####.................<I",  // 39
      "H>.....................<H",  // 40
      "H>....rRRRRRRRRRRRRr...<H",  // 41
      "I>....rRRRRRRRRRRRRr...<I",  // 42
      "I>....^^^^^^^^^^^^^^...<I",  // 43
      "H>....#######========...H",  // 44
      "H>...................CC<H",  // 45
      "I>...................CC<I",  // 46
      "IrRRRRRRRRRRRRRRRRr..CC<I",  // 47
      "HRRRRRRRRRRRRRRRRRR..CC<H",  // 48
      "H^^^^^^^^^^^^^^^^^^..CC<H",  // 49
      "I=========#########..CC<I",  // 50
      "I>.....<H>...<H>.....CC<I",  // 51
      "H>.....<H>...<H>.....CC<H",  // 52
      "H>.....<H>...<H>.....CC<H",  // 53
      "I>.....<H>...<H>.....CC.I",  // 54
      "I>.....<H>...<H>.........",  // 55
      "H>.^^^^^^^^^^^^^^^^^^....",  // 56
         });
  r.place<objBlock>(0, -32).xscale = 25;
  r.place<objBlock>(0, 1824).xscale = 25;  // the floor under the last drop
  r.place<objPlayerStart>(384, 32);
  struct Save {
    double x, y;
  };
  for (Save s : {Save{384, 32}, Save{384, 544}, Save{480, 672}, Save{320, 928}, Save{64, 1216}})
    r.place<objSaveVHard>(s.x, s.y);
  for (Save b : {Save{256, 32}, Save{512, 32}, Save{448, 672}, Save{288, 928}, Save{32, 1216}, Save{96, 1216}})
    r.place<objSaveBlocker>(b.x, b.y);
  // To the boss room, which follows in the room order; the Kid saves on arriving.
  r.place<objWarpAutosaveNext>(768, 1792);
}
