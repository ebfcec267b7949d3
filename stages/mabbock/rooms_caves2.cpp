// The ice caverns' second half. Room 5 is a staircase of cages, each with its
// key lying on it: standing on a cage takes its key and opens it, so the Kid
// hops on before it breaks. Its ceiling cage leads to the bonus pair; room 6
// floods so the Kid can swim up to the key of the door's shaft, and its
// silent key opens the way to the secret room behind its left wall.
#include "assets/ids/mabbock.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/objBetterBlock.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stageflow/objWarps.h"
#include "stages/mabbock/ice.h"
#include "stages/mabbock/room_look.h"

using namespace engine;
using namespace mabbock;

namespace {

// A key lying on the cage of its own number (room 5 and the second bonus room).
struct KeyCages {
  double trg;
  std::vector<std::pair<double, double>> keys, cages;
};

void keysAndCages(RoomDef& r, const std::vector<KeyCages>& table) {
  for (const KeyCages& row : table) {
    for (auto [x, y] : row.keys) key(r, x, y, row.trg);
    for (auto [x, y] : row.cages) cage(r, x, y, row.trg);
  }
}

}  // namespace

QLMR_ROOM(rIcepiercer5) {
  caveRoom(r);
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "#########.###############",  //  0  the ceiling cage closes the way up
      "#vvvvvvvv................",  //  1
      "#>.......................",  //  2
      "#>.....................##",  //  3  the ledge of the way on
      "#>...........###........#",  //  4  a ledge past the ceiling key's cage, to wait on
      "#......................<#",  //  5
      "#......................<#",  //  6
      "#......................<#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "........................#",  // 10  in from room 4
      "........................#",  // 11
      "...^^^^.................#",  // 12
      "#######.......^^^^^^....#",  // 13
      "#######.......######....#",  // 14
      "#######^^.....vvvv......#",  // 15
      "=======.................#",  // 16
      "=======^^^^^^^^^^^^^^^^^#",  // 17  spikes under the still water
      "=======#########========#",  // 18
  }, 17);
  // The back layer of the cave behind the play space.
  backTiles(r, 4, 12, 9, 13);
  backTiles(r, 1, 2, 16, 19);
  waterLevel(r, 544, 1);
  music(r, 32, 256, musMabbockCapIce);
  edgeExit(r, 288, -32, 1, 2, rIcepiercerBonus1);
  edgeExit(r, -32, 320, 2, 3, rIcepiercer4);
  edgeExit(r, 768, 32, 2, 3, rIcepiercer6);
  keysAndCages(r, {
                      {0, {{228, 296}}, {{224, 320}, {192, 320}, {160, 320}, {128, 320}}},
                      {1, {{228, 424}}, {{224, 448}}},
                      {2, {{356, 424}}, {{352, 448}}},
                      {3, {{612, 388}}, {{608, 416}}},
                      {4, {{708, 360}}, {{704, 384}}},
                      {5, {{644, 264}}, {{640, 288}}},
                      {6, {{516, 264}}, {{512, 288}}},
                      {7, {{356, 232}}, {{352, 256}}},
                      {8, {{388, 104}}, {{384, 128}, {288, 0}}},
                      {9, {{516, 72}}, {{512, 96}}},
                      {10, {{676, 72}}, {{672, 96}}},
                  });
  r.place<objBetterMovingPlatform>(288, 16);
  r.place<objPlayerStart>(32, 384);
  savePoint(r, 32, 384);
}

QLMR_ROOM(rIcepiercerBonus1) {
  caveRoom(r);
  r.views[0].hport = 680;  // the one room of the stage with a taller port
  const Map look = {
      "#########################",  //  0
      "#########################",  //  1
      "###.................#####",  //  2
      "###.................#####",  //  3
      "###.................#####",  //  4
      "###.................#####",  //  5
      "###.................#####",  //  6
      "###.................#####",  //  7
      "###.................#####",  //  8
      "###.................#####",  //  9
      "###.................#####",  // 10
      "###.................#####",  // 11
      "###.................#####",  // 12
      "###.................#####",  // 13
      "###.................#####",  // 14
      "###..........###....#####",  // 15  the warp's ledge
      "###.................#####",  // 16
      "###.................#####",  // 17
      "#########.###############",  // 18  up from room 5
  };
  iceTiles(r, look, 192);
  r.place<objBlock>(0, 0).xscale = 25;            // the roof
  r.place<objBlock>(0, 64).xscale = 3;            // the left wall
  r.instances.back().yscale = 16;
  r.place<objBlock>(640, 64).xscale = 5;          // the right wall
  r.instances.back().yscale = 16;
  r.place<objBlock>(0, 576).xscale = 9;           // the floor left and right of the hole
  r.place<objBlock>(320, 576).xscale = 15;
  // The warp's ledge is part of the walls' look only: the Kid jumps to the warp from the lift.
  music(r, 224, 352, musMabbockCapIce);
  r.place<objWarp>(480, 448, [](objWarp& w) {
    w.roomTo = rIcepiercerBonus2;
    w.warpX = 64;
    w.warpY = 544;
  });
  r.place<objBetterMovingPlatform>(288, 576);
  r.place<objBetterMovingPlatform>(288, 608);
  r.place<objPlayerStart>(288, 544);
}

