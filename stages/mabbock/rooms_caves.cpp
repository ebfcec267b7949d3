// The ice caverns, rooms 1 to 4: one screen each, joined edge to edge. Every
// room has a button that moves its water once; rooms 3 and 4 add keys that
// open cages. Room 1 floods so the Kid can swim through its spike field,
// room 2 drains so its jump spikes stop sliding with every stroke, room 3
// floods up to its keys, and room 4 starts flooded and drains to the floor.
#include "assets/ids/mabbock.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "frame/objects.h"
#include "gimmicks/field_gravity.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_jumpspikes.h"
#include "gimmicks/hazard_spikes.h"
#include "player/objPlayer.h"
#include "stageflow/objItems.h"
#include "stages/mabbock/ice.h"
#include "stages/mabbock/room_look.h"

using namespace engine;
using namespace mabbock;

QLMR_ROOM(rIcepiercer1) {
  caveRoom(r);
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "#####=====#####=====#####",  //  0
      "#vvvvvvvvvvvvvvvvvv.....#",  //  1  icicles, none over the start
      "#^^^^^..................#",  //  2
      "#.......................#",  //  3
      "#....^..................#",  //  4
      "#....#............###===#",  //  5  the start ledge; the divider begins
      "#....#>...........vvvvvv#",  //  6
      "=...<#>.................#",  //  7
      "=...<#>............^^^^.#",  //  8
      "=...<=>............####.=",  //  9  a floe under the ledge
      "=...<=>............vvvv.=",  // 10
      "=^^^^=..ii#####.........=",  // 11  the button's platform, the save on it
      "=####=..vvvvvvv....!!!!!=",  // 12
      "=^^^^............^^^^^ii=",  // 13  a spiked nook off the swim
      "=####!..........#####...=",  // 14  the secret's floe
      ".vv......!!!!...vvvvv.^^=",  // 15  under the divider: swim through
      ".....................###=",  // 16
      ".....^^^^^^^^^^^^^^^^^^^=",  // 17  the spike floor; a dry corner by the exit
      "#####=====#####=====####=",  // 18
  });
  // The back layer of the cave behind the play space.
  backTiles(r, 0, 18, 14, 24);
  // Flooded by the button: up 4 a step for 95 steps, to 164.
  waterLevel(r, 544, 15, 1, 96, 4, 90);
  r.place<objMabbockWaterLevelTrigger>(360, 256, [](objMabbockWaterLevelTrigger& b) { b.trg = 1; });
  r.place<objPlayerStart>(704, 128, [](objPlayerStart& s) { s.autosave = 1; });
  music(r, 736, 32, musMabbockCapIce);
  edgeExit(r, -32, 480, 2, 3, rIcepiercer2);
  r.place<objVashmereSecretItem>(496, 448, [](objVashmereSecretItem& s) { s.itemID = 18; });
  savePoint(r, 320, 320);
  r.place<objCamera>(704, 64);
  r.place<objMabbockPoleDecor>(608, 112);
  r.place<objMabbockPoleDecor>(656, 112);
  r.place<objMabbockPoleDecor>(256, 304);
  r.place<objMabbockPoleDecor>(464, 304);
  r.place<objMabbockRopeDecor>(608, 112);
  r.place<objMabbockRopeDecor>(256, 304);
  r.place<objMabbockRopeDecor>(424, 304);
  r.place<objMabbockAnchor>(672, 64);
}

