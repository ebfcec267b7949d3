// The laser city's ten one-screen rooms, joined edge to edge so the Kid runs
// on at the same height into the next; every edge can be walked back. The
// Venger track plays through all of them from the room table, so no room
// places a music object.
#include <functional>
#include <vector>

#include "assets/ids/bedo.h"
#include "assets/rooms.h"
#include "gimmicks/block_simple.h"
#include "gimmicks/hazard_cannon.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/bedo/blocks.h"
#include "stages/bedo/lasers.h"
#include "stages/bedo/orbs.h"
#include "stages/bedo/save.h"
#include "stages/bedo/spikes.h"
#include "stages/bedo/wheels.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

constexpr int kNight = 0x2a0c12;  // BGR: the violet night behind the towers

// Backdrop scrolling one pixel a step: leftwards in the first four rooms.
void cityRoom(RoomDef& r, bool leftwards) {
  stagemap::screen(r, bgBedo2, kNight);
  BackgroundDef& b = r.backgrounds[0];
  b.stretch = false;
  b.htiled = true;
  b.vtiled = false;
  b.hspeed = leftwards ? -1 : 1;
}

// The stage's spike turned to point down, left or right (it rotates about its
// top-left corner, so the corner moves to keep it in its cell).
stagemap::Mark turnedSpike(char ch, double angle, double dx, double dy) {
  return {ch, objBedozSpikeBlue::kIndex, dx, dy, false,
          [angle](Instance& s) { s.image_angle = angle; }};
}

std::vector<stagemap::Mark> cityMarks() {
  return {
      {'^', objBedozSpikeBlue::kIndex},
      turnedSpike('v', 180, 32, 32),
      turnedSpike('<', 90, 0, 32),
      turnedSpike('>', 270, 32, 0),
      {'S', objBedozSaveHB::kIndex},
      {'x', objSaveBlocker::kIndex},
      {'j', objBedozJumpRef::kIndex, 16, 16},
      {'o', objBedozNotCherry::kIndex, 16, 16},
      {'-', objBedozBluePlat::kIndex},
      {'L', objBedozFloorIsLavaBottom::kIndex},
      {'w', objBedozBblockBG_BetterWindow::kIndex},
      {'b', objBedozBblockBG::kIndex},
      {'g', objBedozBblockBG_Gif::kIndex},
      {'p', objBedozBblockBG_PurpleLight::kIndex},
      {'t', objBedozBblockGif2::kIndex, 0, 0, true},
      {'T', objBedozBblockGif::kIndex, 0, 0, true},
  };
}

void build(RoomDef& r, const std::vector<std::string>& rows) { stagemap::build(r, rows, bgBedoTiles, cityMarks()); }

enum class Edge { Left, Right, Top, Bottom };

// A smooth edge exit one cell outside the room along from..to (pixels).
void edgeExit(RoomDef& r, Edge e, double from, double to, int target) {
  auto code = [target](objOutsideRoomChanger& x) {
    x.roomTo = target;
    x.smoothTransition = 1;
  };
  const double span = (to - from) / 32;
  switch (e) {
    case Edge::Left: r.place<objOutsideRoomChanger>(-32, from, code).yscale = span; break;
    case Edge::Right: r.place<objOutsideRoomChanger>(r.width, from, code).yscale = span; break;
    case Edge::Top: r.place<objOutsideRoomChanger>(from, -32, code).xscale = span; break;
    case Edge::Bottom: r.place<objOutsideRoomChanger>(from, r.height, code).xscale = span; break;
  }
}

template <class W>
Placement& wheel(RoomDef& r, double x, double y, double rate, double xs = 1, double ys = 1) {
  Placement& p = r.place<W>(x, y, [rate](W& w) { w.image_angle_speed = rate; });
  p.xscale = xs;
  p.yscale = ys;
  return p;
}

// A wheel left at its kind's own rate.
template <class W>
void wheel(RoomDef& r, double x, double y) {
  r.place<W>(x, y);
}

}  // namespace

