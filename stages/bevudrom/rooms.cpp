// The time-block stage: fourteen fixed screens walked left to right, each
// joined to the next at the same height. Spinners and refreshers first, then
// the four letters of time block carry the Kid over pits in turn (A, B, C, D,
// 70 steps each), the early ones open to the bottom edge, up to the last corridor room's end button; its thwomp
// drops him into the grey last room with the stage-clear warp. Letters in the
// grid: A B C D time blocks; S medium save, s save, x save blocker, j refresher.
#include <functional>
#include <string>
#include <vector>

#include "assets/ids/bevudrom.h"
#include "assets/rooms.h"
#include "frame/objPlayMusic.h"
#include "gimmicks/field_refreshers.h"
#include "gimmicks/hazard_spikes.h"
#include "gimmicks/objBlock.h"
#include "player/objPlayer.h"
#include "stageflow/objSave.h"
#include "stageflow/objWarpStageClear.h"
#include "stageflow/objWarps.h"
#include "stages/bevudrom/objects.h"
#include "stages/bevudrom/timeblocks.h"
#include "stages/stage_map.h"

using namespace engine;

namespace {

constexpr int kDusk = 0x38182a;  // BGR: the violet behind the tiles

std::vector<stagemap::Mark> bevuMarks() {
  std::vector<stagemap::Mark> m = stagemap::commonMarks();
  for (stagemap::Mark& k : m)
    if (k.ch == 'S') k.object = objSaveMedium::kIndex;
  m.push_back({'s', objSave::kIndex});
  m.push_back({'A', objBevuDromATimeBlock::kIndex});
  m.push_back({'B', objBevuDromBTimeBlock::kIndex});
  m.push_back({'C', objBevuDromCTimeBlock::kIndex});
  m.push_back({'D', objBevuDromDTimeBlock::kIndex});
  return m;
}

// What every room holds: the screen, the music, the persistent background, the
// start; the ticks where the room has time blocks.
void bevuRoom(RoomDef& r, double startX, double startY, bool ticks, const std::vector<std::string>& rows,
              std::function<void(objBevuDromBackgroundChanger&)> changer = {}) {
  stagemap::screen(r, bgBevuDromStage, kDusk);
  BackgroundDef& b = r.backgrounds[0];
  b.stretch = false;
  b.htiled = true;
  b.vtiled = true;
  r.show_colour = false;
  r.place<objPlayMusic>(0, 0, [](objPlayMusic& m) { m.BGM = musBevuDromMusic; });
  r.place<objBevuDromBackgroundChanger>(0, 0, std::move(changer));
  r.place<objPlayerStart>(startX, startY);
  if (ticks) r.place<objBevuDromTimeBlockSounds>(32, 0);
  stagemap::build(r, rows, bgBevuDromTiles, bevuMarks());
  // The changer draws its full-screen picture at the tiles' depth: keep the
  // scenery in front of it.
  for (TileDef& t : r.tiles) t.depth = stagemap::kTileDepth - 1;
}

// A smooth edge exit just outside the left or right edge along y from..to.
void edgeExit(RoomDef& r, bool right, double from, double to, int target) {
  Placement& p = r.place<objOutsideRoomChanger>(right ? 800 : -32, from, [target](objOutsideRoomChanger& x) {
    x.roomTo = target;
    x.smoothTransition = 1;
  });
  p.yscale = (to - from) / 32;
}

void spinner(RoomDef& r, double x, double y, double xs, double ys, std::function<void(objBevuDromElectricSpinner&)> code = {}) {
  stagemap::scaled<objBevuDromElectricSpinner>(r, x, y, xs, ys, std::move(code));
}

auto rate(double v) {
  return [v](objBevuDromElectricSpinner& s) { s.image_angle_speed = v; };
}

}  // namespace

// Over the bridge the first spinner sweeps through, hopping its arm as it
// comes up; from the pillar beside the second, up onto the ledge over it as
// its arm swings away, over the tower and down to the floor and out.
QLMR_ROOM(rBevuDromStage1) {
  bevuRoom(r, 64, 416, false, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#.......................#",  //  2
      "#.......................#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#...................##..#",  //  6
      "#...................##..#",  //  7
      "#...................##..#",  //  8
      "#..............####.##..#",  //  9
      "#...................##..#",  // 10
      "#...................##...",  // 11
      "#....#######........##...",  // 12
      "#.xSx#......##......##...",  // 13
      "######......##......#####",  // 14
      "######..............#####",  // 15
      "######..............#####",  // 16
      "######..............#####",  // 17
      "######..............#####",  // 18
  });
  spinner(r, 544, 448, 1.38583, 1.25806, rate(-2));
  spinner(r, 288, 448, 1.38583, 1.25806, rate(-2));
  edgeExit(r, true, 160, 448, rBevuDromStage2);
}