QLMR_ROOM(rIcepiercer2) {
  caveRoom(r);
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "#####=====#####=====#####",  //  0
      "............###=====#####",  //  1  the way out along the ceiling, high on the left
      "............###=====#####",  //  2
      "..^^^^^^^^..###=====#####",  //  3  no floor for a Kid who jumped up out of the water
      "##########..###=====#####",  //  4  the shelf, open only over the middle
      "#vvvvvvvvv..vvvvvvvvvvv.#",  //  5  the field the Kid falls up into
      "#>..................iiii#",  //  6
      "#>...#####..iiii...######",  //  7  ledges to walk under upside down
      "#>.....!....####.....!..=",  //  8
      "#>...........!..........=",  //  9
      "#>.............ddd......=",  // 10  they slide with every hop under the ledges
      "#>......................=",  // 11
      "=>r.....................=",  // 12
      "=>R.........##########..=",  // 13  the button's ledge, the arrow's end
      "=[...........!!!!!!.<...=",  // 14
      "=...............]..<##...",  // 15
      "=...................<....",  // 16
      "=......uuuuUUU^^....<....",  // 17  jump spikes slide with every stroke; in from room 1
      "=####=====#####=====#####",  // 18
  });
  // The back layer of the cave behind the play space.
  backTiles(r, 1, 3, 1, 9);
  backTiles(r, 5, 17, 1, 17);
  // Full at the start; the button drains it 2 a step for 191 steps, to 542.
  waterLevel(r, 160, 13, 1, 192, 2, 270);
  r.place<objMabbockWaterLevelTrigger>(552, 368, [](objMabbockWaterLevelTrigger& b) { b.trg = 1; });
  music(r, 736, 512, musMabbockCapIce);
  edgeExit(r, 768, 480, 2, 3, rIcepiercer1);
  edgeExit(r, -32, 32, 2, 3, rIcepiercer3);
  // Up through the shelf's gap, along the ceiling, and down again at the exit.
  r.place<objGravityUp>(736, 384);
  r.place<objGravityDown>(32, 32);
  r.place<objGravityDown>(32, 64);
  r.place<objGravityDown>(32, 96);
  savePoint(r, 704, 544);
  savePoint(r, 480, 384);
  r.place<objPlayerStart>(704, 544);
  for (double x : {64.0, 128.0, 192.0, 256.0, 320.0}) r.place<objMabbockPoleDecor>(x, 32);
  for (double x : {64.0, 192.0, 320.0}) r.place<objMabbockRopeDecor>(x, 32);
}

QLMR_ROOM(rIcepiercer3) {
  caveRoom(r);
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#>.......................",  //  1  the way back to room 2, high right
      "#>.......................",  //  2
      "#>.........##............",  //  3
      "#>.............##########",  //  4  the save ledge; the key's cages close the wall
      "#>.......!!....vvvvv....#",  //  5
      "#........######.........#",  //  6  the other key of the floor cage
      "#>...^^..#.............<#",  //  7
      "#....##..#......^^.....<#",  //  8  the refresher on the left
      "#>.......#......##.....<#",  //  9
      "#>.....###.............<#",  // 10  a step under the floor cage's key
      "#>..##...#....!!!!.....<#",  // 11
      "#>.......#.............<#",  // 12
      "#>.....^^#.............<#",  // 13
      "#>....###..............<#",  // 14  into the pocket of the button; headroom past its cages
      "#......................<#",  // 15  the pocket's two floor cages stand in col 8
      "#......................<#",  // 16
      "#.......#^^^^uu.........#",  // 17  a spike floor to swim over
      "######################..#",  // 18  the hole down to room 4
  });
  // The back layer of the cave behind the play space.
  backTiles(r, 1, 17, 1, 11);
  backTiles(r, 1, 4, 12, 24);
  // The button floods it 2 a step for 127 steps, up to 290.
  waterLevel(r, 544, 352.0f / 31.0f, 2, 128, 2, 90);
  r.place<objMabbockWaterLevelTrigger>(56, 488, [](objMabbockWaterLevelTrigger& b) { b.trg = 2; });
  key(r, 360, 40, 0);
  for (double y : {128.0, 160.0})
    for (double x : {352.0, 384.0}) cage(r, x, y, 0);
  key(r, 228, 196, 1);
  key(r, 32, 480, 1);
  cage(r, 256, 480, 1);
  cage(r, 256, 512, 1);
  music(r, 704, 64, musMabbockCapIce);
  edgeExit(r, 768, 32, 2, 3, rIcepiercer2);
  edgeExit(r, 704, 576, 2, 2, rIcepiercer4);
  r.place<objJumpRefresher>(48, 256);
  savePoint(r, 512, 96);
  savePoint(r, 64, 544);
  r.place<objPlayerStart>(512, 96);
  for (double x : {96.0, 160.0, 224.0, 288.0, 480.0, 544.0, 608.0}) r.place<objMabbockPoleDecor>(x, 528);
  for (double x : {96.0, 192.0, 480.0, 576.0, 640.0}) r.place<objMabbockRopeDecor>(x, 528);
  r.place<objMabbockAnchor>(600, 400);
}