// Out of the start corridor, walled on the left by five lit beams, up two
// steps to the exit ledge.
QLMR_ROOM(rstage0) {
  cityRoom(r, true);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########.......#########",  //  2
      "######....w.........#####",  //  3
      "####.............w....###",  //  4
      "###..w..................#",  //  5
      "##......................#",  //  6
      "##.......................",  //  7
      "##.......................",  //  8
      "........b................",  //  9
      ".........................",  // 10
      ".......................t.",  // 11
      "...................######",  // 12
      "...............##.#######",  // 13
      "#########################",  // 14
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  for (int i = 0; i < 5; ++i) r.place<objBedozLazVer>(0, 288 + 32 * i);
  r.place<objPlayerStart>(192, 416);
  r.place<objBedozSaveHB>(384, 416);
  edgeExit(r, Edge::Right, 224, 384, rstage1);
}

// Down and up again among the blue spikes: over the one at the lip into the
// low lane, along it past a floor spike, a hanging one and another, up the
// step into the tower hall, up its two ledges over the spiked floor and off
// the higher one over the spiked face of the pillar onto its top, down past
// the wall spikes onto the exit ledge and over its spike out.
QLMR_ROOM(rstage1) {
  cityRoom(r, true);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#######.......w.........#",  //  2
      "#######.................#",  //  3
      "#######.................#",  //  4
      "#######...........##...<#",  //  5
      "#######...........##...<#",  //  6
      "......#......##...##....#",  //  7
      "...w..#..........<##>....",  //  8
      "......#..........<##>....",  //  9
      "......#..##.......##.....",  // 10
      "...^..#^^^........##..^..",  // 11
      "####..##########..#######",  // 12
      "####......v.......#######",  // 13
      "####..............#######",  // 14
      "####.............########",  // 15
      "####...^......^..########",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  r.place<objPlayerStart>(32, 352);
  r.place<objBedozSaveHB>(32, 352);
  edgeExit(r, Edge::Left, 224, 384, rstage0);
  edgeExit(r, Edge::Right, 224, 384, rstage2);
}

// Ledges under still blobs over the spike pit to the save; up the two ledges
// beside the tower, under the blob over the first, onto the shelf and under
// its blob; down the shaft where the two orbs rise and fall, past the near
// one when it is high onto the ledge beside its column, and past the far one
// when it is high to the floor and out.
QLMR_ROOM(rstage2) {
  cityRoom(r, true);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#############...........#",  //  2
      "#############......o....#",  //  3
      "#############...........#",  //  4
      "#############....####...#",  //  5
      "#...w...........o####...#",  //  6
      ".............##..####...#",  //  7
      ".....o...........####...#",  //  8
      "..........o......####...#",  //  9
      "...............######...#",  // 10
      ".......##..##....####...#",  // 11
      "#####^^^^^^^#^^########.#",  // 12
      "#####################...#",  // 13
      "#####################...#",  // 14
      "#####################....",  // 15
      "#####################....",  // 16
      "#####################....",  // 17
      "#########################",  // 18
  });
  r.place<objPlayerStart>(32, 352);
  r.place<objBedozSaveHB>(32, 352);
  r.place<objBedozSaveHB>(368, 320);
  // The near orb rises and falls over the shaft's ledge, the far one the
  // shaft's whole height.
  r.place<objBedozOrbBounceVert>(672, 256);
  r.place<objBedozOrbBounceVert>(736, 96);
  edgeExit(r, Edge::Left, 224, 384, rstage1);
  edgeExit(r, Edge::Right, 480, 579, rstage3);
}