// Under the great spinner along the low corridor, hopping the hump its tip
// sweeps over while the arm is away; up the narrow climb at the edge of its
// circle on the refreshers the arm swings past, onto the ledge, and over the
// pillar by the last refreshers down into the nook of the exit.
QLMR_ROOM(rBevuDromStage2) {
  bevuRoom(r, 96, 416, false, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#########################",  //  3
      "#########################",  //  4
      "#.......................#",  //  5
      "#..................j....#",  //  6
      "#....................j..#",  //  7
      ".....................#...",  //  8
      "................j....#...",  //  9
      ".....................####",  // 10
      ".................j...####",  // 11
      "..................#######",  // 12
      "..xSx...........j.#######",  // 13
      "######.#########..#######",  // 14
      "######............#######",  // 15
      "######......#.....#######",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  spinner(r, 400, 352, 2.5, 2.5, rate(-2));
  edgeExit(r, false, 256, 448, rBevuDromStage1);
  edgeExit(r, true, 256, 448, rBevuDromStage3);
}

// Two low lanes over a deep pit, each letter a beat of its own. Along the
// upper lane (the save below its start) over the gaps that only the stones of
// A and then B close; down the shaft into the lower lane, through the gate of
// D once it has opened again, and a wait by the gap for the stones of C.
QLMR_ROOM(rBevuDromStage3) {
  bevuRoom(r, 32, 416, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#########################",  //  3
      "#########################",  //  4
      "##########.....##...#####",  //  5
      "#########################",  //  6
      "#########################",  //  7
      "..................#######",  //  8
      "..................#######",  //  9
      "##..##.AA.#.BB.#..#######",  // 10
      "..................#######",  // 11
      "..................D......",  // 12
      ".Sx...............D......",  // 13
      "####............####.CC.#",  // 14
      "####............####....#",  // 15
      "####............####....#",  // 16
      "####............####....#",  // 17
      "####............####....#",  // 18
  });
  edgeExit(r, false, 256, 448, rBevuDromStage2);
  edgeExit(r, true, 256, 448, rBevuDromStage4);
}

// Three lanes climbed by turns, each leg on a letter of its own: right along
// the bottom over the bridge of B, a wait beneath the block of C for its beat
// and up onto it; from C onto the bridge of D as it comes, back left along the
// middle to the step of A as it comes, up into the top lane and, as B comes
// round again, over its last stone and right to the exit.
QLMR_ROOM(rBevuDromStage4) {
  bevuRoom(r, 32, 416, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "##########...............",  //  2
      "##########.............#.",  //  3
      "##########.....##.B.#####",  //  4
      "##########.....##...#####",  //  5
      "##########AAAA..........#",  //  6
      "##########..............#",  //  7
      "##########..............#",  //  8
      "###############.DDDD....#",  //  9
      "###############.........#",  // 10
      "......................CC#",  // 11
      "......................CC#",  // 12
      ".Sx.....................#",  // 13
      "####..BBB..##############",  // 14
      "####.......##############",  // 15
      "####.......##############",  // 16
      "####.......##############",  // 17
      "####.......##############",  // 18
  });
  edgeExit(r, false, 224, 448, rBevuDromStage3);
  edgeExit(r, true, 0, 128, rBevuDromStage5);
}