QLMR_ROOM(rIcepiercer4) {
  caveRoom(r);
  caveGrid(r, {
      //0         1         2
      //0123456789012345678901234
      "######################..#",  //  0  down from room 3 through the pocket's corner
      "#..#....vv#####>........#",  //  1  the key column on the left of the pillar
      "#..#......#####>........#",  //  2
      "#..#......###....^^^^^..#",  //  3  the pocket; the first key's cage is its door
      "#..#......###.########..#",  //  4  the second key's cages, a floor over the drop
      "#.......#.....########..#",  //  5  the button and the save in the low tunnel
      "#.......######.vv.vv....#",  //  6  the band of the first key under the pocket
      "#.......######..........#",  //  7
      "#....^^^######>......^.<#",  //  8
      "#..######################",  //  9  the jump-spike shaft goes on down the left
      "#..######.vvv....!!.!!...",  // 10  a key of this band drops its floor of cages
      "#..######................",  // 11
      "#.....!!v................",  // 12
      "#............^....^....##",  // 13
      "#.^...#..#..##...##....##",  // 14  ledges over the mini bed
      "###....................##",  // 15
      "#ii.........i........ii##",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  // The back layer of the cave behind the play space.
  backTiles(r, 6, 8, 15, 21);
  backTiles(r, 10, 14, 5, 20);
  r.place<objJumpSpike_RightOut>(32, 64);
  r.place<objJumpSpike_RightOut>(32, 256);
  r.place<objJumpSpike_RightIn>(0, 160);
  r.place<objJumpSpike_RightIn>(0, 352);
  r.place<objJumpSpike_LeftOut>(64, 160);
  r.place<objJumpSpike_LeftOut>(64, 352);
  r.place<objJumpSpike_LeftIn>(96, 64);
  r.place<objJumpSpike_LeftIn>(96, 256);
  // Flooded to the ceiling; the button drains it 8 a step for 75 steps, to 536.
  waterLevel(r, -64, 20, 1, 76, 8, 270);
  r.place<objMabbockWaterLevelTrigger>(360, 136, [](objMabbockWaterLevelTrigger& b) { b.trg = 1; });
  key(r, 448, 224, 0);
  cage(r, 448, 96, 0);
  key(r, 292, 104, 2);
  for (double x = 128; x <= 256; x += 32) cage(r, x, 128, 2);
  // Any of the 27 keys of trigger 3 opens the L of cages over the mini-spike bed.
  const double keys3[27][2] = {{540, 320}, {540, 340}, {468, 360}, {484, 360}, {540, 360}, {540, 380}, {128, 384},
                               {180, 384}, {292, 384}, {320, 384}, {468, 384}, {540, 400}, {180, 404}, {300, 404},
                               {468, 408}, {660, 412}, {360, 416}, {180, 424}, {468, 432}, {248, 436}, {340, 436},
                               {540, 452}, {128, 456}, {228, 456}, {260, 456}, {320, 456}, {468, 456}};
  for (const auto& k : keys3) key(r, k[0], k[1], 3);
  for (double x = 96; x <= 704; x += 32) cage(r, x, 480, 3);
  for (double y = 320; y <= 448; y += 32) cage(r, 704, y, 3);
  for (double x = 96; x < 736; x += 16) r.place<objMiniUp>(x, 528);
  music(r, 736, 128, musMabbockCapIce);
  edgeExit(r, 704, -32, 2, 2, rIcepiercer3);
  edgeExit(r, 768, 320, 2, 3, rIcepiercer5);
  r.place<objJumpRefresher>(480, 344);
  savePoint(r, 416, 160);
  savePoint(r, 704, 128);
  r.place<objPlayerStart>(704, 128);
  r.place<objMabbockPoleDecor>(64, 528);
  r.place<objMabbockPoleDecor>(736, 528);
  r.place<objMabbockRopeDecor>(64, 528);
  r.place<objMabbockRopeDecor>(704, 528);
  r.place<objMabbockAnchor>(600, 32);
  r.place<objMabbockAnchor>(32, 416);
}