// Up from the bottom floor on ledges past still blobs and refreshers to the
// high shelf; then across the shafts of two great orbs, by the stepping stone
// between them, to the exit ledge.
QLMR_ROOM(rstage3) {
  cityRoom(r, true);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#........................",  //  2
      "#.................j..j...",  //  3
      "#..............o.......##",  //  4
      "#.......j...............#",  //  5
      "#.......###..#####..#...#",  //  6
      "#...........o...........#",  //  7
      "#..o....................#",  //  8
      "#..###..................#",  //  9
      "#..........j............#",  // 10
      "#..j....................#",  // 11
      "#......###..............#",  // 12
      "#...........j...........#",  // 13
      "#.......o...............#",  // 14
      "....###.................#",  // 15
      "........................#",  // 16
      "...........^^...........#",  // 17
      "#########################",  // 18
  });
  // A wide animated block on the floor, hopped on the way to the save.
  stagemap::scaled<objBedozBblockGif1>(r, 256, 512, 2, 2, [](objBedozBblockGif1& b) { b.image_speed = 0.3; });
  r.place<objPlayerStart>(64, 544);
  r.place<objBedozSaveHB>(64, 544);
  r.place<objBedozSaveHB>(496, 544);
  stagemap::scaled<objBedozOrbBounceVert>(r, 576, 512, 2, 2, [](objBedozOrbBounceVert& o) { o.speed = 4; });
  stagemap::scaled<objBedozOrbBounceVert>(r, 672, 416, 2, 2, [](objBedozOrbBounceVert& o) { o.speed = 3; });
  edgeExit(r, Edge::Left, 480, 576, rstage2);
  edgeExit(r, Edge::Right, 32, 128, rstage4);
}

// The wheel hall: from the start over the first wheel to the middle save,
// over the still bars and down the narrow lane between the wheels to the low
// save; through the great wheel's sweep to the ledges on the right wall, up
// them past the right-hand wheels, and out of the top with the refresher.
QLMR_ROOM(rstage4) {
  cityRoom(r, false);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#####################...#",  //  0
      "........................#",  //  1
      "........................#",  //  2
      "........................#",  //  3
      "###.....................#",  //  4
      "###...................#.#",  //  5
      "###.....######..........#",  //  6
      "###.....................#",  //  7
      "###.....................#",  //  8
      "###.................###..",  //  9
      "###....................#.",  // 10
      "###......................",  // 11
      "###.##...................",  // 12
      "###.....................#",  // 13
      "###......................",  // 14
      "###......................",  // 15
      "###......................",  // 16
      "###....................##",  // 17
      "###LLLLLLLLLLL#######LL##",  // 18
  });
  r.place<objPlayerStart>(32, 96);
  r.place<objBedozSaveHB>(48, 96);
  r.place<objBedozSaveHB>(544, 544);
  r.place<objBedozSaveHB>(320, 160);
  wheel<objBedozSpiningLaz>(r, 144, 16, -2);
  wheel<objBedozSpiningLaz>(r, 672, 464, 2.5, 2.02, 2.02);
  wheel<objBedozSpiningLaz>(r, 752, 208, -2);
  wheel<objBedozSpiningLaz>(r, 752, 80, -2);
  wheel<objBedozSpiningLazSoloHor>(r, 272, 560, 3);
  wheel<objBedozSpiningLazSoloHor>(r, 208, 560, 3);
  // The square about (272, 272): four arms along its sides, all at 5.
  wheel<objBedozSpiningLazSoloHor>(r, 306, 306, 5);
  wheel<objBedozSpiningLazSoloHor>(r, 238, 238, 5, -1, 1);
  wheel<objBedozSpiningLazSoloVer>(r, 238, 306, 5);
  wheel<objBedozSpiningLazSoloVer>(r, 306, 238, 5, 1, -1);
  wheel<objBedozSpiningLazSoloHor>(r, 400, 577, -3);
  wheel<objBedozSpiningLazSoloHor>(r, 464, 577, -3);
  // Still bars.
  wheel<objBedozSpiningLazSoloVer>(r, 528, 208, 0);
  wheel<objBedozSpiningLazSoloVer>(r, 464, 176, 0);
  wheel<objBedozSpiningLazSoloVer>(r, 656, 304, 0);
  wheel<objBedozSpiningLazSoloVer>(r, 592, 240, 0);
  wheel<objBedozSpiningLazSoloVer>(r, 496, 48, 0, 1, -1);
  wheel<objBedozSpiningLazSoloVer>(r, 560, 80, 0, 1, -0.958);
  wheel<objBedozSpiningLazSoloVer>(r, 640, 304, 0, 0.833, 0.833);
  wheel<objBedozSpiningLazSoloVer>(r, 672, 304, 0, 0.833, 0.833);
  wheel<objBedozSpiningLazSoloVer>(r, 624, 112, 0, 0.917, -1);
  wheel<objBedozSpiningLazSomething>(r, 498, 368, 4);
  // At their kinds' rates.
  wheel<objBedozSpiningLaz>(r, 144, 144);
  wheel<objBedozSpiningLaz>(r, 368, 80);
  wheel<objBedozSpiningLaz>(r, 368, 240);
  wheel<objBedozSpiningLaz>(r, 368, 304);
  wheel<objBedozSpiningLaz>(r, 369, 431);
  wheel<objBedozSpiningLazSoloHor>(r, 209, 464);
  wheel<objBedozSpiningLazSoloHor>(r, 272, 464);
  wheel<objBedozSpiningLazSoloHor>(r, 400, 497);
  wheel<objBedozSpiningLazSoloHor>(r, 464, 497);
  r.place<objBedozJumpRef>(688, 24);  // the last lift out of the top
  edgeExit(r, Edge::Left, 32, 128, rstage3);
  edgeExit(r, Edge::Top, 672, 768, rstage5);
}