// Down and up again between the two spinners. Through the floor of the save
// pocket and down the shaft, steering round its wall spikes; along the
// bottom on B, up onto the bridge of C and D that the lower spinner sweeps
// through, ducking its arms; down onto A and up the climb of
// A, B, C and D, one step a beat, beside the upper spinner to the exit.
QLMR_ROOM(rBevuDromStage5) {
  bevuRoom(r, 32, 96, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "....#####################",  //  2
      ".Sx.#####################",  //  3
      "###.#####################",  //  4
      "###..##########..........",  //  5
      "###.<##########..........",  //  6
      "###..##########..........",  //  7
      "###..##########...DD#####",  //  8
      "###..##########.j...#####",  //  9
      "###..##########..CC.#####",  // 10
      "###>.##########.....#####",  // 11
      "###..##########BB...#####",  // 12
      "###...j.............#####",  // 13
      "###.D.....CCCCDDDAAA#####",  // 14
      "###.................#####",  // 15
      "###.................#####",  // 16
      "#####BBBB......AAA#######",  // 17
      "#####^^^^^^^^^^^^^#######",  // 18
  });
  spinner(r, 480, 224, 1, 1, [](objBevuDromElectricSpinner& s) { s.image_angle = 30; });
  spinner(r, 384, 496, 1, 1, rate(-2));
  edgeExit(r, false, 0, 128, rBevuDromStage4);
  edgeExit(r, true, 96, 256, rBevuDromStage6);
}

// Three lanes, each with its beat. Along the top over the spike bed on the
// stones of A, B, C and D in turn, up to B and down again; down the shaft
// into the low middle lane and back left through the two gates of A, which
// close the lane while solid and crush a Kid caught in them, hopping its
// spikes; down the far left into the bottom lane and right again on floors of
// B and C, a rest on the island while D beats, then A and up into the slot of
// the low exit.
QLMR_ROOM(rBevuDromStage6) {
  bevuRoom(r, 32, 224, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#.......................#",  //  3
      "#.......j.........j.....#",  //  4
      ".........BBB............#",  //  5
      "....AAA......CCCC.DDD...#",  //  6
      ".Sx.^^^^^^^^^^^^^^^^....#",  //  7
      "######################..#",  //  8
      "#.........A..v......A...#",  //  9
      "#.........A.........A...#",  // 10
      "#......^..A.....^...A...#",  // 11
      "#..######################",  // 12
      "#........................",  // 13
      "#.....................###",  // 14
      "#.......j..........j..###",  // 15
      "####.BBB.CCCCC#####AAA###",  // 16
      "####^^^^^^^^^^#####^^^###",  // 17
      "#########################",  // 18
  });
  edgeExit(r, false, 96, 256, rBevuDromStage5);
  edgeExit(r, true, 384, 448, rBevuDromStage7);
}

// Along the low crawl under its roof, hopping the floor spikes spaced between
// the hanging one; out from under the roof over the last spike, then up B, a
// ledge and D beside the two spinners' sweep to the exit ledge, which A
// lengthens; C beside D.
QLMR_ROOM(rBevuDromStage7) {
  bevuRoom(r, 32, 416, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "#########################",  //  2
      "#######################..",  //  3
      "#........................",  //  4
      "#........................",  //  5
      "#.....................A##",  //  6
      "#......................##",  //  7
      "#...................DCC##",  //  8
      "#......................##",  //  9
      "#...############..##...##",  // 10
      "#.........v............##",  // 11
      "...................BB..##",  // 12
      ".sx....^.....^..^.....^##",  // 13
      "#########################",  // 14
      "#########################",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  spinner(r, 496, 256, 1, 1, rate(-2));
  r.place<objBevuDromElectricSpinner>(496, 160);
  edgeExit(r, false, 384, 450, rBevuDromStage6);
  edgeExit(r, true, 32, 192, rBevuDromStage8);
}

// Three levels again, each a beat of its own. Along the top under the
// flickering ceiling (a Kid who jumps into it as his letter comes is crushed)
// over the spikes and through two gates, one of B and one of D, each shut
// while its letter beats; down onto the right ledge and left down the
// stair of B, C, D and A, each handing the Kid to the next as it goes; from
// the ledge at the shaft past the turning spinner down to the lower save, and
// right along the low crawl on C, D and A to the exit.
QLMR_ROOM(rBevuDromStage8) {
  bevuRoom(r, 32, 160, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#ACDBACDBACDADADCDBACDA##",  //  1
      "#CDADACABCACAACDACACCC.##",  //  2
      "........B......D.......##",  //  3
      "........B......D.......##",  //  4
      ".Sx..^..B..^...D..^....##",  //  5
      "#####################..##",  //  6
      "#..............j.......##",  //  7
      "#..j.................####",  //  8
      "#................BBBB####",  //  9
      "#............CCCCC...####",  // 10
      "#....AAAADDDDD.......####",  // 11
      "#...#^^^^^^^^^^^^^^^^####",  // 12
      "#...#####################",  // 13
      "#........j.....j.....j...",  // 14
      "Sx.......................",  // 15
      "####.CCCC.DDDDD.AAAAA.###",  // 16
      "####^^^^^^^^^^^^^^^^^^###",  // 17
      "#########################",  // 18
  });
  r.place<objBevuDromElectricSpinner>(48, 368, [](objBevuDromElectricSpinner& s) { s.image_angle = 90; });
  edgeExit(r, false, 0, 192, rBevuDromStage7);
  edgeExit(r, true, 0, 544, rBevuDromStage9);
}