QLMR_ROOM(rIcepiercerBonus2) {
  caveRoom(r, bMabbockBonusTime);
  r.show_colour = false;
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "BBBBBBBBBBBBBBBBBBBBBBBBB",  //  0
      "BSSSSSS.........SSSSSSSSB",  //  1
      "BBBB....................B",  //  2
      "B.......................B",  //  3  keys 7 to 9 on their cages
      "B....B.B....BBBBB.......B",  //  4
      "B....sss....sssss.......B",  //  5
      "BBBB...........BBB......B",  //  6
      "Bt..........BB..........B",  //  7  the secret and the upper warp
      "Bt..........BB.......BBBB",  //  8
      "B...BB......BBBBBBBBBBBBB",  //  9
      "B.sssss..............BBBB",  // 10
      "B...BBB.B.ss.........BBBB",  // 11
      "B..SSSS...BB.........BBBB",  // 12  the refresher between the climbs
      "B.........BB........BB..B",  // 13
      "BBBBBBBB..BBBBBB....BB..B",  // 14
      "Bsssssst..SSSSSS........B",  // 15
      "B...........BBBB......BBB",  // 16
      "..........iiiiiii.!!....B",  // 17  the lower warp out on the left
      "BBBBBBBBBBB.BBBBBBBBBBBBB",  // 18  the first key's cage closes the floor
  });
  music(r, 32, 480, musMabbockSecretRoom);
  r.place<objVashmereSecretItem>(528, 272, [](objVashmereSecretItem& s) { s.itemID = 19; });
  for (auto [x, y] : {std::pair{0.0, 544.0}, std::pair{448.0, 224.0}})
    r.place<objWarp>(x, y, [](objWarp& w) {
      w.roomTo = rIcepiercer5;
      w.warpX = 32;
      w.warpY = 384;
    });
  keysAndCages(r, {
                      {0, {{356, 552}}, {{352, 576}}},
                      {1, {{516, 484}}, {{640, 480}, {640, 512}, {640, 544}}},
                      {2, {{712, 420}}, {{736, 416}}},
                      {3, {{672, 348}}, {{640, 344}}},
                      {4, {{640, 244}}, {{608, 240}}},
                      {5, {{712, 168}}, {{736, 160}}},
                      {6, {{632, 92}}, {{608, 96}}},
                      {7, {{324, 104}}, {{320, 128}}},
                      {8, {{196, 104}}, {{192, 128}}},
                      {9, {{68, 104}}, {{64, 128}}},
                      {10, {{128, 332}}, {{96, 328}}},
                      {11, {{320, 356}, {320, 388}}, {{288, 384}, {288, 352}}},
                  });
  for (auto [x, y] : {std::pair{640.0, 344.0}, {608.0, 240.0}, {608.0, 96.0}, {96.0, 328.0}, {288.0, 352.0},
                      {288.0, 384.0}})
    r.place<objMabbockCageVineL>(x, y);
  for (auto [x, y] : {std::pair{736.0, 416.0}, {736.0, 160.0}}) r.place<objMabbockCageVineR>(x, y);
  r.place<objJumpRefresher>(432, 368);
  r.place<objPlayerStart>(64, 544);
  savePoint(r, 64, 544);
}