// In from below onto the platforms, over the laser floor (touching the first
// switch) along the low floor between the cannons' shots, through the wall
// shot open to the second switch, up past the save under the level beams, and
// along the top over two bouncing orbs to the third switch, which darkens the
// upright beams before the exit.
QLMR_ROOM(rstage5) {
  cityRoom(r, false);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#.................#######",  //  1  the top cannon's lane, out of its wall
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#...w..........w........#",  //  4
      "#.......................#",  //  5
      "#........................",  //  6
      "#........................",  //  7
      "#........................",  //  8
      "#......#######...########",  //  9
      "#.......................#",  // 10
      "#.......................#",  // 11
      "#....##.................#",  // 12
      "#.......................#",  // 13
      "#..........######.......#",  // 14
      "#.......................#",  // 15
      "#.......^^..............#",  // 16
      "################........#",  // 17
      "################LLLLL...#",  // 18
  });
  r.place<objPlayerStart>(704, 560);
  r.place<objBedozSaveHB>(704, 560);
  r.place<objBedozSaveHB>(176, 352);
  r.place<objRedBulletCannon>(48, 560, [](objRedBulletCannon& c) { c.delay = 80; });
  r.place<objRedBulletCannon>(592, 48, [](objRedBulletCannon& c) {
    c.dir = 180;
    c.delay = 103;
  });
  r.place<objRedBulletCannon>(48, 496, [](objRedBulletCannon& c) { c.delay = 80; });
  r.place<objBedozOrbBounceVert>(416, 192, [](objBedozOrbBounceVert& o) { o.speed = 3; });
  r.place<objBedozOrbBounceVert>(480, 192, [](objBedozOrbBounceVert& o) { o.speed = 3; });
  // The start over the way down, and a stepping stone over the laser floor.
  for (double x : {672.0, 704.0, 736.0}) r.place<objBedozBluePlat>(x, 592);
  r.place<objBedozBluePlat>(576, 560);
  r.place<objBedozBluePlat>(96, 464);
  // The wall shot through to reach the left side.
  for (double y : {448.0, 480.0, 512.0}) r.place<objBreakableBlock>(128, y);
  // Over the pit: lights the level beams over the save, darkens the upright ones.
  r.place<objBedozLazerSwitch>(608, 512);
  r.place<objBedozLazerSwitch>(32, 384);
  r.place<objBedozLazerSwitch>(544, 256);
  for (double y : {416.0, 448.0, 480.0, 512.0}) r.place<objBedozLazVer>(192, y);
  for (double x : {96.0, 128.0, 160.0, 192.0}) r.place<objBedozLazHorOff>(x, 320);
  for (double y : {192.0, 224.0, 256.0}) r.place<objBedozLazVer>(672, y);
  edgeExit(r, Edge::Bottom, 672, 768, rstage4);
  edgeExit(r, Edge::Right, 192, 288, rstage6);
}