// Round the room behind the giant arm, which sweeps it clockwise. Up the left
// on the stone of A and then of B, past the tip of the low small spinner and
// beside the upper one, while the arm is still below; along the top over the
// spikes on the stone of D, onto A as D goes and over to the post; down the
// right shaft ledge by ledge behind the arm's tip, and out over the bridge of
// C, the only floor over the pit below. The middle is open to the bottom edge.
QLMR_ROOM(rBevuDromStage9) {
  bevuRoom(r, 192, 512, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#.....................###",  //  1
      "#.....................###",  //  2
      "#.....................###",  //  3
      "####...DD^^AA^^^#^^^..###",  //  4
      "####...^^##^^#######..###",  //  5
      "####...#############..###",  //  6
      "####..#..............####",  //  7
      "#.....................###",  //  8
      "#.....................###",  //  9
      "#...BB..............#.###",  // 10
      "#.....................###",  // 11
      ".##...................###",  // 12
      "......................###",  // 13
      ".........................",  // 14
      "...AA................CC##",  // 15
      ".....xSx...............##",  // 16
      "########...............##",  // 17
      "########...............##",  // 18
  });
  spinner(r, 400, 288, 5.13, 5.125, rate(-0.5));
  spinner(r, 112, 160, 1.19685, 1.25806, rate(2));
  r.place<objBevuDromElectricSpinner>(232, 296);
  edgeExit(r, false, 384, 544, rBevuDromStage8);
  edgeExit(r, true, 0, 480, rBevuDromStage10);
}

// Seven spinners in a lattice, turning together: up the left steps, from
// pocket to pocket between them, down the right steps; the letters line the
// walls, the floor and the pockets.
QLMR_ROOM(rBevuDromStage10) {
  bevuRoom(r, 64, 448, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#AAAAA.............CCCCC#",  //  1
      "#BBBB..............DDDDD#",  //  2
      "#AAAAA.............CCCCC#",  //  3
      "#BBBB..............DDDDD#",  //  4
      "#AAAAA.............CCCCC#",  //  5
      "#BBBB.............DDDDDD#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "...##...#.......#...##...",  //  9
      ".........................",  // 10
      ".##...................##.",  // 11
      ".........................",  // 12
      "...##.......#.......##...",  // 13
      ".xSx.....................",  // 14
      "#####AAAAABBBBCCCCCDDDD##",  // 15
      "#########################",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  for (auto [x, y] : {std::pair{272.0, 160.0}, {528, 160}, {400, 288}, {272, 416}, {528, 416}, {400, 32}, {400, 544}})
    stagemap::scaled<objBevuDromElectricSpinner>(r, x, y, 1.5, 1.5);
  edgeExit(r, false, 0, 480, rBevuDromStage9);
  edgeExit(r, true, 0, 480, rBevuDromStage11);
}

// A spiral of refresher chains. Right along the bottom over the long pit,
// hop to refresher to hop under its low ceiling, with rests on A and B; up
// the ledge at the right (a refresher above it) into the middle lane and back
// left over its spike floor on the stones of B, under a ceiling of B; up the
// left on the last refresher and right along the top lane's spike bed on A,
// C and D, waiting out B on a rest, and down the far shaft to the exit.
QLMR_ROOM(rBevuDromStage11) {
  bevuRoom(r, 64, 448, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#.......................#",  //  1
      "#.......................#",  //  2
      "#.....AAA...CCC..DDD....#",  //  3
      "#.....^^^^#^^^^#^^^^....#",  //  4
      "#.j.##################..#",  //  5
      "#..BBB..j............#..#",  //  6
      "#...........j.......j#j.#",  //  7
      "#........BB..BBB.....#..#",  //  8
      "#........^^^^^^^.....#..#",  //  9
      "##################j..#..#",  // 10
      "......j.j.j.j.j......#...",  // 11
      ".....................#...",  // 12
      "....................#####",  // 13
      ".xSx................#####",  // 14
      "####.....AA..BB..########",  // 15
      "####^^^^^^^^^^^^^########",  // 16
      "#########################",  // 17
      "#########################",  // 18
  });
  edgeExit(r, false, 0, 480, rBevuDromStage10);
  edgeExit(r, true, 0, 416, rBevuDromStage12);
}