QLMR_ROOM(rIcepiercer6) {
  caveRoom(r);
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "......vvvvvvvvvvvvvv....#",  //  1  in from room 5
      "........................#",  //  2
      "........................#",  //  3
      "##.........##...........#",  //  4  the door stands on the right
      ".......#.........#####..#",  //  5  the caged tunnel to the secret room
      "#####.......#....vvvvv..#",  //  6
      "#>....>.vv..#..........<#",  //  7
      "#>....>.....#.....^^^..<#",  //  8
      "#.....>.^^#.#..........<#",  //  9  the water reaches the middle key
      "#.....>.##..#..........<#",  // 10
      "#.....>.....#..........<#",  // 11
      "#>.........##..........<#",  // 12
      "#>..........#....^^^....#",  // 13
      "#...........########....#",  // 14  the button's floor
      "#.........##vvvvvvvv....#",  // 15
      "#......!!..^^^^^^^^^^^^^#",  // 16
      "#..^^^^^^^^^^^^^^^^^....#",  // 17
      "#########################",  // 18
  }, 50);
  // The back layer of the cave behind the play space.
  backTiles(r, 7, 15, 13, 24);
  backTiles(r, 7, 8, 1, 4);
  // The button floods it 2 a step for 175 steps, up to 194.
  waterLevel(r, 544, 13, 3, 176, 2, 90);
  r.place<objMabbockWaterLevelTrigger>(480, 384, [](objMabbockWaterLevelTrigger& b) { b.trg = 3; });
  music(r, 32, 32, musMabbockCapIce);
  edgeExit(r, -32, 32, 2, 3, rIcepiercer5);
  edgeExit(r, -32, 160, 2, 1, rIcepiercerSecret);
  r.place<objMabbockOutsideDoor>(608, 64, [](objMabbockOutsideDoor& d) {
    d.roomTo = rIcepiercer7;
    d.warpX = 96;
    d.warpY = 192;
  });
  keysAndCages(r, {
                      {0, {{228, 456}}, {{224, 480}}},
                      {1, {{260, 456}}, {{256, 480}}},
                      {2, {{292, 456}}, {{288, 480}}},
                      {4, {{424, 212}}, {{608, 288}}},
                      {5, {{644, 292}}, {{352, 160}, {384, 160}}},
                      {6, {{164, 164}}, {{96, 160}}},
                      {10, {{0, 164}}, {{16, 160}}},
                  });
  key(r, 228, 456, 10, 0);  // silent, under the key of trigger 0: the secret way opens with it
  r.place<objJumpSpike_RightOut>(224, 192);
  r.place<objJumpSpike_UpOut>(256, 288);
  r.place<objJumpSpike_UpOut>(288, 288);
  r.place<objJumpSpike_UpIn>(192, 320);
  r.place<objJumpSpike_UpIn>(224, 320);
  r.place<objMovingPlatform>(160, 192);
  r.place<objJumpRefresher>(240, 624);
  savePoint(r, 64, 96);
  savePoint(r, 512, 128);
  savePoint(r, 64, 448);
  r.place<objPlayerStart>(64, 96);
  r.place<objMabbockPoleDecor>(704, 112);
  r.place<objMabbockPoleDecor>(752, 112);
  r.place<objMabbockRopeDecor>(704, 112);
  r.place<objMabbockRopeDecor>(560, 112);
  r.place<objMabbockRopeDecor>(464, 112).xscale = -1;
  r.place<objMabbockAnchor>(400, 48);
}

QLMR_ROOM(rIcepiercerSecret) {
  caveRoom(r);
  const Map look = {
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#############.#.#########",  //  3
      "#############............",  //  4
      "#############............",  //  5  the way back to room 6
      "#########################",  //  6
  };
  Map whole = look;
  for (int i = 7; i < 18; ++i) whole.push_back("#########################");
  iceTiles(r, whole);
  // The bottom row of the rock in long slabs.
  for (double x = 0; x < 800; x += 128) {
    TileDef t;
    t.background = bMabbockCapIceTileset;
    t.x = x;
    t.y = 576;
    t.xscale = x + 128 > 800 ? 1 : 4;
    t.depth = stagemap::kTileDepth;
    r.tiles.push_back(t);
  }
  // The back layer behind the corridor and its ceiling.
  backTiles(r, 3, 5, 13, 24);
  backTiles(r, 2, 2, 17, 24);
  r.place<objBlock>(0, 0).xscale = 25;  // above
  r.instances.back().yscale = 3;
  r.place<objBlock>(0, 192).xscale = 25;  // below
  r.instances.back().yscale = 13;
  r.place<objBlock>(0, 96).xscale = 13;  // the blind end
  r.instances.back().yscale = 3;
  r.place<objBlock>(448, 96);  // icicle stubs
  r.place<objBlock>(512, 96);
  music(r, 512, 64, musMabbockCapIce);
  r.place<objVashmereSecretItem>(576, 160, [](objVashmereSecretItem& s) { s.itemID = 20; });
  edgeExit(r, 768, 160, 2, 1, rIcepiercer6);
  r.place<objPlayerStart>(736, 160);
}