// From the entry ledge onto the low ledge under the first spike switch, over
// the turning bar by a refresher to the save shelf, up to the high ledge and
// across the flying orb's line by another to the top-left ledge and out of
// the top past the last switch. The floor's blue spikes, half deadly, flip
// with every switch.
QLMR_ROOM(rstage6) {
  cityRoom(r, false);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#....####################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#....##.................#",  //  4
      "#.......................#",  //  5
      "........................#",  //  6
      "............###.........#",  //  7
      "........................#",  //  8
      "#####...................#",  //  9
      "#####...........#####...#",  // 10
      "#####...................#",  // 11
      "#####...###.............#",  // 12
      "#####...................#",  // 13
      "#####...................#",  // 14
      "#####...................#",  // 15
      "#####...................#",  // 16
      "#####...................#",  // 17
      "#########################",  // 18
  });
  r.place<objPlayerStart>(48, 256);
  r.place<objBedozSaveHB>(48, 256);
  r.place<objBedozSaveHB>(512, 288);
  r.place<objBedozOrbBounceVert>(512, 160, [](objBedozOrbBounceVert& o) { o.speed = 3; });
  r.place<objBedozOrbBounceHor>(224, 448);
  r.place<objBedozOrbBounceHor>(416, 96);
  for (int i = 0; i < 19; ++i) {
    const double x = 160 + 32 * i;
    if (i % 2 == 0) r.place<objBedozSpikeBlueON>(x, 544);
    else r.place<objBedozSpikeBlueOFF>(x, 544);
  }
  // Under the save shelf's edge, and along the right wall.
  for (double y : {352.0, 384.0, 416.0}) r.place<objBedozSpikeBlue2_OFF>(480, y);
  for (double y : {224.0, 256.0, 288.0}) r.place<objBedozSpikeBlue2_ON>(736, y);
  r.place<objBedozSpikeSwitch>(256, 352);
  r.place<objBedozSpikeSwitch>(672, 224);
  r.place<objBedozSpikeSwitch>(96, 64);
  r.place<objBedozJumpRef>(432, 350);
  r.place<objBedozJumpRef>(304, 150);
  r.place<objBedozJumpRef>(656, 432);
  r.place<objBedozJumpRef>(96, 200);
  r.place<objElevatorBlockUp>(608, 512);
  wheel<objBedozSpiningLazDuoVer>(r, 400, 256);
  edgeExit(r, Edge::Left, 192, 288, rstage5);
  edgeExit(r, Edge::Top, 32, 160, rstage7);
}