// Four spinners of three speeds over a low channel floored with the letters
// above spikes, low enough to pass under their reach; then up the right shaft
// on steps to either side, none over another, out of the spinners' way.
QLMR_ROOM(rBevuDromStage12) {
  bevuRoom(r, 96, 448, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#CCCCCCCCCCCC............",  //  1
      "#DDDDDDDDDDDD............",  //  2
      "#CCCCBBBBBBBB............",  //  3
      "#BAAAAAAAAAAA..........##",  //  4
      "#AABBCCDD...............#",  //  5
      "#.......................#",  //  6
      "#...................##..#",  //  7
      "#.......................#",  //  8
      "#.......................#",  //  9
      "#......................##",  // 10
      "........................#",  // 11
      "........................#",  // 12
      "##...................####",  // 13
      "##xSx..................##",  // 14
      "########.............####",  // 15
      "########...............##",  // 16
      "########BBBB##CCCC##DDD##",  // 17
      "########^^^^##^^^^##^^^##",  // 18
  });
  spinner(r, 368, 160, 1.88281, 1.625, rate(-1.3));
  spinner(r, 512, 352, 2.25, 2.25, rate(1));
  spinner(r, 624, 96, 1, 1, rate(-2));
  r.place<objBevuDromElectricSpinner>(336, 400);
  edgeExit(r, false, 0, 416, rBevuDromStage11);
  edgeExit(r, true, 0, 128, rBevuDromStage13);
}

// The last corridor winds down through three low lanes, each letter a beat
// of its own: along the top through the gate of A once it opens, down the
// shaft and back left along the middle through the gate of B before it shuts,
// down the next shaft and right along the bottom over the pits on C and then
// D to the end button; its thwomp falls on the Kid who shot it.
QLMR_ROOM(rBevuDromStage13) {
  bevuRoom(r, 64, 96, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#########################",  //  1
      "......A..............####",  //  2
      ".xSx..A..............####",  //  3
      "###################..####",  //  4
      "###################..####",  //  5
      "###################..####",  //  6
      "###.........B........####",  //  7
      "###.........B........####",  //  8
      "###..####################",  //  9
      "###..####################",  // 10
      "###..####################",  // 11
      "###..####################",  // 12
      "###..####################",  // 13
      "###....................##",  // 14
      "###....................##",  // 15
      "######.CC.##.DD.#########",  // 16
      "######....##....#########",  // 17
      "######....##....#########",  // 18
  });
  r.place<objBevuDromEndButton>(704, 480);
  edgeExit(r, false, 0, 128, rBevuDromStage12);
}

// The grey last room: from the thwomp's drop up the letters to the warp,
// between two spinners.
QLMR_ROOM(rBevuDromStage14) {
  bevuRoom(r, 352, 384, true, {
      //0         1         2
      //0123456789012345678901234
      "#########################",  //  0
      "#AAAA.................DD#",  //  1
      "#CCC.................AAA#",  //  2
      "#DDD..................CC#",  //  3
      "#.......................#",  //  4
      "#.......................#",  //  5
      "#.......................#",  //  6
      "#.......................#",  //  7
      "#.......................#",  //  8
      "#........AAA............#",  //  9
      "#.......................#",  // 10
      "#...........DDD.........#",  // 11
      "#.......................#",  // 12
      "#......CCC.BBBBB........#",  // 13
      "#.......................#",  // 14
      "#.......................#",  // 15
      "#.......................#",  // 16
      "#DDD############A###C####",  // 17
      "#########################",  // 18
  }, [](objBevuDromBackgroundChanger& c) {
    c.BGsat = 0;
    c.persistent = false;
  });
  spinner(r, 96, 128, 1, 1, rate(-2));
  r.place<objBevuDromElectricSpinner>(704, 128);
  r.place<objWarpStageClear>(384, 320);
}