// Up from the platforms over the entry gap by ledges and the save platform,
// along the high walkway under the blob ring to the switch over the shaft,
// which darkens the level beams; down the shaft through the gaps of the long
// laser walls to the exit floor.
QLMR_ROOM(rstage7) {
  cityRoom(r, false);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#....#################..#",  //  4
      "#.......................#",  //  5
      "###.....................#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#.......................#",  // 10
      "#........................",  // 11
      "###......................",  // 12
      "#........................",  // 13
      "#........................",  // 14
      "#....###.................",  // 15
      "#.......#...........#####",  // 16
      "#.......#...^^^^....#####",  // 17
      "#.....###################",  // 18
  });
  for (double x : {32.0, 64.0, 96.0, 128.0, 160.0}) r.place<objBedozBluePlat>(x, 592);
  for (double x : {192.0, 224.0, 256.0}) r.place<objBedozBluePlat>(x, 272);
  r.place<objBedozSaveHB>(80, 560);
  r.place<objBedozSaveHB>(160, 96);
  r.place<objBedozSaveHB>(224, 240);
  stagemap::scaled<objBedozBbLazWall>(r, 320, 544, 1.25, 1, [](objBedozBbLazWall& w) { w.image_index = 30; });
  stagemap::scaled<objBedozBbLazWall>(r, 768, 352, -2.9, -3.1, [](objBedozBbLazWall& w) { w.image_speed = 0.52; });
  stagemap::scaled<objBedozBbLazWall>(r, 768, 192, -2.9, 3, [](objBedozBbLazWall& w) { w.image_speed = 0.52; });
  stagemap::scaled<objBedozBbLazWall>(r, 512, 352, 1.25, 1, [](objBedozBbLazWall& w) { w.image_speed = 0.8; });
  // Over the pit and along the walkway's underside.
  for (double x : {288.0, 416.0, 544.0}) r.place<objBedozBbLazWall>(x, 448);
  for (double x : {288.0, 416.0}) r.place<objBedozBbLazWall>(x, 160);
  for (double x : {288.0, 416.0, 544.0}) r.place<objBedozBbLazWall>(x, 512);
  r.place<objBedozNotCherryCircle>(448, 96, [](objBedozNotCherryCircle& c) {
    c.numCherries = 3;
    c.radius = 50;
  });
  r.place<objBedozLazerSwitch>(736, 96);
  for (double x : {704.0, 736.0}) r.place<objBedozLazHor>(x, 384);
  edgeExit(r, Edge::Bottom, 32, 160, rstage6);
  edgeExit(r, Edge::Right, 352, 512, rstageEnd);
}

// Three lanes climbed by turns to the warp. Right along the bottom from
// pole to pole over the spike floor (the ledge runs on as a floor that is not
// there), up the last pole through the gap; back left along the middle over
// single spikes and under hanging ones, up the pole at its end; right along
// the low top lane over its spikes and down the shaft onto the warp.
QLMR_ROOM(rstageEnd) {
  cityRoom(r, false);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#......^.....^.....^....#",  //  5
      "#..###################..#",  //  6
      "#.....v.....v........#.<#",  //  7
      "#....................#..#",  //  8
      "#....................#..#",  //  9
      "#........^.....^.....#..#",  // 10
      "###################..#..#",  // 11
      ".....................#..#",  // 12
      ".....................#..#",  // 13
      ".....................####",  // 14
      ".....................####",  // 15
      "#####................####",  // 16
      "#####^^^^^^^^^^^^^^^^####",  // 17
      "#########################",  // 18
  });
  // Over the bottom lane, then the two that climb to the upper lanes.
  const struct { double x, y; } poles[] = {{224, 480}, {320, 496}, {416, 480}, {512, 496}, {608, 432}, {64, 288}};
  for (const auto& p : poles) r.place<objBedozBblockExtraThin>(p.x, p.y);
  // The fake floor: looks like the start ledge, the Kid drops through it.
  for (int i = 0; i < 3; ++i) r.place<objBedozBblockSecret1>(160 + 32 * i, 512);
  r.place<objPlayerStart>(24, 480);
  Placement& w = r.place<objBedozWarp>(712, 376, [](objBedozWarp& x) { x.roomTo = rstageFin; });
  w.xscale = 1.5;
  w.yscale = 1.5;
  edgeExit(r, Edge::Left, 288, 512, rstage7);
}

// The stage-clear warp over the start.
QLMR_ROOM(rstageFin) {
  cityRoom(r, false);
  build(r, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#########################",  //  3
      "#######...........#######",  //  4
      "#####...............#####",  //  5
      "####.................####",  //  6
      "###.......w.....w.....###",  //  7
      "###...................###",  //  8
      "###...................###",  //  9
      "###...................###",  // 10
      "###...................###",  // 11
      "###...................###",  // 12
      "###...................###",  // 13
      "#########################",  // 14
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  r.place<objPlayerStart>(384, 416);
  r.place<objWarpStageClear>(384, 288, [](objWarpStageClear& w) { w.sprite_index = sprBedoWarp; });
}
